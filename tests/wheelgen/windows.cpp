// groupwheel's marking form, for the test over every window.
#include "../support/generator_windows.h"
#include "wheelgen/groupwheel/valaszt.h"

namespace wheelgen {
namespace {

const auto kMarking = suite::ui::test::registerLoaded<Valaszt, GroupWheelState>("groupwheel/valaszt");

}  // namespace
}  // namespace wheelgen
