#pragma once
// The marking state of the keno group generator: the marked numbers, their
// thirty colour groups and the group limits. It lives for the whole run of
// the program, whether or not the marking form is loaded.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/core/games.h"
#include "common/core/generatormessages.h"
#include "common/core/groupmarking.h"

namespace kenowheelgen {

using suite::kMaxNumber;
inline constexpr int kGroups = 30;

// The marks of the thirty groups and their limits.
struct MarkingState : suite::GroupMarks<kGroups> {
    // Per group 1..30 (element 0 unused); written only by "Kiválaszt".
    std::array<std::int16_t, kGroups + 1> groupMin{};
    std::array<std::int16_t, kGroups + 1> groupMax{};
};

// State shared by the windows of the program.
struct SpreadWheelState {
    MarkingState marking;
    // Set by the generation and by a wheel load, read by the random draw
    // test. Wider than 16 bits: a loaded line of any length must fit.
    std::int32_t rowSize = 0;
    std::int16_t identityLimit = 0;
};

struct Rgb {
    int red, green, blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour of group g (1..30): six blocks of five shades.
Rgb groupColour(int g);

// What a loaded wheel makes of the state: the marked numbers become those
// of its rows, the row size that of its last row (kept when there is
// none). Groups and limits stay.
inline suite::LoadShown markFromWheel(SpreadWheelState& state, const std::vector<std::string>& rows) {
    return suite::markFromWheel(state.marking, state.rowSize, rows);
}

// The texts of the thirty group rows of the marking form (group g is
// element g-1), as "Kiválaszt" reads and tidies them.
struct LimitBoxes {
    std::array<std::string, kGroups> min;
    std::array<std::string, kGroups> max;
    std::array<std::string, kGroups> size;  // the size labels, read only
};

// "Kiválaszt": checks MIN <= MAX <= size group by group, writing each box
// back as its number and emptying a " 0"; at the first group that fails it
// stops with that group's refusal, nothing stored. When all pass, stores
// the minima and maxima (an empty or zero MAX stores 90: no limit). A value
// that does not fit 16 bits leaves its stored limit.
std::optional<suite::gen::Refused> applyLimits(LimitBoxes& boxes, MarkingState& marking);

}  // namespace kenowheelgen
