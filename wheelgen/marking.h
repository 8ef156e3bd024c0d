#pragma once
// The marking state of the grouped generator: which numbers are marked and
// how they are grouped. It lives for the whole run of the program; the main
// window, the marking form and the generation all work on it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace wheelgen {

inline constexpr int kMaxNumber = 90;
inline constexpr int kGroups = 10;

struct MarkingState {
    // Per number 0..90 (element 0 unused).
    std::array<std::int16_t, kMaxNumber + 1> marked{};
    std::int16_t markedCount = 0;
    // member[g][n]: number n belongs to group g while it is exactly 1.
    std::array<std::array<std::int16_t, kMaxNumber + 1>, kGroups + 1> member{};
    // Per group 1..10 (element 0 unused).
    std::array<std::int16_t, kGroups + 1> groupMin{};
    std::array<std::int16_t, kGroups + 1> groupMax{};
    std::array<std::int16_t, kGroups + 1> groupIdentity{};
    std::array<std::int16_t, kGroups + 1> adjacency{};
    std::array<std::int16_t, kGroups + 1> groupSize{};
};

// State shared by the windows of the program.
struct GroupWheelState {
    MarkingState marking;
    // Row size of the wheel: set by the generation and by a wheel load, read
    // by the random draw test. Wider than the designed 16 bits: a loaded
    // line of any length must not overflow it.
    std::int32_t rowSize = 0;
    std::int16_t identityLimit = 0;
};

// What a loaded wheel makes of the state: the marked numbers become those
// of the rows (numbers outside 1..90 mark nothing), and the row size that of
// the last row in list order. Groups and limits stay. With no rows the row
// size keeps its value.
void markFromWheel(GroupWheelState& state, const std::vector<std::string>& rows);

}  // namespace wheelgen
