/*
 * Tests the transition count and its grid. countTransitions pairs every number slot of each
 * history line with every slot of the next line and adds one per pair to a TransitionTable indexed
 * 0..pool both ways, where 0 takes the slots of an empty line. TransitionGrid is filled from such
 * a table and marks each row's highest and lowest counts Red and Green. It lists the columns of
 * both ends per number and exports the cells by column or by row. reference recounts the pairs
 * with lineNumbers to hold the fast count to.
 */
#include "drawstats/transition.h"

#include <gtest/gtest.h>

#include <random>

#include "fixtures.h"

namespace drawstats {
namespace {

using test::drawLine;
using test::history;
using Lines = std::vector<std::string>;

const AdjstatMember& lotto6() { return adjstatMember(suite::Game::Lotto6); }
const AdjstatMember& luxor() { return adjstatMember(suite::Game::Luxor); }

// Every pair of a draw with every number of the next, looked up plainly.
TransitionTable reference(const Lines& lines, const AdjstatMember& m) {
    // Sized by the pool; the tests read it at 0..pool in both directions.
    TransitionTable t(m.pool);
    // Starts from the second line, so each line pairs only with the one before it.
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const auto prev = lineNumbers(lines[l - 1], m.numbers);
        const auto next = lineNumbers(lines[l], m.numbers);
        for (int r : prev)
            for (int c : next)
                t.add(r, c);
    }
    return t;
}

TEST(Transition, TwoEqualDrawsCountEveryPairOnceDiagonalIncluded) {
    const Lines lines = history({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}});
    const TransitionTable t = countTransitions(lines, lotto6());
    // Only the 6 × 6 pairs of 1..6 count, once each, including those where r equals c.
    for (int r = 1; r <= 45; ++r)
        for (int c = 1; c <= 45; ++c)
            EXPECT_EQ(t.at(r, c), r <= 6 && c <= 6 ? 1 : 0) << r << "," << c;

    TransitionGrid grid(45);
    grid.fill(t, true, true);
    const auto list = grid.listLines();
    ASSERT_TRUE(list);
    // A header line, a blank line and one line per number: 2 + 45 = 47.
    ASSERT_EQ(list->size(), 47U);
    EXPECT_EQ((*list)[0], "  Sz. Min. Max.");
    EXPECT_EQ((*list)[1], "");
    // Row 1 counts 1 in columns 1..6 and 0 from column 7, so the first minimum is column 7 and the
    // first maximum column 1.
    EXPECT_EQ((*list)[2], "  01   07   01");
    EXPECT_EQ((*list)[7], "  06   07   01");
    // A row of zeros: green on column 1, red on its own number cell.
    EXPECT_EQ((*list)[8], "  07   01   01");
    EXPECT_EQ(grid.mark(7, 0), Mark::Red);
    EXPECT_EQ(grid.mark(7, 1), Mark::Green);
    // Column 0 and row 0 of the grid show the row and column numbers.
    EXPECT_EQ(grid.text(7, 0), "7");
    EXPECT_EQ(grid.text(0, 45), "45");
    EXPECT_EQ(grid.text(3, 4), "1");
}

TEST(Transition, AnEmptyLineBreaksThePairing) {
    Lines lines = history({{1, 2, 3, 4, 5, 6}});
    lines.push_back("");
    lines.push_back(drawLine(3, {1, 2, 3, 4, 5, 6}));
    const TransitionTable t = countTransitions(lines, lotto6());
    for (int r = 1; r <= 45; ++r)
        for (int c = 1; c <= 45; ++c)
            ASSERT_EQ(t.at(r, c), 0);
    EXPECT_EQ(t.at(1, 0), 6);  // the empty draw's slots land in column 0
    // The empty line's six slots also each pair once with the 6 of draw 3, landing in row 0.
    EXPECT_EQ(t.at(0, 6), 6);
}

