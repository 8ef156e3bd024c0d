#pragma once
// The order of sorted lists, kept in one place: case-insensitive; a blank
// before punctuation, punctuation before digits, digits before letters.
// Accented letters sort with their base letter, then after it.
#include <string_view>

namespace suite {

// A list shows at most this many rows.
inline constexpr int kListCapacity = 32736;

// < 0, 0 or > 0. Equal items compare 0, so a stable insertion keeps them
// in the order they were added.
int compareListText(std::string_view a, std::string_view b);

inline bool listTextLess(std::string_view a, std::string_view b) { return compareListText(a, b) < 0; }

}  // namespace suite
