// The error-wheel generator's catalogue window, for the test over every
// window.
#include "../support/window_registry.h"
#include "common/ui/dialogs.h"
#include "errorwheel/faultwheel/gyari.h"

namespace {

using suite::ui::test::RegisterWindow;

// As "Meglévő k." opens it, with a file dialog standing in for the main
// window's.
RegisterWindow gyari("faultwheel/gyari", [] {
    static suite::ui::FileDialog mainDialog;
    auto* w = new errorwheel::Gyari(mainDialog);
    w->Form_Load();
    return std::unique_ptr<QWidget>(w);
});

}  // namespace
