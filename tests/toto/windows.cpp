// The file picker of the result filters, for the test over every window.
#include "../support/window_registry.h"
#include "common/core/pickerlist.h"
#include "common/ui/imputbox.h"

namespace {

using suite::ui::test::RegisterWindow;

RegisterWindow imputBox("resultsieve/ImputBox",
                        [] { return std::unique_ptr<QWidget>(new suite::ui::ImputBox(suite::ui::PickerRules{})); });

}  // namespace
