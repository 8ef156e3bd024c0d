// The windows of the wheel filters, for the test over every window.
#include "../support/window_registry.h"
#include "wheelfilter/bandsieve/kiertekel.h"
#include "wheelfilter/bandsieve/valaszt.h"
#include "wheelfilter/triadgen/triad.h"

namespace wheelfilter {
namespace {

using suite::ui::test::RegisterWindow;

template <class Window>
std::unique_ptr<QWidget> loaded(std::unique_ptr<Window> w) {
    w->Form_Load();
    return w;
}

// A marking form as "Kijelöl" opens it, over marking data of its own.
std::unique_ptr<QWidget> markingForm(FormKind kind) {
    static BandMarking marking;
    return loaded(std::make_unique<Valaszt>(marking, kind, nullptr, [] {}));
}

RegisterWindow r1("bandsieve/kiertekel", [] { return loaded(std::make_unique<Kiertekel>()); });
RegisterWindow r2("bandsieve/valaszt", [] { return markingForm(FormKind::Keno); });
RegisterWindow r3("bandsieve/valaszt5", [] { return markingForm(FormKind::Lotto5); });
RegisterWindow r4("bandsieve/valaszt6", [] { return markingForm(FormKind::Lotto6); });
RegisterWindow r5("triadgen/TRIAD", [] { return loaded(std::make_unique<Triad>()); });

}  // namespace
}  // namespace wheelfilter
