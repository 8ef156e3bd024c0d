// The transition chart of the statistics programs, for the layout test.
#include <memory>
#include <vector>

#include "../support/window_registry.h"
#include "drawstats/adjstat/diagramm.h"

namespace {

using suite::ui::test::RegisterWindow;

const RegisterWindow diagramm("adjstat80/diagramm", [] {
    std::vector<int> values(80, 3);
    auto d = std::make_unique<drawstats::adjstat::Diagramm>(values, '-', nullptr);
    d->Form_Load();
    return std::unique_ptr<QWidget>(std::move(d));
});

}  // namespace
