/*
 * Loads the fields of a wheel file into the wheel store, builds the number distribution of the
 * wheel list, and gives the list's rows in saved form. loadWheel checks each line's third
 * character, sizes its row, adds the row to the store and notes which numbers occur, then counts
 * the distinct ones. A bad line stops the load but keeps the rows already added, while an overlong
 * row or a full store clears everything.
 */
#include "errorwheel/wheelio.h"

#include <array>

#include "common/core/numtext.h"
#include "common/core/textcols.h"
#include "common/core/wheelfile.h"

namespace errorwheel {

namespace {

// Whether character 3 of a field is a blank (a shorter field has none).
bool thirdIsBlank(const std::string& field) { return suite::charSlice(field, 2, 1) == " "; }

}  // namespace

LoadResult loadWheel(const std::vector<std::string>& fields, WheelStore& store) {
    LoadResult result;
    // Indexed by number from 0 to kMaxNumber; 0 can be flagged, but the count below starts at 1.
    std::array<bool, suite::kMaxNumber + 1> flags{};
    for (const std::string& field : fields) {
        if (!thirdIsBlank(field)) {
            result.refusal = Message::BadWheelFormat;
            return result;
        }
        // Each number takes two characters plus a separating blank, and the last has no blank: "01
        // 02 03" has 8 characters, so (8 + 1) / 3 = 3 positions.
        const std::size_t size = (suite::charCount(field) + 1) / 3;
        if (size > static_cast<std::size_t>(kRowPositions) || store.full()) {
            // Cutting the wheel would pass a partial wheel off as the whole.
            store.clear();
            // Resets the result as well, so that the lines already read are dropped just as the
            // store was cleared.
            result = LoadResult{};
            result.refusal = Message::StoreFull;
            return result;
        }
        Row row{};
        for (std::size_t j = 1; j <= size; ++j) {
            const int v = suite::rowNumber(field, static_cast<int>(j));
            row[j - 1] = static_cast<std::int16_t>(v);
            if (v >= 0 && v <= suite::kMaxNumber)
                flags[static_cast<std::size_t>(v)] = true;
        }
        store.add(row);
        result.lines.push_back(field);
    }
    for (int v = 1; v <= suite::kMaxNumber; ++v)
        result.numberCount += flags[static_cast<std::size_t>(v)] ? 1 : 0;
    return result;
}

std::vector<std::string> distributionLines(const std::vector<std::string>& rows) {
    std::array<long long, suite::kMaxNumber + 1> counts{};
    for (const std::string& row : rows)
        for (int v : suite::rowNumbers(row))
            if (v >= 0 && v <= suite::kMaxNumber)
                ++counts[static_cast<std::size_t>(v)];
    // A header line and an empty line come first, whether or not any number occurs.
    std::vector<std::string> lines{"   Ssz.  db ", ""};
    for (int v = 1; v <= suite::kMaxNumber; ++v) {
        const long long c = counts[static_cast<std::size_t>(v)];
        // Numbers that no row holds get no line.
        if (c != 0)
            lines.push_back("   " + suite::format(v, "000") + "   " + suite::format(static_cast<double>(c), "00"));
    }
    return lines;
}

std::vector<std::string> savedLines(const std::vector<std::string>& rows) {
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const std::string& row : rows)
        lines.push_back('"' + row + '"');
    return lines;
}

}  // namespace errorwheel
