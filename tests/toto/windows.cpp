// The windows of the toto programs, for the test over every window.
#include "../support/window_registry.h"
#include "common/core/pickerlist.h"
#include "common/ui/imputbox.h"
#include "toto/shared/form1.h"
#include "toto/swapwheel/swapwheel.h"

namespace {

using suite::ui::test::RegisterWindow;

std::unique_ptr<QWidget> form1(toto::Sieve sieve) {
    auto w = std::make_unique<toto::Form1>(sieve);
    w->Form_Load();  // makes the skip boxes 2 to 13
    return w;
}

RegisterWindow r1("swapwheel/swapwheel", [] { return std::unique_ptr<QWidget>(new toto::Swapwheel()); });
RegisterWindow r2("resultsieve/Form1", [] { return form1(toto::Sieve::Marked); });
RegisterWindow r3("resultsievefile/Form1", [] { return form1(toto::Sieve::File); });
RegisterWindow r4("resultsieve/ImputBox",
                  [] { return std::unique_ptr<QWidget>(new suite::ui::ImputBox(suite::ui::PickerRules{})); });

}  // namespace
