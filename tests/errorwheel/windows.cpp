// The error-wheel generator's windows, for the test over every window.
#include "../support/window_registry.h"
#include "common/ui/dialogs.h"
#include "errorwheel/faultwheel/gyari.h"
#include "errorwheel/faultwheel/hibasak.h"

namespace {

using suite::ui::test::RegisterWindow;

RegisterWindow hibasak("faultwheel/hibasak", [] {
    auto* w = new errorwheel::Hibasak();
    w->Form_Load();
    return std::unique_ptr<QWidget>(w);
});

// As "Meglévő k." opens it, with a file dialog standing in for the main
// window's.
RegisterWindow gyari("faultwheel/gyari", [] {
    static suite::ui::FileDialog mainDialog;
    auto* w = new errorwheel::Gyari(mainDialog);
    w->Form_Load();
    return std::unique_ptr<QWidget>(w);
});

}  // namespace
