#include "goaltoto/goalrow.h"

#include <gtest/gtest.h>

#include "goaltoto/columnstats.h"

namespace goaltoto {
namespace {

using Lines = std::vector<std::string>;

TEST(GoalRow, SignOfAColumnIsTheLeadingNumberOfItsTwoCharacters) {
    struct Case {
        const char* row;
        int k;
        int sign;
    };
    const Case cases[] = {
        {"01 03 02 01 01 01", 2, 3},
        {"01 03 02 01 01 01", 6, 1},
        {"01 03 02 01 01 12", 6, 12},
        {"01 03", 3, 0},     // past the end of a short row
        {"01 03 0", 3, 0},   // one character: "0"
        {"01    02", 2, 0},  // two blanks
        {"ab 02", 1, 0},     // letters
        {"1x 02", 1, 1},     // the leading number only
        {" 7 02", 1, 7},     // blanks ignored
        {"-3 02", 1, -3},
        {".5 02", 1, 0},                 // halves to even
        {"01 02 03 04 05 06 07", 6, 6},  // a seventh column is never read
        {"é1 02", 1, 0},                 // characters, not bytes
        {"é1 02", 2, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowSign(c.row, c.k), c.sign) << c.row << " column " << c.k;
    EXPECT_EQ(rowSigns("01 03 02"), (RowSigns{1, 3, 2, 0, 0, 0}));
}

TEST(GoalRow, FilledRowPadsRecordsToSixColumns) {
    const std::pair<const char*, const char*> cases[] = {
        {"02", "02 01 01 01 01 01"},
        {"", "01 01 01 01 01 01"},
        {"01 02", "01 02 01 01 01 01"},
        {"  03  ", "03 01 01 01 01 01"},
        {"01 03 02 01 01 01", "01 03 02 01 01 01"},
        {"01 02 03 04 05 06 07", "01 02 03 04 05 06 07"},  // more columns stay whole
        {"01 02 03 04 05 06 ", "01 02 03 04 05 06"},
    };
    for (const auto& [record, row] : cases)
        EXPECT_EQ(filledRow(record), row) << record;
}

TEST(GoalRow, WithSignReplacesOnlyItsTwoCharacters) {
    EXPECT_EQ(withSign("04 02 01", 1, "05"), "05 02 01");
    EXPECT_EQ(withSign("01 02 01 01 01 01 tail", 6, "03"), "01 02 01 01 01 03 tail");
    EXPECT_EQ(withSign("é1 02 03", 2, "07"), "é1 07 03");
    EXPECT_EQ(signOf(3), "03");
    EXPECT_EQ(signOf(12), "12");
}

TEST(ColumnStats, RangesAndValueListsOfTheWheel) {
    const ColumnStats stats = columnStats({"01 01 01 01 01 01", "02 01 00 01 21 01", "04 02 ab 01 01 01", "01 01"});
    // Column 1 holds 1, 2, 4 (and 1): the list stops at the gap, the range
    // says 4.
    EXPECT_EQ(stats.maxima, (std::array<double, 6>{4, 2, 1, 1, 21, 1}));
    EXPECT_EQ(stats.values[0], (Lines{" 1 2", " 2 1"}));
    EXPECT_EQ(stats.values[1], (Lines{" 1 3", " 2 1"}));
    // 00, letters and the missing column of the short row count as 0: never
    // listed.
    EXPECT_EQ(stats.values[2], (Lines{" 1 1"}));
    // 21 raises the range but is not listed.
    EXPECT_EQ(stats.values[4], (Lines{" 1 2"}));
    EXPECT_EQ(stats.values[5], (Lines{" 1 3"}));
}

// The range is the largest sign value as read; the value lists count the
// value taken to the nearest whole number, halves to even.
TEST(ColumnStats, RangeIsTheLargestValueAsReadNotAsCounted) {
    struct Case {
        Lines rows;
        double max;
        Lines listed;
    };
    const Case cases[] = {
        {{".5"}, 0.5, {}},                    // counts as 0: never listed
        {{"1.", ".5"}, 1, {" 1 1"}},          // "1." reads 1
        {{"2.", "1 "}, 2, {" 1 1", " 2 1"}},  //
        {{"-5", "00"}, 0, {}},                // nothing below 0 raises the range
    };
    for (const Case& c : cases) {
        const ColumnStats stats = columnStats(c.rows);
        EXPECT_DOUBLE_EQ(stats.maxima[0], c.max) << c.rows[0];
        EXPECT_EQ(stats.values[0], c.listed) << c.rows[0];
    }
}

TEST(ColumnStats, EmptyWheelAndTwoDigitItems) {
    const ColumnStats empty = columnStats({});
    EXPECT_EQ(empty.maxima, (std::array<double, 6>{}));
    for (const Lines& l : empty.values)
        EXPECT_TRUE(l.empty());

    Lines rows;
    for (int v = 1; v <= 10; ++v)
        for (int n = 0; n < (v == 1 ? 12 : 3); ++n)
            rows.push_back(signOf(v) + " 01 01 01 01 01");
    const ColumnStats stats = columnStats(rows);
    ASSERT_EQ(stats.values[0].size(), 10u);
    EXPECT_EQ(stats.values[0][0], " 1 12");
    EXPECT_EQ(stats.values[0][9], " 10 3");
    EXPECT_EQ(stats.values[1], (Lines{" 1 39"}));
    for (std::size_t j = 0; j < stats.values[0].size(); ++j)
        EXPECT_EQ(itemValue(stats.values[0][j]), static_cast<int>(j) + 1);
}

}  // namespace
}  // namespace goaltoto
