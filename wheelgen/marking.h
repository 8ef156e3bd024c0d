#pragma once
// The marking state of the grouped generator: which numbers are marked and
// how they are grouped. It lives for the whole run of the program; the main
// window, the marking form and the generation all work on it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/core/games.h"
#include "common/core/generatormessages.h"
#include "common/core/groupmarking.h"

namespace wheelgen {

using suite::kMaxNumber;
inline constexpr int kGroups = 10;
inline constexpr int kLimitBoxes = 20;  // elements of the form's Text1 and Text2

// The marks of the ten groups and their limits, per group 1..10 (element 0
// unused). The limits change only with "Kiválaszt".
struct MarkingState : suite::GroupMarks<kGroups> {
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
inline suite::LoadShown markFromWheel(GroupWheelState& state, const std::vector<std::string>& rows) {
    return suite::markFromWheel(state.marking, state.rowSize, rows);
}

// The load step and "Töröl" of the marking form: the form's marks cleared,
// and the identity and adjacency limits with them; the others stay.
void clearMarking(suite::GroupMarking& form, MarkingState& marking);

// The texts of the marking form's boxes. Group g: MIN text1[g-1], MAX
// text2[g-1], Azon text1[20-g], Tapad. text2[20-g]; its size label
// size[g-1].
struct LimitBoxes {
    std::array<std::string, kLimitBoxes> text1;
    std::array<std::string, kLimitBoxes> text2;
    std::array<std::string, kGroups> size;
};

// "Kiválaszt". A group left empty before a marked one refuses first. Then
// group by group MIN and MAX are written back as their numbers and must
// keep MIN <= MAX <= size; then the Azon and Tapad. limits of each group
// must not pass its MAX. Blank (0) limits mean the group's MAX, a blank
// MAX the whole group. A value the 16-bit limits cannot hold fails its
// group's check rather than being stored cut. The identity and adjacency
// limits are stored as their checks pass; MIN, MAX and size only when all
// pass.
std::optional<suite::gen::Refused> applyLimits(LimitBoxes& boxes, MarkingState& marking);

}  // namespace wheelgen
