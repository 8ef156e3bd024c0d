#pragma once
// The transition table: how many times number c was drawn in the draw that
// directly follows a draw holding number r, over a whole history; and the
// grid that shows it, with the row extremes marked red (most) and green
// (least), the list of the marks and the exports.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drawstats/history.h"
#include "drawstats/members.h"

namespace drawstats {

// Counts saturate here: they are 16-bit in the stored files' world.
inline constexpr int kMaxCount = 32767;

class TransitionTable {
public:
    explicit TransitionTable(int pool);
    int pool() const { return pool_; }
    // T(r, c), both 0..N; row and column 0 collect the pairs of empty slots.
    int at(int r, int c) const { return cells_[index(r, c)]; }
    // Adds one pair; numbers outside 0..N are skipped.
    void add(int r, int c);

private:
    std::size_t index(int r, int c) const {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(pool_ + 1) + static_cast<std::size_t>(c);
    }
    int pool_;
    std::vector<int> cells_;
};

// The table of a history. Every number of a draw pairs with every number
// of the next, slots that read 0 included (they land in row or column 0).
// A Luxor member keeps the first 50 numbers of a line, and a slot that reads
// 0 ends the pairs of its line at that slot.
TransitionTable countTransitions(const HistoryLines& lines, const AdjstatMember& member);

enum class Mark : std::uint8_t { None, Red, Green };

// The extremes of one row as the marks give them.
struct RowExtremes {
    int minColumn = 0, minCount = 0;
    int maxColumn = 0, maxCount = 0;
};

// What the grid shows: cell texts (empty before the count), the header
// numbers, and the cell pictures. Cell (r, c) with r, c in 0..N; row 0 and
// column 0 are the fixed headers.
class TransitionGrid {
public:
    explicit TransitionGrid(int pool);
    int pool() const { return pool_; }
    bool filled() const { return filled_; }

    const std::string& text(int r, int c) const { return texts_[index(r, c)]; }
    Mark mark(int r, int c) const { return marks_[index(r, c)]; }

    // Writes the headers and counts and marks each row: red on its first
    // largest count (column 0 for a row of zeros), then green on its first
    // smallest, which wins a shared cell. A mark whose picture could not be
    // loaded is not set.
    void fill(const TransitionTable& table, bool redPicture, bool greenPicture);

    // The marked cells of row r (1..N) among columns 1..N: with two, the
    // smaller count is the minimum; a single mark is both; none gives
    // columns and counts 0.
    RowExtremes rowExtremes(int r) const;

    // "Listára": the header, an empty line and one line per row; no value
    // when the grid is not filled.
    std::optional<std::vector<std::string>> listLines() const;

    // The counts of one row, 1..N, as the chart takes them (empty cells 0).
    std::vector<int> rowValues(int r) const;

    // "miutank.txt": line c holds the texts of column c, rows 1..N, each
    // followed by a blank (N blanks before the count).
    std::vector<std::string> columnExport() const;
    // "adjstat80.txt": line r holds row r; no value before the count.
    std::optional<std::vector<std::string>> rowExport() const;

private:
    std::size_t index(int r, int c) const {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(pool_ + 1) + static_cast<std::size_t>(c);
    }
    int pool_;
    bool filled_ = false;
    std::vector<std::string> texts_;
    std::vector<Mark> marks_;
};

}  // namespace drawstats
