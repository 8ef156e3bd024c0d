/*
 * Tests the mark grid of 13 matches by 3 signs: toggling cells, the per-match and total counters,
 * a match's sign text and column mask, and clearing. expectInvariants recounts every cell through
 * cellMarked and checks each counter against that recount, so each test ends with it and the
 * random test calls it after every toggle.
 */
#include "toto/marks.h"

#include <gtest/gtest.h>

namespace toto {
namespace {

// The counters as the grid must keep them: recounted from the cells.
void expectInvariants(const TotoMarks& marks) {
    // Cell and match totals are rebuilt from the cells alone, so a counter that drifts from the
    // grid shows up here.
    int cells = 0;
    int matches = 0;
    for (int m = 1; m <= 13; ++m) {
        int here = 0;
        for (int c = 1; c <= 3; ++c)
            here += marks.cellMarked(m, c) ? 1 : 0;
        EXPECT_EQ(marks.matchMarkCount(m), here) << m;
        cells += here;
        matches += here > 0 ? 1 : 0;
    }
    EXPECT_EQ(marks.markedCellCount(), cells);
    EXPECT_EQ(marks.markedMatchCount(), matches);
}

TEST(TotoMarks, MarkAndUnmarkRestoreTheCounters) {
    TotoMarks marks;
    // toggle returns the cell's new state: true when it marks, false when it unmarks.
    EXPECT_TRUE(marks.toggle(4, 2));
    EXPECT_TRUE(marks.cellMarked(TotoMarks::cell(4, 2)));
    // The 11 fits numbering three cells per match from 1: (4 - 1) * 3 + 2 = 11, and the last cell,
    // match 13 sign 3, is 39.
    EXPECT_EQ(TotoMarks::cell(4, 2), 11);
    EXPECT_FALSE(marks.toggle(4, 2));
    EXPECT_EQ(marks.markedCellCount(), 0);
    EXPECT_EQ(marks.markedMatchCount(), 0);
    EXPECT_EQ(marks.matchMarkCount(4), 0);
    // countLabelText pads the count with a leading blank, so zero reads " 0".
    EXPECT_EQ(countLabelText(marks.markedCellCount()), " 0");
    expectInvariants(marks);
}

TEST(TotoMarks, TwoSignsOfOneMatchCountOneMatch) {
    TotoMarks marks;
    marks.toggle(7, 1);
    marks.toggle(7, 3);
    EXPECT_EQ(marks.matchMarkCount(7), 2);
    EXPECT_EQ(marks.markedCellCount(), 2);
    EXPECT_EQ(marks.markedMatchCount(), 1);
    // Columns 1 and 3 give the signs '1' and '2'; column 2 gives 'x', as "1x2" below shows.
    EXPECT_EQ(marks.markedSigns(7), "12");
    // The mask has bit 0 for column 1 and bit 2 for column 3: 1 + 4 = 5.
    EXPECT_EQ(marks.columnMask(7), 5u);
    // Match 7 still holds column 3, so it stays a marked match.
    marks.toggle(7, 1);
    EXPECT_EQ(marks.markedMatchCount(), 1);
    expectInvariants(marks);
}

TEST(TotoMarks, AllCellsThenClear) {
    TotoMarks marks;
    for (int m = 1; m <= 13; ++m)
        for (int c = 1; c <= 3; ++c)
            marks.toggle(m, c);
    EXPECT_EQ(marks.markedCellCount(), 39);
    EXPECT_EQ(marks.markedMatchCount(), 13);
    EXPECT_EQ(marks.markedSigns(13), "1x2");
    expectInvariants(marks);
    marks.clear();
    EXPECT_EQ(marks.markedCellCount(), 0);
    EXPECT_FALSE(marks.cellMarked(39));
    expectInvariants(marks);
}

TEST(TotoMarks, RandomTogglesKeepTheInvariants) {
    TotoMarks marks;
    unsigned seed = 12345;
    for (int i = 0; i < 500; ++i) {
        // A fixed linear congruential step, so every run toggles the same cells.
        seed = seed * 1103515245u + 12345u;
        // Matches 0 and 14 and columns 0 and 4 lie outside the grid; toggling them must leave
        // every counter consistent with the cells.
        const int m = static_cast<int>((seed >> 8) % 15);  // 0 and 14 lie outside
        const int c = static_cast<int>((seed >> 20) % 5);
        marks.toggle(m, c);
        expectInvariants(marks);
    }
}

}  // namespace
}  // namespace toto
