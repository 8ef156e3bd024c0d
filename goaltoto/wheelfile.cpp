/*
 * Turns wheel-file text into rows, trims rows to a save's width, sorts them and writes them. The
 * functions share no state: a caller passes rows from one to the next. saveWidth picks the width
 * from the range boxes as typed, and savedLines cuts every row to that width.
 */
#include "goaltoto/wheelfile.h"

#include <algorithm>

#include "common/core/fieldreader.h"
#include "common/core/listorder.h"
#include "common/core/numtext.h"
#include "common/core/textcols.h"
#include "common/core/textfile.h"

namespace goaltoto {

std::vector<std::string> wheelRows(std::string_view text) {
    std::vector<std::string> rows;
    // Trailing empty lines are dropped before the reader sees them, so they add no records and so
    // no rows.
    suite::FieldReader reader(suite::withoutTrailingEmptyLines(text));
    while (!reader.atEnd())
        rows.push_back(filledRow(reader.next()));
    return rows;
}

std::optional<std::vector<std::string>> readWheelFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = suite::readTextFile(file);
    if (!text)
        return std::nullopt;
    return wheelRows(*text);
}

std::size_t saveWidth(const std::array<std::string, kColumns>& rangeTexts) {
    std::size_t columns = kColumns;
    // A range box that holds no number says nothing about its column: the
    // column is kept.
    while (columns > 1 && suite::val(rangeTexts[columns - 1]) == 1.0)
        --columns;
    return 3 * columns - 1;
}

std::vector<std::string> savedLines(const std::vector<std::string>& rows, std::size_t width) {
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const std::string& row : rows)
        lines.emplace_back(suite::leftChars(row, width));
    return lines;
}

std::vector<std::string> sortedRows(std::vector<std::string> rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const std::string& a, const std::string& b) { return suite::listTextLess(a, b); });
    return rows;
}

bool writeWheelFile(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    return suite::writeLinesAtomic(file, lines);
}

}  // namespace goaltoto
