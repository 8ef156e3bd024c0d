// spreadwheel's marking form, for the test over every window.
#include "../support/generator_windows.h"
#include "kenowheelgen/spreadwheel/valaszt.h"

namespace kenowheelgen {
namespace {

const auto kMarking = suite::ui::test::registerLoaded<Valaszt, SpreadWheelState>("spreadwheel/valaszt");

}  // namespace
}  // namespace kenowheelgen
