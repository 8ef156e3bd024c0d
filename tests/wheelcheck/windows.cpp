// The itemized wheel check's window, for the test over every window.
#include "../support/window_registry.h"
#include "wheelcheck/rowaudit/hibasak.h"

namespace {

using suite::ui::test::RegisterWindow;

RegisterWindow hibasak("rowaudit/hibasak", [] {
    auto* w = new wheelcheck::Hibasak();
    w->Form_Load();
    return std::unique_ptr<QWidget>(w);
});

}  // namespace
