// groupwheel's marking form and list viewer, for the test over every window.
#include "../support/generator_windows.h"
#include "common/ui/seged.h"
#include "wheelgen/groupwheel/kiertekel.h"
#include "wheelgen/groupwheel/valaszt.h"

namespace wheelgen {
namespace {

const auto kMarking = suite::ui::test::registerLoaded<Valaszt, GroupWheelState>("groupwheel/valaszt");
// The viewer as "Segít" makes it.
const suite::ui::test::RegisterWindow kViewer("groupwheel/seged",
                                              [] { return std::unique_ptr<QWidget>(Kiertekel::makeViewer()); });

}  // namespace
}  // namespace wheelgen
