/*
 * Tests wheel editor functions that work on a GridEditor: reading the row length and row count
 * boxes, loading wheel text rows into the grid with their refusals, the row checks of the two
 * saves and their refusal text, building the save lines, and filling rows with random five-number
 * picks. gridOf builds a fresh editor grid and fills it through setCell, with rows and columns
 * counted from 1. A scripted random source fixes the picks, so a fill can be checked number by
 * number.
 */
#include "drawreplay/wheeleditor.h"

#include <gtest/gtest.h>

#include "../support/scripted_random.h"

namespace drawreplay {
namespace {

// The input's rows and columns are 0-based; the grid's are 1-based.
GridEditor gridOf(const std::vector<std::vector<std::string>>& rows) {
    GridEditor g(GridKind::WheelEditor, kWheelEditorRows);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            g.setCell(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
    return g;
}

// A value out of range or unreadable falls back to 10 with reset set: the length refuses 12, while
// the count allows up to 999 but not 1000. For 2.5 and 3.5, the length rounds halves to the even
// value (2, 4), while the count keeps the whole part (3 for 3.5).
TEST(WheelEditor, BoxNumbersFallBackToTen) {
    struct Case {
        std::string_view text;
        BoxNumber length;
        BoxNumber count;
    };
    for (const Case& c : {
             Case{"5", {5, false}, {5, false}},
             Case{"12", {10, true}, {12, false}},
             Case{"0", {10, true}, {10, true}},
             Case{"", {10, true}, {10, true}},
             Case{"-4", {10, true}, {10, true}},
             Case{"2.5", {2, false}, {2, false}},  // length: halves to the even one
             Case{"3.5", {4, false}, {3, false}},  // count: the whole part
             Case{"999", {10, true}, {999, false}},
             Case{"1000", {10, true}, {10, true}},
             Case{"99999", {10, true}, {10, true}},
         }) {
        const BoxNumber l = wheelRowLength(c.text);
        EXPECT_EQ(l.value, c.length.value) << c.text;
        EXPECT_EQ(l.reset, c.length.reset) << c.text;
        const BoxNumber n = randomRowCount(c.text);
        EXPECT_EQ(n.value, c.count.value) << c.text;
        EXPECT_EQ(n.reset, c.count.reset) << c.text;
    }
}

// Row 2's "1 2 3" reads as 12 and 3, its blanks dropped. Row 4 keeps 04 and 05 before its 91, and
// the load stops there, reporting that row's text.
TEST(WheelEditor, LoadStopsAtANumberAbove90) {
    GridEditor g = gridOf({{"77"}, {"77"}, {"77"}, {"77"}});
    // A longer row before it is not reported: the load stopped.
    const WheelLoadResult r = loadWheelGrid(
        g, {"05 12 33 48 90", "1 2 3", "01 02 03 04 05 06 07 08 09 10 11", "04 05 91 92", "01 02 03 04 05"});
    EXPECT_TRUE(r.stopped);
    ASSERT_TRUE(r.refusal);
    EXPECT_EQ(*r.refusal, (suite::Said<Message>{Message::NumberAbove90, {"04 05 91 92"}}));
    EXPECT_EQ(g.cell(1, 1), "05");
    EXPECT_EQ(g.cell(1, 5), "90");
    EXPECT_EQ(g.cell(2, 1), "12");  // "1 2": blanks are ignored
    EXPECT_EQ(g.cell(4, 2), "05");
    EXPECT_EQ(g.cell(4, 3), "");
    EXPECT_EQ(g.cell(5, 1), "") << "the grid was emptied first";
}

// The box holds "45", typed into the edit cell before the load. Afterwards it shows what the load
// put there: 12 at (1,2) from "05 12", and nothing at (3,1), since "95" stopped the load at row 2.
TEST(WheelEditor, StoppedLoadLeavesTheBoxHoldingTheEditCell) {
    struct Case {
        Cell edit;
        std::string cell;  // the edit cell's text after the load
    };
    for (const Case& c : {Case{{1, 2}, "12"}, Case{{3, 1}, ""}}) {
        GridEditor g = gridOf({});
        g.start(c.edit.row);
        g.click(c.edit);
        for (char d : {'4', '5'})
            g.type(d);
        loadWheelGrid(g, {"05 12", "95"});
        EXPECT_EQ(g.edit(), c.edit) << "the edit cell is not moved";
        EXPECT_EQ(g.box(), c.cell);
        // Enter writes the cell's own value back, not the one typed before.
        g.enter();
        EXPECT_EQ(g.cell(c.edit.row, c.edit.col), c.cell);
    }
}

// 1200 rows make the grid grow to fit. Row 1 has 13 characters, so only four pairs are read. Row 2
// keeps ten of its twelve numbers and raises RowTooLong, while row 4, also too long, is not
// reported. "ab" reads as 00, and the load finishes, so stopped is false.
TEST(WheelEditor, LoadReadsWholeNumbersOnlyAndMakesRoomForEveryRow) {
    GridEditor g(GridKind::WheelEditor, kWheelEditorRows);
    std::vector<std::string> rows(1200, "01 02");
    rows[0] = "05 12 33 48 9";  // 13 characters: four numbers
    rows[1] = "01 02 03 04 05 06 07 08 09 10 11 12";
    rows[2] = "ab";
    rows[3] = "21 22 23 24 25 26 27 28 29 30 31";
    const WheelLoadResult r = loadWheelGrid(g, rows);
    EXPECT_FALSE(r.stopped);
    ASSERT_TRUE(r.refusal);
    EXPECT_EQ(*r.refusal, (suite::Said<Message>{Message::RowTooLong, {rows[1]}})) << "the first longer row only";
    EXPECT_EQ(g.cell(1, 4), "48");
    EXPECT_EQ(g.cell(1, 5), "");
    EXPECT_EQ(g.cell(2, 10), "10");
    EXPECT_EQ(g.cell(3, 1), "00");
    EXPECT_EQ(g.rows(), 1200);
    EXPECT_EQ(g.cell(1200, 2), "02");
}

// Each check returns the first failing row, or 0. Only Full refuses a single empty cell inside a
// row, while a gap of two passes both checks. A row starting empty ends the check, the range above
// 90 is not checked, and setNoCheck turns the Full check off.
TEST(WheelEditor, RowChecksOfTheTwoSaves) {
    struct Case {
        std::vector<std::vector<std::string>> rows;
        int full;
        int brief;
    };
    for (const Case& c : {
             Case{{{"5", "3"}}, 1, 1},
             Case{{{"01", "02", "", "04"}}, 1, 0},      // one empty cell inside the row
             Case{{{"01", "02", "", "", "05"}}, 0, 0},  // a gap of two passes
             Case{{{"01", "02"}, {"10", "20", "30"}, {"1", "1"}}, 3, 3},
             Case{{{"01", "02"}, {"", "99"}, {"9", "8"}}, 0, 0},  // row 2 ends the wheel
             Case{{{"01", "95"}}, 0, 0},                          // the range is not checked
             Case{{{"01", "02", "03", "04", "05", "06", "07", "08", "09", "09"}}, 1, 1},
         }) {
        GridEditor g = gridOf(c.rows);
        EXPECT_EQ(firstFailingRow(g, RowCheck::Full), c.full);
        EXPECT_EQ(firstFailingRow(g, RowCheck::Short), c.brief);
        g.setNoCheck(true);
        EXPECT_EQ(firstFailingRow(g, RowCheck::Full), 0);
    }
    // The refusal carries the row number unpadded.
    for (const auto& [row, text] : {std::pair{3, "Hiba a 3 sorban"}, std::pair{999, "Hiba a 999 sorban"}}) {
        const suite::Said<Message> refused = wheelRowRefusal(row);
        EXPECT_EQ(suite::messageText(kMessages[refused.id], refused.values), text);
    }
}

TEST(WheelEditor, SavedLinesHoldEachRowUpToItsFirstEmptyCell) {
    // Each number is written as two digits followed by a blank, up to the row's first empty cell.
    // A row starting empty ends the list, so the 8 on row 5 is not saved, and 95 is kept as it
    // stands.
    EXPECT_EQ(wheelSaveLines(gridOf({{"5", "12", "33", "48", "90"}, {"01", "02", "", "04"}, {"95"}, {"", "7"}, {"8"}})),
              (std::vector<std::string>{"05 12 33 48 90 ", "01 02 ", "95 "}));
    EXPECT_TRUE(wheelSaveLines(gridOf({})).empty());
}

TEST(WheelEditor, RandomRowsHoldFiveDifferentNumbersAscending) {
    // The second 40 is passed over, so row 1 takes the next number. Picks are sorted before
    // saving, and row 3, beyond the two rows filled, is emptied.
    GridEditor g = gridOf({{"77", "88"}, {"1"}, {"2"}});
    // Row 1 draws 40 twice; row 2 draws 90, 1, 45, 2, 3.
    auto random = testing_support::ScriptedRandom::numbers({40, 7, 40, 90, 12, 33, 90, 1, 45, 2, 3});
    randomFill(g, 2, random);
    EXPECT_EQ(wheelSaveLines(g), (std::vector<std::string>{"07 12 33 40 90 ", "01 02 03 45 90 "}));
    EXPECT_EQ(g.cell(1, 1), "7") << "written as plain numbers";
    EXPECT_EQ(g.cell(3, 1), "") << "the grid was emptied";

    suite::ClockRandom clock(7);
    // After a fill of every row from the clock source, each row must rise strictly within 1..90
    // and leave column 6 empty.
    randomFill(g, kWheelEditorRows, clock);
    for (int r = 1; r <= kWheelEditorRows; ++r) {
        int last = 0;
        for (int c = 1; c <= 5; ++c) {
            const int n = std::stoi(g.cell(r, c));
            EXPECT_GT(n, last);
            EXPECT_LE(n, 90);
            last = n;
        }
        EXPECT_EQ(g.cell(r, 6), "");
    }
}

}  // namespace
}  // namespace drawreplay
