/*
 * Tests markFromWheel, which rebuilds the marked numbers of a GroupWheelState from rows of wheel
 * text. Each in-range two-digit field marks its number, and marks from before the load are
 * dropped. The row size is the field count of the last row, and group memberships and group limits
 * are left as they were.
 */
#include "wheelgen/marking.h"

#include <gtest/gtest.h>

namespace wheelgen {
namespace {

// Lists the marked numbers in ascending order, so a test can compare the whole marking with one
// vector.
std::vector<int> markedNumbers(const MarkingState& m) {
    std::vector<int> out;
    for (int n = 1; n <= kMaxNumber; ++n)
        if (m.marked[n])
            out.push_back(n);
    return out;
}

TEST(MarkFromWheel, MarksTheRowsNumbersAndTakesTheLastRowSize) {
    GroupWheelState s;
    s.marking.marked[44] = 1;  // a mark from before the load goes
    s.marking.member[3][44] = 1;
    s.marking.groupMin[3] = 2;
    // Fields 91, 95 and 00 mark nothing, yet they still count as fields, so the last row gives
    // rowSize 4. Number 44 is unmarked because the load replaces earlier marks.
    markFromWheel(s, {"01 02 03", "01 02 03 04 05 ", "07 91 95 00"});
    EXPECT_EQ(markedNumbers(s.marking), (std::vector<int>{1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(s.marking.markedCount, 6);
    EXPECT_EQ(s.rowSize, 4);
    // Groups and their limits are not the load's business.
    EXPECT_EQ(s.marking.member[3][44], 1);
    EXPECT_EQ(s.marking.groupMin[3], 2);
}

TEST(MarkFromWheel, NoRowsClearsTheMarksButKeepsTheRowSize) {
    GroupWheelState s;
    s.rowSize = 6;
    s.marking.marked[5] = 1;
    s.marking.markedCount = 1;
    markFromWheel(s, {});
    EXPECT_TRUE(markedNumbers(s.marking).empty());
    EXPECT_EQ(s.marking.markedCount, 0);
    EXPECT_EQ(s.rowSize, 6);
}

TEST(MarkFromWheel, AHugeLineNeitherOverflowsNorCrawls) {
    GroupWheelState s;
    std::string line;
    for (int i = 0; i < 200000; ++i)
        line += (i % 90 < 9 ? "0" : "") + std::to_string(i % 90 + 1) + " ";
    markFromWheel(s, {line});
    EXPECT_EQ(s.rowSize, 200000);
    EXPECT_EQ(s.marking.markedCount, 90);
}

}  // namespace
}  // namespace wheelgen
