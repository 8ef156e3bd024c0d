/*
 * Moves draws between the history lines and the entry grid, and checks them for saving.
 * loadDrawGrid sizes the grid with drawGridRows and fills it from row 1. checkDrawGrid reads rows
 * back as Lotto5Draw values up to the first empty column-1 cell. drawRowRefusal builds the message
 * for a row that fails.
 */
#include "drawreplay/drawentry.h"

#include <algorithm>

#include "common/core/numtext.h"

namespace drawreplay {

int drawGridRows(std::size_t historyLines) {
    // Example: 6000 history lines give 6001 rows, while 100 lines give 4999. The cap at 2^30 keeps
    // the conversion to int in range.
    const std::size_t wanted = std::max<std::size_t>(kDrawEntryRows, historyLines + 1);
    return static_cast<int>(std::min<std::size_t>(wanted, 1u << 30));
}

int loadDrawGrid(GridEditor& grid, const std::vector<std::string>& lines) {
    grid.ensureRows(drawGridRows(lines.size()));
    int row = 0;
    for (const std::string& line : lines) {
        // Rows count from 1, so history line i lands in row i, and after the loop `row` is the
        // last row filled.
        ++row;
        const std::vector<int> numbers = suite::drawLineNumbers(line, suite::kLotto5Count);
        for (int j = 0; j < suite::kLotto5Count; ++j)
            grid.setCell(row, j + 1, suite::plain(numbers[static_cast<std::size_t>(j)]));
    }
    // An empty history returns 1.
    return row + 1;
}

DrawGridCheck checkDrawGrid(const GridEditor& grid) {
    DrawGridCheck check;
    for (int r = 1; r <= grid.rows() && !grid.cell(r, 1).empty(); ++r) {
        suite::Lotto5Draw draw{};
        bool ok = true;
        for (int c = 1; c <= suite::kLotto5Count; ++c) {
            const double v = cellValue(grid.cell(r, c));
            ok = ok && v >= 1 && v <= suite::kLotto5Pool;
            // Each value must exceed the one to its left, so 3 5 5 fails at column 3.
            if (c > 1)
                ok = ok && v > cellValue(grid.cell(r, c - 1));
            draw[static_cast<std::size_t>(c - 1)] = ok ? static_cast<int>(v) : 0;
        }
        if (!ok) {
            // At the first failing row, the draws gathered so far are dropped and only the row
            // number goes back.
            check.failedRow = r;
            check.draws.clear();
            return check;
        }
        check.draws.push_back(draw);
    }
    return check;
}

suite::Said<Message> drawRowRefusal(int row) { return {Message::DrawRowFailed, {suite::str(row)}}; }

}  // namespace drawreplay