TEST(Transition, NumbersOutsideThePoolAreSkippedOthersStillCount) {
    const Lines lines = {drawLine(1, {3, 46, 99, 7, 8, 9}), drawLine(2, {3, 4, 5, 6, 7, 50})};
    const TransitionTable t = countTransitions(lines, lotto6());
    EXPECT_EQ(t.at(3, 3), 1);
    EXPECT_EQ(t.at(9, 7), 1);
    // Row 45 stays zero though 46, 99 and 50 were drawn, so no out-of-pool number is folded into
    // it.
    for (int c = 0; c <= 45; ++c)
        EXPECT_EQ(t.at(45, c), 0);
}

TEST(Transition, CountsStopAtTheirLimit) {
    TransitionTable t(5);
    for (int i = 0; i < kMaxCount + 10; ++i)
        t.add(2, 3);
    EXPECT_EQ(t.at(2, 3), kMaxCount);
}

TEST(Transition, LuxorKeepsFiftyNumbersAndStopsALineAtAnEmptySlot) {
    std::vector<int> sixty;
    for (int i = 1; i <= 60; ++i)
        sixty.push_back(i);
    const Lines lines = {drawLine(1, sixty),      drawLine(2, {75}), drawLine(3, {3, 15}),
                         drawLine(4, {1, 2, 74}), "0005 03    20",   drawLine(6, {9})};
    const TransitionTable t = countTransitions(lines, luxor());
    // Draw 1's 60 numbers are cut to their first 50, so 50 pairs with draw 2's 75 and 51 does not.
    EXPECT_EQ(t.at(50, 75), 1);
    EXPECT_EQ(t.at(51, 75), 0);
    EXPECT_EQ(t.at(3, 74), 1);
    EXPECT_EQ(t.at(15, 1), 1);
    EXPECT_EQ(t.at(2, 3), 1);
    // Line 5's blank second field ends its pairs after its first number.
    EXPECT_EQ(t.at(3, 9), 1);
    EXPECT_EQ(t.at(20, 9), 0);
    EXPECT_EQ(t.at(74, 20), 0);
    // The same blank field in a fixed-count member only costs its own slot.
    const Lines six = {"0001 03    20 21 22 23", drawLine(2, {9, 10, 11, 12, 13, 14})};
    EXPECT_EQ(countTransitions(six, lotto6()).at(20, 9), 1);
}

TEST(Transition, MarksFollowTheTieRules) {
    TransitionTable t(4);
    // Row 1: two equal maxima, two equal minima. Row 2: all equal above
    // zero. Row 3: zeros. Row 4: one maximum.
    const int counts[5][5] = {{}, {0, 2, 5, 5, 2}, {0, 3, 3, 3, 3}, {}, {0, 1, 0, 4, 0}};
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            for (int i = 0; i < counts[r][c]; ++i)
                t.add(r, c);
    TransitionGrid grid(4);
    grid.fill(t, true, true);
    // Among tied maxima only the first, column 2, is Red; among tied minima only column 1 is
    // Green.
    EXPECT_EQ(grid.mark(1, 2), Mark::Red);
    EXPECT_EQ(grid.mark(1, 1), Mark::Green);
    EXPECT_EQ(grid.mark(1, 3), Mark::None);
    // A row of equal non-zero counts gets Green on column 1 and no mark in columns 2..4.
    EXPECT_EQ(grid.mark(2, 1), Mark::Green);
    for (int c = 2; c <= 4; ++c)
        EXPECT_EQ(grid.mark(2, c), Mark::None);
    // A zero row puts Red on its own column 0, as in the 45-number grid above.
    EXPECT_EQ(grid.mark(3, 0), Mark::Red);
    EXPECT_EQ(grid.mark(4, 3), Mark::Red);
    EXPECT_EQ(grid.mark(4, 2), Mark::Green);

    const RowExtremes r1 = grid.rowExtremes(1);
    EXPECT_EQ((std::array{r1.minColumn, r1.minCount, r1.maxColumn, r1.maxCount}), (std::array{1, 2, 2, 5}));
    // One mark is both ends; it never borrows the row looked at before.
    for (int row : {2, 3}) {
        (void)grid.rowExtremes(4);
        const RowExtremes e = grid.rowExtremes(row);
        EXPECT_EQ((std::array{e.minColumn, e.maxColumn}), (std::array{1, 1})) << row;
        EXPECT_EQ(e.minCount, e.maxCount);
    }
    // The listing of row 2 shows column 1 for both ends.
    EXPECT_EQ(grid.listLines()->at(3), "  02   01   01");
}

