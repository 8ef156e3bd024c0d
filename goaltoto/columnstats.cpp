/*
 * Reads each row's signs once, then, column by column, finds the largest sign value and counts the
 * rows holding each value from 0 to 20.
 */
#include "goaltoto/columnstats.h"

#include "common/core/numtext.h"
#include "common/core/textcols.h"

namespace goaltoto {

ColumnStats columnStats(const std::vector<std::string>& rows) {
    ColumnStats stats;
    std::vector<RowSigns> signs;
    signs.reserve(rows.size());
    for (const std::string& row : rows)
        signs.push_back(rowSigns(row));
    for (int c = 0; c < kColumns; ++c) {
        std::array<int, kMaxListedSign + 1> counts{};
        double max = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The maximum starts at 0, so an empty wheel, or one whose signs are all negative,
            // gives 0.
            max = std::max(max, signValue(rows[i], c + 1));
            const int v = signs[i][c];
            if (v >= 0 && v <= kMaxListedSign)
                ++counts[v];
        }
        stats.maxima[c] = max;
        // The loop stops at the first zero count: counts 3, 0, 5 for values 1, 2, 3 list value 1
        // only.
        for (int v = 1; v <= kMaxListedSign && counts[v] != 0; ++v)
            stats.values[c].push_back(valueItem(v, counts[v]));
    }
    return stats;
}

std::string valueItem(int value, int count) { return suite::str(value) + suite::str(count); }

// A text that does not parse as a 32-bit number gives 0.
int itemValue(std::string_view item) { return suite::toInt32(suite::val(suite::leftChars(item, 3))).value_or(0); }

}  // namespace goaltoto
