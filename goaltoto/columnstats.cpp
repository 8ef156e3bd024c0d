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
        int max = 0;
        for (const RowSigns& s : signs) {
            max = std::max<int>(max, s[c]);
            if (s[c] >= 0 && s[c] <= kMaxListedSign)
                ++counts[s[c]];
        }
        stats.maxima[c] = max;
        for (int v = 1; v <= kMaxListedSign && counts[v] != 0; ++v)
            stats.values[c].push_back(valueItem(v, counts[v]));
    }
    return stats;
}

std::string valueItem(int value, int count) { return suite::str(value) + suite::str(count); }

int itemValue(std::string_view item) { return suite::toInt32(suite::val(suite::leftChars(item, 3))).value_or(0); }

}  // namespace goaltoto
