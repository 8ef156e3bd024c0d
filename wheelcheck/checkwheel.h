#pragma once
// The wheel as the itemized check holds it: the rows' numbers by position,
// the row count, the row size (that of the last row) and the count of
// distinct numbers, read from the fields of a number wheel file.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wheelcheck/messages.h"

namespace wheelcheck {

// The wheel table: at most this many rows of at most this many numbers.
inline constexpr int kMaxRows = 32736;
inline constexpr int kMaxPositions = 10;

// Numbers 1..kMaxPositions of one row; 0 past the row's own length.
using Row = std::array<std::int16_t, kMaxPositions>;

struct CheckWheel {
    std::vector<Row> rows;
    int rowSize = 0;      // numbers of the last row: the check reads positions 1..rowSize of every row
    int numberCount = 0;  // distinct numbers of 1..90 in the wheel: the check draws its sets from 1..numberCount

    int rowCount() const { return static_cast<int>(rows.size()); }
};

struct LoadResult {
    std::vector<std::string> items;  // the list lines: a blank, then the field as read and trimmed
    CheckWheel wheel;
    // The wheel is then empty, the items those before the faulty line.
    std::optional<suite::Said<Message>> refusal;
};

// Reads the fields of a wheel file. A field whose third character is not a
// blank is refused, and so is a wheel that does not fit the table (more
// than kMaxRows rows, or a row of more than kMaxPositions numbers), each
// with its own message: a cut wheel would be checked as if it were the
// whole.
LoadResult loadCheckWheel(const std::vector<std::string>& fields);

}  // namespace wheelcheck
