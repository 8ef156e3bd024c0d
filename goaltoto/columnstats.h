#pragma once
// The column statistics the wheel window shows after every change of the
// wheel: each column's largest sign (its range box) and the count of rows
// per sign value 1, 2, ... up to the first value no row holds.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "goaltoto/goalrow.h"

namespace goaltoto {

// Sign values counted in the value lists; larger ones only raise the range.
inline constexpr int kMaxListedSign = 20;

struct ColumnStats {
    // The largest sign value of each column, read as a real number: a sign
    // ".5" gives 0.5 though it counts as value 0. 0 for an empty wheel.
    std::array<double, kColumns> maxima{};
    // One list per column: " v" followed by " count", for v = 1 up to the
    // last value before the first value no row holds (at most 20). The
    // item at position j stands for the value j + 1.
    std::array<std::vector<std::string>, kColumns> values;
};

ColumnStats columnStats(const std::vector<std::string>& rows);

// The item of a value list: " 1 12" for value 1 held by 12 rows.
std::string valueItem(int value, int count);

// The value an item stands for: the number in its first three characters.
int itemValue(std::string_view item);

}  // namespace goaltoto
