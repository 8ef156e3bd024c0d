/*
 * Turns 5/90 draws and wheel rows into block patterns, counts how often each pattern occurs in the
 * draw history, and reads and writes the pattern file. patternStats builds both lists from history
 * lines, and its count lines are what gets saved. reopenPatternLists rebuilds both lists from
 * those saved lines, deriving each pattern line from a count line. Both builders sort the count
 * lines with the same list order, so a generation and a reopened file show them in the same order.
 */
#include "wheelfilter/blockpattern.h"

#include <algorithm>
#include <map>

#include "common/core/drawline.h"
#include "common/core/fieldreader.h"
#include "common/core/listorder.h"
#include "common/core/numtext.h"
#include "common/core/textcols.h"
#include "common/core/textfile.h"

namespace wheelfilter {

// Blocks are five wide, counted from 1: 33 gives (33 − 1) / 5 + 1 = 7, and 90 gives 18. Anything
// outside 1..90 maps to 0.
int numberBlock(int number) {
    if (number < 1 || number > kBlockCount * kBlockWidth)
        return 0;
    return (number - 1) / kBlockWidth + 1;
}

std::string blockPattern(std::span<const int> numbers) {
    // Slot 0 collects the numbers that numberBlock puts in no block. The pattern loop below starts
    // at 1, so those numbers drop out.
    std::array<int, kBlockCount + 1> counts{};
    for (int n : numbers)
        ++counts[static_cast<std::size_t>(numberBlock(n))];
    std::string pattern;
    pattern.reserve(kPatternLength);
    // Each count goes in as the decimal digits from to_string, which is one character while a
    // block holds at most nine numbers.
    for (int k = 1; k <= kBlockCount; ++k)
        pattern += std::to_string(counts[static_cast<std::size_t>(k)]);
    return pattern;
}

std::array<int, 5> wheelRowNumbers(std::string_view row) {
    std::array<int, 5> numbers{};
    for (std::size_t j = 0; j < numbers.size(); ++j) {
        // The j-th number starts at character j * 3, that is 0, 3, 6, 9 and 12. Each slice is two
        // characters, so the character between numbers is skipped.
        const std::optional<std::int16_t> v = suite::toInt16(suite::val(suite::charSlice(row, j * 3, 2)));
        // A slice that yields no 16-bit value becomes 0, which numberBlock sends to no block.
        numbers[j] = v ? *v : 0;
    }
    return numbers;
}

std::string wheelRowPattern(std::string_view row) { return blockPattern(wheelRowNumbers(row)); }

std::string drawLinePattern(std::string_view line) {
    return blockPattern(suite::drawLineNumbers(line, suite::kLotto5Count));
}

namespace {

// stable_sort keeps equal lines in the order they came in.
void sortAsList(std::vector<std::string>& lines) { std::stable_sort(lines.begin(), lines.end(), suite::listTextLess); }

}  // namespace

PatternStats patternStats(const std::vector<std::string>& historyLines) {
    PatternStats stats;
    // A pattern holds digits only, so byte order is the sorted list's order.
    std::map<std::string, long long> runs;
    for (const std::string& line : historyLines) {
        ++runs[drawLinePattern(line)];
        // Every line counts as a draw, even one whose pattern repeats another's. Three lines with
        // two equal patterns give two map entries and draws of 3.
        ++stats.draws;
    }
    for (const auto& [pattern, run] : runs) {
        // The count is formatted once and used in both lists: after the pattern in one, in front
        // of it in the other.
        const std::string count = suite::plain(run);
        stats.lists.patternLines.push_back(pattern + "  " + suite::formatText(count, "@@"));
        stats.lists.countLines.push_back(count + "   " + pattern);
    }
    // Only the count lines are sorted here; the pattern lines already come in the map's key order.
    sortAsList(stats.lists.countLines);
    return stats;
}

std::string shareText(std::size_t distinct, long long draws) {
    if (draws <= 0)
        return {};
    // Held in single precision, as the label's value always was.
    const float share = static_cast<float>(static_cast<double>(distinct) * 100.0 / static_cast<double>(draws));
    return suite::format(share, "00.00") + " %";
}

std::string reopenedPatternLine(std::string_view fileLine) {
    const std::size_t n = suite::charCount(fileLine);
    // A line longer than a pattern holds its count before the last 18 characters. For example,
    // "12" plus three blanks plus a pattern is 23 characters, so the first 5 are cut and trimmed
    // to "12", and the result is the pattern, three blanks and 12.
    const std::string_view count =
        n > kPatternLength ? suite::charSlice(fileLine, 0, n - kPatternLength) : suite::leftChars(fileLine, 3);
    return std::string(suite::rightChars(fileLine, kPatternLength)) + "   " + std::string(suite::trimBlanks(count));
}

PatternLists reopenPatternLists(const std::vector<std::string>& fileLines) {
    PatternLists lists;
    // The file lines are already count lines, so they are taken as they stand.
    lists.countLines = fileLines;
    for (const std::string& line : fileLines)
        lists.patternLines.push_back(reopenedPatternLine(line));
    sortAsList(lists.countLines);
    sortAsList(lists.patternLines);
    return lists;
}

std::optional<std::vector<std::string>> readPatternFile(const std::filesystem::path& folder) {
    // A file that cannot be found or read yields no text, and so no value.
    const std::optional<std::string> text = suite::readTextFile(suite::findInFolder(folder, kPatternFileName));
    if (!text)
        return std::nullopt;
    return suite::readFields(*text);
}

bool writePatternFile(const std::filesystem::path& folder, const std::vector<std::string>& lines,
                      std::filesystem::path* written) {
    const std::filesystem::path file = suite::findInFolder(folder, kPatternFileName);
    // The path is handed back before writing, so a failed write can still be reported with it.
    if (written)
        *written = file;
    return suite::writeLinesAtomic(file, lines);
}

}  // namespace wheelfilter
