/*
 * Loads the rows of a 5-number wheel, checks typed rows, and splits rows into kept and removed by
 * whether their block pattern is among the recorded patterns. readWheelRows accepts rows only
 * while each is 14 characters once trimmed, and stops at the first bad one or at the cap.
 * PatternSet indexes the pattern list once, so filterRows can test each row with a set lookup.
 * findPatternLine then locates a removed row's pattern back in the list.
 */
#include "wheelfilter/patternfilter.h"

#include "common/core/fieldreader.h"
#include "common/core/textcols.h"
#include "common/core/textfile.h"
#include "wheelfilter/blockpattern.h"

namespace wheelfilter {

bool isWheelRowText(std::string_view row) { return suite::charCount(suite::trimBlanks(row)) == kWheelRowLength; }

WheelLoad readWheelRows(std::string_view text, std::size_t cap) {
    WheelLoad load;
    suite::FieldReader reader(text);
    while (!reader.atEnd()) {
        std::string row = reader.next();
        // The length check comes first, so a bad row beyond the cap still gives BadRow, and Full
        // only comes from a valid row left over. With cap 3 and four good rows, three are kept.
        if (!isWheelRowText(row)) {
            load.stop = WheelLoadStop::BadRow;
            break;
        }
        if (load.rows.size() >= cap) {
            load.stop = WheelLoadStop::Full;
            break;
        }
        // Rows are stored untrimmed, as read.
        load.rows.push_back(std::move(row));
    }
    return load;
}

std::optional<WheelLoad> loadWheelRows(const std::filesystem::path& file, std::size_t cap) {
    const std::optional<std::string> text = suite::readTextFile(file);
    if (!text)
        return std::nullopt;
    return readWheelRows(*text, cap);
}

PatternSet::PatternSet(const std::vector<std::string>& patternLines) {
    for (const std::string& line : patternLines)
        if (line.size() >= kPatternLength)
            heads_.insert(line.substr(0, kPatternLength));
}

bool PatternSet::contains(std::string_view pattern) const {
    // A pattern is 18 digits: letter case cannot matter, and a line begins
    // with it exactly when its first 18 bytes are the pattern.
    return pattern.size() == kPatternLength && heads_.contains(std::string(pattern));
}

FilterOutcome filterRows(const std::vector<std::string>& rows, const PatternSet& patterns) {
    FilterOutcome out;
    for (const std::string& row : rows)
        (patterns.contains(wheelRowPattern(row)) ? out.removed : out.kept).push_back(row);
    return out;
}

std::optional<std::size_t> findPatternLine(const std::vector<std::string>& patternLines, std::string_view row) {
    const std::string pattern = wheelRowPattern(row);
    for (std::size_t i = 0; i < patternLines.size(); ++i)
        if (suite::leftChars(suite::trimBlanks(patternLines[i]), kPatternLength) == pattern)
            return i;
    return std::nullopt;
}

}  // namespace wheelfilter
