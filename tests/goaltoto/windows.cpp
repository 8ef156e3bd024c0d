// The goal-toto wheel editor's catalogue window, for the test over every
// window.
#include "../support/window_registry.h"
#include "common/ui/dialogs.h"
#include "goaltoto/pitchcheck/gyari.h"

namespace {

using suite::ui::test::RegisterWindow;

// As "Meglévő kulcsok" opens it, with a file dialog standing in for the
// wheel window's.
RegisterWindow gyari("pitchcheck/gyari", [] {
    static suite::ui::FileDialog mainDialog;
    auto* w = new goaltoto::Gyari(mainDialog);
    w->Form_Load();
    return std::unique_ptr<QWidget>(w);
});

}  // namespace
