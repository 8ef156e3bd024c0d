#pragma once
// The goal-toto row: up to six columns, one per match, each a two-digit
// outcome sign "01", "02", ... separated by one blank ("01 03 02 01 01 01").
// Column k (1..6) is characters 3k-2 and 3k-1. Rows are never validated:
// a short row reads 0 in its missing columns, a longer one keeps its extra
// columns, other characters read as whatever number they give.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace goaltoto {

inline constexpr int kColumns = 6;

// The wheel holds at most as many rows as its list shows.
inline constexpr std::size_t kMaxRows = 32736;

using RowSigns = std::array<std::int16_t, kColumns>;

// Characters 3k-2 and 3k-1 of a row (fewer or none past its end).
std::string_view signText(std::string_view row, int k);

// The sign value of column k: the leading number of its two characters
// (blanks ignored, 0 when none), as it stands: ".5" gives 0.5.
double signValue(std::string_view row, int k);

// The sign of column k as a whole number: the leading number of its two
// characters (blanks ignored, 0 when none), halves to even. Two characters
// give -9..99, so it always fits.
std::int16_t rowSign(std::string_view row, int k);
RowSigns rowSigns(std::string_view row);

// The columns a text of m characters holds: the whole part of (m + 1) / 3.
std::size_t columnCount(std::string_view text);

// A value as a column sign, "00" format: 1 -> "01", 12 -> "12".
std::string signOf(int value);

// The row made of `row` with its column k replaced by `sign` (two
// characters); everything else stays as it was.
std::string withSign(std::string_view row, int k, std::string_view sign);

// A record filled to six columns: while it holds fewer, it is trimmed of
// blanks and " 01" appended; the result trimmed. "02" -> "02 01 01 01 01 01",
// "" -> "01 01 01 01 01 01"; six or more columns stay whole.
std::string filledRow(std::string_view record);

}  // namespace goaltoto
