#include "wheelgen/marking.h"

#include "common/core/wheelfile.h"

namespace wheelgen {

void markFromWheel(GroupWheelState& state, const std::vector<std::string>& rows) {
    MarkingState& m = state.marking;
    for (int n = 1; n <= kMaxNumber; ++n) m.marked[n] = 0;
    for (const std::string& row : rows) {
        const std::vector<int> numbers = suite::rowNumbers(row);
        state.rowSize = static_cast<std::int32_t>(numbers.size());
        for (const int n : numbers)
            if (n >= 1 && n <= kMaxNumber) m.marked[n] = 1;
    }
    std::int16_t count = 0;
    for (int n = 1; n <= kMaxNumber; ++n) count += m.marked[n];
    m.markedCount = count;
}

}  // namespace wheelgen
