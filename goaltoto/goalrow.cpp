/*
 * Reads and writes a goal-toto row by character position: column k is the two characters from
 * position 3k-3. Signs are parsed from those characters, replaced in place, or padded out to six
 * columns.
 */
#include "goaltoto/goalrow.h"

#include "common/core/numtext.h"
#include "common/core/textcols.h"

namespace goaltoto {

std::string_view signText(std::string_view row, int k) {
    // Column 1 starts at position 0 and column 6 at position 15; the slice is shorter or empty
    // past the row's end.
    return suite::charSlice(row, static_cast<std::size_t>(3 * k - 3), 2);
}

double signValue(std::string_view row, int k) { return suite::val(signText(row, k)); }

std::int16_t rowSign(std::string_view row, int k) { return suite::toInt16(signValue(row, k)).value_or(0); }

RowSigns rowSigns(std::string_view row) {
    RowSigns signs{};
    for (int k = 1; k <= kColumns; ++k)
        signs[k - 1] = rowSign(row, k);
    return signs;
}

std::size_t columnCount(std::string_view text) { return (suite::charCount(text) + 1) / 3; }

std::string signOf(int value) { return suite::format(value, "00"); }

std::string withSign(std::string_view row, int k, std::string_view sign) {
    const std::size_t p = static_cast<std::size_t>(3 * k - 3);
    const std::size_t from = suite::charOffset(row, p);
    const std::size_t to = suite::charOffset(row, p + 2);
    std::string out(row.substr(0, from));
    out += sign;
    out += row.substr(to);
    return out;
}

std::string filledRow(std::string_view record) {
    std::string row(record);
    // The row is trimmed before each append because trailing blanks would raise the character
    // count, and so the column count, without adding a sign.
    while (columnCount(row) < kColumns) {
        row = std::string(suite::trimBlanks(row));
        row += " 01";
    }
    return std::string(suite::trimBlanks(row));
}

}  // namespace goaltoto
