// The transition chart of the statistics programs, for the layout test:
// one per program, made for its game as its "Grafikon" makes it.
#include <memory>
#include <vector>

#include "../support/window_registry.h"
#include "drawstats/adjstat/diagramm.h"
#include "drawstats/members.h"

namespace {

using suite::ui::test::RegisterWindow;

std::unique_ptr<QWidget> chart(suite::Game game) {
    const drawstats::AdjstatMember& member = drawstats::adjstatMember(game);
    auto d = std::make_unique<drawstats::adjstat::Diagramm>(std::vector<int>(static_cast<std::size_t>(member.pool), 3),
                                                            member.halvingKey, nullptr);
    d->Form_Load();
    return d;
}

const RegisterWindow keno("adjstat80/diagramm", [] { return chart(suite::Game::Keno); });
const RegisterWindow lotto6("adjstat45/diagramm", [] { return chart(suite::Game::Lotto6); });
const RegisterWindow lotto5("adjstat90/diagramm", [] { return chart(suite::Game::Lotto5); });
const RegisterWindow lotto7("adjstat35/diagramm", [] { return chart(suite::Game::Lotto7); });
const RegisterWindow luxor("adjstat75/diagramm", [] { return chart(suite::Game::Luxor); });

}  // namespace
