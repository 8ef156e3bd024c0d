// Every window of the statistics programs, for the layout test.
#include <memory>

#include "../support/window_registry.h"
#include "drawstats/adjstat/diagramm.h"
#include "drawstats/adjstat/form1.h"
#include "drawstats/rerun/form1.h"
#include "drawstats/spanfreq45/form1.h"
#include "drawstats/topten/decatop.h"

namespace {

using suite::Game;
using suite::ui::test::RegisterWindow;

template <class W>
RegisterWindow window(const char* name, Game game) {
    return RegisterWindow(name, [game] { return std::unique_ptr<QWidget>(new W(game)); });
}

const RegisterWindow adjstat80 = window<drawstats::adjstat::Form1>("adjstat80/Form1", Game::Keno);
const RegisterWindow adjstat45 = window<drawstats::adjstat::Form1>("adjstat45/Form1", Game::Lotto6);
const RegisterWindow adjstat90 = window<drawstats::adjstat::Form1>("adjstat90/Form1", Game::Lotto5);
const RegisterWindow adjstat35 = window<drawstats::adjstat::Form1>("adjstat35/Form1", Game::Lotto7);
const RegisterWindow adjstat75 = window<drawstats::adjstat::Form1>("adjstat75/Form1", Game::Luxor);
const RegisterWindow diagramm("adjstat80/diagramm", [] {
    std::vector<int> values(80, 3);
    auto d = std::make_unique<drawstats::adjstat::Diagramm>(values, '-', nullptr);
    d->Form_Load();
    return std::unique_ptr<QWidget>(std::move(d));
});
const RegisterWindow rerun80 = window<drawstats::rerun::Form1>("rerun80/Form1", Game::Keno);
const RegisterWindow rerun45 = window<drawstats::rerun::Form1>("rerun45/Form1", Game::Lotto6);
const RegisterWindow rerun75 = window<drawstats::rerun::Form1>("rerun75/Form1", Game::Luxor);
const RegisterWindow rerun35 = window<drawstats::rerun::Form1>("rerun35/Form1", Game::Lotto7);
const RegisterWindow rerun90 = window<drawstats::rerun::Form1>("rerun90/Form1", Game::Lotto5);
const RegisterWindow topten80 = window<drawstats::topten::Decatop>("topten80/decatop", Game::Keno);
const RegisterWindow topten35 = window<drawstats::topten::Decatop>("topten35/decatop", Game::Lotto7);
const RegisterWindow spanfreq45 = window<drawstats::spanfreq45::Form1>("spanfreq45/Form1", Game::Lotto6);

}  // namespace