TEST(Transition, AMissingPictureLeavesItsMarksOut) {
    const TransitionTable t = countTransitions(history({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}}), lotto6());
    TransitionGrid grid(45);
    grid.fill(t, false, true);
    // With the first flag false no Red is set, so row 1's maximum at column 1 is unmarked and
    // rowExtremes takes the Green at column 7 for both ends.
    EXPECT_EQ(grid.mark(1, 1), Mark::None);
    EXPECT_EQ(grid.mark(1, 7), Mark::Green);
    const RowExtremes e = grid.rowExtremes(1);
    EXPECT_EQ(e.minColumn, 7);
    EXPECT_EQ(e.maxColumn, 7);
    TransitionGrid none(45);
    none.fill(t, false, false);
    // With both flags false no cell is marked, and the listing prints 00 for both columns.
    EXPECT_EQ(none.listLines()->at(2), "  01   00   00");
}

TEST(Transition, BeforeTheCountNothingListsAndTheColumnExportIsBlanks) {
    TransitionGrid grid(80);
    EXPECT_FALSE(grid.listLines());
    EXPECT_FALSE(grid.rowExport());
    // Before fill, columnExport still gives 80 lines of 80 spaces, while listLines and rowExport
    // return no value.
    const auto lines = grid.columnExport();
    ASSERT_EQ(lines.size(), 80U);
    for (const auto& l : lines)
        EXPECT_EQ(l, std::string(80, ' '));
    EXPECT_EQ(grid.rowValues(5), std::vector<int>(80, 0));
}

TEST(Transition, ExportsHoldColumnsAndRows) {
    std::mt19937 rng(80);
    const Lines lines = test::randomHistory(rng, 40, 80, 20);
    const AdjstatMember& keno = adjstatMember(suite::Game::Keno);
    TransitionGrid grid(80);
    grid.fill(countTransitions(lines, keno), true, true);
    const auto byColumn = grid.columnExport();
    const auto byRow = grid.rowExport();
    ASSERT_TRUE(byRow);
    for (int i = 1; i <= 80; ++i) {
        std::string column, row;
        for (int j = 1; j <= 80; ++j) {
            // Line i of the column export joins column i's cells from rows 1..80, and line i of
            // the row export joins row i's cells; each cell is followed by a space.
            column += grid.text(j, i) + " ";
            row += grid.text(i, j) + " ";
        }
        EXPECT_EQ(byColumn[static_cast<std::size_t>(i - 1)], column);
        EXPECT_EQ((*byRow)[static_cast<std::size_t>(i - 1)], row);
    }
    std::vector<int> values;
    for (int c = 1; c <= 80; ++c)
        values.push_back(countTransitions(lines, keno).at(17, c));
    EXPECT_EQ(grid.rowValues(17), values);
}

TEST(Transition, MatchesThePlainCountOnRandomHistories) {
    std::mt19937 rng(45);
    for (const suite::Game g : {suite::Game::Keno, suite::Game::Lotto5, suite::Game::Lotto6, suite::Game::Lotto7}) {
        const AdjstatMember& m = adjstatMember(g);
        const Lines lines = test::randomHistory(rng, 60, m.pool, m.numbers);
        const TransitionTable fast = countTransitions(lines, m);
        const TransitionTable plain = reference(lines, m);
        for (int r = 0; r <= m.pool; ++r)
            for (int c = 0; c <= m.pool; ++c)
                ASSERT_EQ(fast.at(r, c), plain.at(r, c)) << m.history;
    }
}

}  // namespace
}  // namespace drawstats
