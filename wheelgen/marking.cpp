#include "wheelgen/marking.h"

#include "common/core/wheelbuild.h"

namespace wheelgen {

void markFromWheel(GroupWheelState& state, const std::vector<std::string>& rows) {
    const suite::WheelMarks marks = suite::marksOfWheel(rows);
    for (int n = 1; n <= kMaxNumber; ++n) state.marking.marked[n] = marks.marked.test(n) ? 1 : 0;
    state.marking.markedCount = static_cast<std::int16_t>(marks.count);
    if (marks.rowSize) state.rowSize = *marks.rowSize;
}

}  // namespace wheelgen
