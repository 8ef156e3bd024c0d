/*
 * Turns a history's text into its lines and reads the numbers of a line by the fixed-column
 * layout, leaving the field parsing to the suite's draw-line helpers. readHistory finds and reads
 * the file and hands the text to historyLines. drawNumbers picks the count, fixed or the Luxor
 * count of the line, and reads that many fields with lineNumbers.
 */
#include "drawstats/history.h"

#include <algorithm>

#include "common/core/drawline.h"
#include "common/core/fieldreader.h"
#include "common/core/textcols.h"
#include "common/core/textfile.h"

namespace drawstats {

HistoryLines historyLines(std::string_view text) {
    // Trailing empty lines go first, so a text of only blank lines also ends as the single empty
    // line added below.
    HistoryLines lines = suite::readFields(suite::withoutTrailingEmptyLines(text));
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

std::optional<HistoryLines> readHistory(const std::filesystem::path& folder, std::string_view name) {
    const auto text = suite::readTextFile(suite::findInFolder(folder, name));
    if (!text)
        return std::nullopt;
    return historyLines(*text);
}

int drawCount(const HistoryLines& lines) { return static_cast<int>(std::min<std::size_t>(lines.size(), kMaxDraws)); }

std::string_view lineSerial(std::string_view line) { return suite::drawSerialText(line); }

int luxorLineCount(std::string_view line) {
    // A longer serial moves the fields by its extra digits.
    const auto extra = static_cast<long long>(suite::drawSerialWidth(line)) - 4;
    // Example: 40 characters with a 4-digit serial give (40 - 4) / 3 = 12 numbers; with a 5-digit
    // serial (extra 1), 41 characters also give 12.
    const auto length = static_cast<long long>(suite::charCount(line)) - extra;
    return static_cast<int>((length - 4) / 3);
}

std::vector<int> lineNumbers(std::string_view line, int count) { return suite::drawLineNumbers(line, count); }

std::vector<int> drawNumbers(std::string_view line, int numbers, int cap) {
    // Example: a Luxor line counting 60 numbers with cap 50 reads only the first 50 fields.
    const int count = numbers > 0 ? numbers : luxorLineCount(line);
    return lineNumbers(line, std::min(count, cap));
}

}  // namespace drawstats
