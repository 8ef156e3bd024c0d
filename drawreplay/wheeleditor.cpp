/*
 * Holds the grid work of the 5-number wheel editor. It parses the two number boxes, falling back
 * to 10, and loads wheel rows into the GridEditor as two-digit cells. It checks rows before either
 * save, writes save lines and fills random rows. The checks and the save lines both stop at the
 * first row whose column 1 is empty, so such a row ends the wheel.
 */
#include "drawreplay/wheeleditor.h"

#include <algorithm>
#include <cmath>

#include "common/core/numberset.h"
#include "common/core/numtext.h"
#include "common/core/textcols.h"
#include "common/core/wheelfile.h"

namespace drawreplay {

namespace {

constexpr int kMaxNumber = 90;
constexpr int kRandomRowNumbers = 5;

}  // namespace

// When toInt16 gives no value, or it lies outside 1..10, the result is 10 with reset set so the
// box shows it: "0" gives 10, "7" gives 7.
BoxNumber wheelRowLength(std::string_view text) {
    const auto l = suite::toInt16(suite::val(text));
    if (!l || *l < 1 || *l > 10)
        return {10, true};
    return {*l, false};
}

BoxNumber randomRowCount(std::string_view text) {
    const double n = suite::val(text);
    // NaN, zero or less, or above kWheelEditorRows all fall back to 10; "12.9" gives 12.
    if (std::isnan(n) || n <= 0 || n > kWheelEditorRows)
        return {10, true};
    // 0 < n < 1 makes no row, as a count of 0.5 would.
    return {static_cast<int>(std::floor(n)), false};
}

WheelLoadResult loadWheelGrid(GridEditor& grid, const std::vector<std::string>& rows) {
    WheelLoadResult result;
    grid.clearCells();
    // The growth is capped at 2^20 rows; rows the grid cannot hold are skipped by the check below.
    grid.ensureRows(static_cast<int>(std::min<std::size_t>(rows.size(), 1u << 20)));
    int r = 0;
    for (const std::string& row : rows) {
        if (++r > grid.rows())
            break;
        // The whole part of (length + 1) / 3: a last number cut to one digit is not read.
        const std::size_t size = (suite::charCount(row) + 1) / 3;
        std::vector<int> numbers = suite::rowNumbers(row);
        // Example: "05 12 3" is 7 characters, (7 + 1) / 3 = 2, so only 05 and 12 are read.
        numbers.resize(std::min(numbers.size(), size));
        for (std::size_t j = 0; j < numbers.size(); ++j) {
            // Cells written before this number stay filled.
            if (numbers[j] > kMaxNumber) {
                result.stopped = true;
                result.refusal = {Message::NumberAbove90, {row}};
                // The cleared and refilled cells may include the edit cell;
                // the box must not keep a value Enter would write back.
                grid.reloadBox();
                return result;
            }
            // Only the first overlong row is named, but a later number above 90 replaces that
            // refusal.
            if (j >= static_cast<std::size_t>(grid.cols())) {
                if (!result.refusal)
                    result.refusal = {Message::RowTooLong, {row}};
                break;
            }
            grid.setCell(r, static_cast<int>(j) + 1, suite::format(numbers[j], "00"));
        }
    }
    return result;
}

// Each filled cell must be greater than the one on its left. Take the row 05 12 _ 40: Full refuses
// it because a filled cell follows the gap, while Short stops at the gap and passes it. Full looks
// only one cell ahead, so a gap of two cells passes.
int firstFailingRow(const GridEditor& grid, RowCheck check) {
    if (grid.noCheck())
        return 0;
    const int cols = grid.cols();
    for (int r = 1; r <= grid.rows() && !grid.cell(r, 1).empty(); ++r) {
        for (int c = 2; c <= cols; ++c) {
            if (grid.cell(r, c).empty()) {
                // The full check also refuses a single empty cell inside a row.
                if (check == RowCheck::Full && c < cols && !grid.cell(r, c + 1).empty())
                    return r;
                break;
            }
            if (cellValue(grid.cell(r, c)) <= cellValue(grid.cell(r, c - 1)))
                return r;
        }
    }
    return 0;
}

suite::Said<Message> wheelRowRefusal(int row) { return {Message::WheelRowFailed, {suite::plain(row)}}; }

// Cells go through cellValue and are written as two digits, so a cell "5" is saved as "05 ".
std::vector<std::string> wheelSaveLines(const GridEditor& grid) {
    std::vector<std::string> lines;
    for (int r = 1; r <= grid.rows() && !grid.cell(r, 1).empty(); ++r) {
        std::string line;
        for (int c = 1; c <= grid.cols() && !grid.cell(r, c).empty(); ++c)
            line += suite::format(cellValue(grid.cell(r, c)), "00") + " ";
        lines.push_back(std::move(line));
    }
    return lines;
}

void randomFill(GridEditor& grid, int count, suite::UniformSource& random) {
    grid.clearCells();
    // The count is clamped to 0..rows, so a negative count leaves the grid empty.
    count = std::clamp(count, 0, grid.rows());
    for (int r = 1; r <= count; ++r) {
        suite::NumberSet marked;
        // A repeated draw sets no new bit, so drawing goes on until five numbers differ.
        while (marked.count() < kRandomRowNumbers)
            marked.set(suite::drawNumber(random.next(), kMaxNumber));
        int c = 0;
        // Scanning 1..90 writes the five numbers into columns 1..5 in ascending order.
        for (int n = 1; n <= kMaxNumber; ++n)
            if (marked.test(n))
                grid.setCell(r, ++c, suite::plain(n));
    }
}

}  // namespace drawreplay
