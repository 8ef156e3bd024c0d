// The marking forms and the list viewer of the grouped filter, for the test
// over every window.
#include "../support/window_registry.h"
#include "common/ui/seged.h"
#include "wheelfilter/bandsieve/kiertekel.h"
#include "wheelfilter/bandsieve/valaszt.h"

namespace wheelfilter {
namespace {

using suite::ui::test::RegisterWindow;

// A marking form as "Kijelöl" opens it, over marking data of its own.
std::unique_ptr<QWidget> markingForm(FormKind kind) {
    static BandMarking marking;
    auto w = std::make_unique<Valaszt>(marking, kind, nullptr, [] {});
    w->Form_Load();
    return w;
}

RegisterWindow r2("bandsieve/valaszt", [] { return markingForm(FormKind::Keno); });
RegisterWindow r3("bandsieve/valaszt5", [] { return markingForm(FormKind::Lotto5); });
RegisterWindow r4("bandsieve/valaszt6", [] { return markingForm(FormKind::Lotto6); });
// The viewer as "Segít" makes it.
RegisterWindow r5("bandsieve/seged", [] { return std::unique_ptr<QWidget>(Kiertekel::makeViewer()); });

}  // namespace
}  // namespace wheelfilter
