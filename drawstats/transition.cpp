/*
 * Counts, over a history, the pairs of a number in one draw and a number in the next, and turns
 * the counts into a grid of texts with red and green marks. countTransitions fills a
 * TransitionTable from consecutive line pairs, and TransitionGrid::fill copies it into texts and
 * marks each row's extremes. The list, chart and export methods then read back only the grid's
 * texts and marks. The list and the row export treat an empty first cell as not yet filled.
 */
#include "drawstats/transition.h"

#include <cmath>

#include "common/core/numtext.h"

namespace drawstats {

// One flat row-major vector of (N + 1) × (N + 1) cells, so row and column 0 have room for slots
// that read 0.
TransitionTable::TransitionTable(int pool)
    : pool_(pool), cells_(static_cast<std::size_t>(pool + 1) * static_cast<std::size_t>(pool + 1), 0) {}

void TransitionTable::add(int r, int c) {
    if (r < 0 || r > pool_ || c < 0 || c > pool_)
        return;
    int& cell = cells_[index(r, c)];
    // Saturating: a cell at kMaxCount stays there.
    if (cell < kMaxCount)
        ++cell;
}

namespace {

// The numbers of a line as the member keeps them: K slots (a short line
// gives 0s), or for Luxor the numbers up to the first empty slot of 50.
std::vector<int> slotsOf(const std::string& line, const AdjstatMember& m) {
    if (m.numbers > 0)
        return lineNumbers(line, m.numbers);
    std::vector<int> slots = drawNumbers(line, 0, m.kept);
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i] == 0) {
            slots.resize(i);
            break;
        }
    return slots;
}

}  // namespace

// Each consecutive pair of lines adds every (previous number, next number) pair once: {3, 7}
// followed by {7, 9} adds one to T(3, 7), T(3, 9), T(7, 7) and T(7, 9). A history of zero or one
// line gives a table of zeros.
TransitionTable countTransitions(const HistoryLines& lines, const AdjstatMember& member) {
    TransitionTable table(member.pool);
    if (lines.empty())
        return table;
    std::vector<int> prev = slotsOf(lines.front(), member);
    for (std::size_t l = 1; l < lines.size(); ++l) {
        std::vector<int> next = slotsOf(lines[l], member);
        for (int r : prev)
            for (int c : next)
                table.add(r, c);
        prev = std::move(next);
    }
    return table;
}

TransitionGrid::TransitionGrid(int pool)
    : pool_(pool),
      texts_(static_cast<std::size_t>(pool + 1) * static_cast<std::size_t>(pool + 1)),
      marks_(texts_.size(), Mark::None) {}

void TransitionGrid::fill(const TransitionTable& table, bool redPicture, bool greenPicture) {
    const int n = pool_;
    for (int i = 1; i <= n; ++i)
        texts_[index(i, 0)] = suite::plain(i);
    for (int i = 1; i <= n; ++i)
        texts_[index(0, i)] = suite::plain(i);
    for (int r = 1; r <= n; ++r) {
        // Max starts at 0, so only a positive count moves it, and the strict comparisons keep the
        // first column of a tie.
        int max = 0, maxCol = 0, min = 9999, minCol = 0;
        for (int c = 1; c <= n; ++c) {
            const int v = table.at(r, c);
            if (v > max)
                max = v, maxCol = c;
            if (v < min)
                min = v, minCol = c;
            texts_[index(r, c)] = suite::plain(v);
        }
        if (redPicture)
            marks_[index(r, maxCol)] = Mark::Red;
        if (greenPicture)
            marks_[index(r, minCol)] = Mark::Green;
    }
    filled_ = true;
}

RowExtremes TransitionGrid::rowExtremes(int r) const {
    // Each row starts afresh: a row with one mark never borrows the other
    // entry from the row looked at before.
    struct Entry {
        int column = 0, count = 0;
    };
    // Zero-initialised, so a row with no marks reports columns and counts 0; the counts come back
    // from the cell texts, not from the table.
    Entry entries[2];
    int k = 0;
    for (int c = 1; c <= pool_ && k < 2; ++c)
        if (mark(r, c) != Mark::None)
            entries[k++] = {c, static_cast<int>(suite::val(text(r, c)))};
    if (k == 1)
        entries[1] = entries[0];
    RowExtremes out;
    // Marks at column 4 (count 2) and column 9 (count 11) give min 4 and max 9; on equal counts
    // the second entry becomes the minimum.
    const bool firstIsMin = entries[0].count < entries[1].count;
    const Entry& lo = firstIsMin ? entries[0] : entries[1];
    const Entry& hi = firstIsMin ? entries[1] : entries[0];
    out.minColumn = lo.column;
    out.minCount = lo.count;
    out.maxColumn = hi.column;
    out.maxCount = hi.count;
    return out;
}

std::optional<std::vector<std::string>> TransitionGrid::listLines() const {
    // fill writes every cell of rows and columns 1..N, so an empty text at (1, 1) means no count
    // has been shown yet.
    if (pool_ < 1 || text(1, 1).empty())
        return std::nullopt;
    std::vector<std::string> lines{"  Sz. Min. Max.", ""};
    for (int r = 1; r <= pool_; ++r) {
        const RowExtremes e = rowExtremes(r);
        lines.push_back("  " + suite::format(r, "00") + "   " + suite::format(e.minColumn, "00") + "   " +
                        suite::format(e.maxColumn, "00"));
    }
    return lines;
}

std::vector<int> TransitionGrid::rowValues(int r) const {
    std::vector<int> values;
    for (int c = 1; c <= pool_; ++c) {
        const double v = suite::val(text(r, c));
        values.push_back(static_cast<int>(std::nearbyint(v)));
    }
    return values;
}

std::vector<std::string> TransitionGrid::columnExport() const {
    std::vector<std::string> lines;
    for (int c = 1; c <= pool_; ++c) {
        std::string line;
        for (int r = 1; r <= pool_; ++r) {
            line += text(r, c);
            line += ' ';
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<std::vector<std::string>> TransitionGrid::rowExport() const {
    if (pool_ < 1 || text(1, 1).empty())
        return std::nullopt;
    std::vector<std::string> lines;
    for (int r = 1; r <= pool_; ++r) {
        std::string line;
        for (int c = 1; c <= pool_; ++c) {
            line += text(r, c);
            line += ' ';
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace drawstats
