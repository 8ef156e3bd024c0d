// The file picker of the result filters, for the test over every window.
#include "../support/window_registry.h"
#include "common/core/pickerlist.h"
#include "common/ui/imputbox.h"

namespace {

using suite::ui::test::RegisterWindow;

// Alike in both programs.
std::unique_ptr<QWidget> picker() { return std::make_unique<suite::ui::ImputBox>(suite::ui::PickerRules{}); }

RegisterWindow marked("resultsieve/ImputBox", picker);
RegisterWindow file("resultsievefile/ImputBox", picker);

}  // namespace
