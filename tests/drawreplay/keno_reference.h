#pragma once
// The keno replay and full-hit gaps done the plain way: draw by draw, row
// by row, with a table of drawn flags, as the window's design describes
// them. The indexed engine is held against these.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/core/drawline.h"
#include "common/core/textcols.h"
#include "common/core/wheelfile.h"

namespace drawreplay::test {

// The history read once: each line's serial and its table of drawn flags.
struct PlainDraws {
    std::vector<int> serials;
    std::vector<std::array<bool, 81>> flags;

    explicit PlainDraws(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            serials.push_back(suite::drawSerial(line));
            std::array<bool, 81> f{};
            for (int j = 1; j <= suite::kKenoCount; ++j) {
                const int n = suite::drawLineNumber(line, j);
                if (n >= 0 && n <= 80)
                    f[static_cast<std::size_t>(n)] = true;
            }
            flags.push_back(f);
        }
    }
};

// A row's size ((characters + 1) / 3, the fraction dropped) and its places.
struct PlainRow {
    int size = 0;
    std::vector<int> places;

    explicit PlainRow(const std::string& row) : size(static_cast<int>((suite::charCount(row) + 1) / 3)) {
        for (int j = 1; j <= size; ++j)
            places.push_back(suite::rowNumber(row, j));
    }
};

// Counts per row (the first `cap` rows) of the draws from the line
// carrying `from` on, `to - from + 1` lines or up to the last line.
inline std::vector<std::int32_t> plainReplay(const PlainDraws& draws, const std::vector<std::string>& rowTexts,
                                             int from, int to, int errors, std::size_t cap = 32736) {
    std::vector<PlainRow> rows;
    for (std::size_t r = 0; r < std::min(rowTexts.size(), cap); ++r)
        rows.emplace_back(rowTexts[r]);
    std::vector<std::int32_t> counts(rows.size(), 0);
    std::size_t line = 0;
    while (line < draws.serials.size() && draws.serials[line] != from)
        ++line;
    for (int k = from; k <= to && line < draws.serials.size(); ++k, ++line) {
        const auto& flags = draws.flags[line];
        for (std::size_t r = 0; r < rows.size(); ++r) {
            int hits = 0;
            for (int v : rows[r].places) {
                if (v > 80 || v < 0)
                    continue;
                if (v == 0)
                    break;
                if (flags[static_cast<std::size_t>(v)])
                    ++hits;
            }
            if (hits >= rows[r].size - errors)
                ++counts[r];
        }
    }
    return counts;
}

struct PlainGap {
    int longest = 0;
    int current = 0;
    std::vector<int> fullHitSerials;
};

// Full hits of one row over the whole history, walked from its first line;
// the row is held in a table of 10 places.
inline PlainGap plainGap(const PlainDraws& draws, const std::string& rowText) {
    const PlainRow row(rowText);
    std::array<int, 10> places{};
    for (std::size_t j = 0; j < std::min<std::size_t>(row.places.size(), 10); ++j)
        places[j] = row.places[j];
    PlainGap g;
    int previous = 0;
    int serial = 0;
    for (std::size_t line = 0; line < draws.serials.size(); ++line) {
        serial = draws.serials[line];
        int flagged = 0;
        for (int j = 1; j <= row.size; ++j) {
            const int v = j <= 10 ? places[static_cast<std::size_t>(j - 1)] : 0;
            if (v >= 1 && v <= 80 && draws.flags[line][static_cast<std::size_t>(v)])
                ++flagged;
        }
        if (flagged == row.size) {
            g.longest = std::max(g.longest, serial - previous);
            previous = serial;
            g.fullHitSerials.push_back(serial);
        }
    }
    g.current = serial - previous;
    return g;
}

}  // namespace drawreplay::test
