/*
 * Tests the draw entry grid helpers, which form a load, check and save path. loadDrawGrid fills a
 * GridEditor from history lines and drawGridRows sizes it. checkDrawGrid finds the first bad row
 * and collects the good draws, drawRowRefusal builds the refusal message for a row, and
 * lotto5HistoryBytes turns the checked draws back into history bytes.
 */
#include "drawreplay/drawentry.h"

#include <gtest/gtest.h>

namespace drawreplay {
namespace {

TEST(DrawEntry, LoadPutsPlainNumbersIntoTheRows) {
    GridEditor g(GridKind::DrawEntry, kDrawEntryRows);
    // Row placement follows line order, not serials ("0009" lands in row 2). Leading zeros go,
    // missing numbers become "0", "xx" becomes "0", and the result is the first free row: 3 lines
    // give 4.
    const int firstFree = loadDrawGrid(g, {"0001 05 12 33 48 90", "0009 01 02", "0003 xx 07 08 09 10"});
    EXPECT_EQ(firstFree, 4);
    // A short history keeps the grid's default of 4999 rows.
    EXPECT_EQ(g.rows(), 4999);
    const std::vector<std::vector<std::string>> expected = {
        {"5", "12", "33", "48", "90"}, {"1", "2", "0", "0", "0"}, {"0", "7", "8", "9", "10"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(g.cell(r, c), expected[r - 1][c - 1]) << r << "," << c;
}

TEST(DrawEntry, TheGridHoldsAWholeLongHistoryWithAFreeRow) {
    // Traced: up to 4998 draws fit in 4999 rows with a free row left, and 4999 draws need 5000;
    // 6000 draws give 6001 rows.
    EXPECT_EQ(drawGridRows(0), 4999);
    EXPECT_EQ(drawGridRows(4998), 4999);
    EXPECT_EQ(drawGridRows(4999), 5000);
    const std::vector<std::string> lines(6000, "0001 01 02 03 04 05");
    GridEditor g(GridKind::DrawEntry, kDrawEntryRows);
    EXPECT_EQ(loadDrawGrid(g, lines), 6001);
    EXPECT_EQ(g.rows(), 6001);
    const DrawGridCheck check = checkDrawGrid(g);
    EXPECT_EQ(check.failedRow, 0);
    EXPECT_EQ(check.draws.size(), 6000u) << "no draw beyond row 4999 is dropped";
}

TEST(DrawEntry, RowsPastDraw9999KeepTheirNumbers) {
    // Rows 1 to 9999 hold 01 to 05, and the lines after them carry five-digit serials; their
    // numbers must land in columns 1 to 5 unshifted.
    std::vector<std::string> lines(9999, "0001 01 02 03 04 05");
    lines.push_back("10000 06 07 08 09 10");
    lines.push_back("10001 81 82 83 84 90");
    GridEditor g(GridKind::DrawEntry, kDrawEntryRows);
    EXPECT_EQ(loadDrawGrid(g, lines), 10002);
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(g.cell(9999, c), std::to_string(c)) << c;
        EXPECT_EQ(g.cell(10000, c), std::to_string(c + 5)) << c;
    }
    EXPECT_EQ(g.cell(10001, 1), "81");
    EXPECT_EQ(g.cell(10001, 5), "90");
}

TEST(DrawEntry, CheckReportsTheFirstBadRow) {
    struct Case {
        std::vector<std::vector<std::string>> rows;
        int failedRow;
        std::size_t draws;
    };
    const std::vector<std::string> good = {"01", "02", "03", "04", "05"};
    // The cases show the rules: numbers must strictly rise and lie in 1 to 90, "0" and an empty
    // cell fail, failedRow 0 means no bad row, checking stops at the first row whose first cell is
    // empty (so the "90 1 1 1 1" row after it is never checked), and an empty grid is valid with
    // no draws.
    for (const Case& c : {
             Case{{good, {"05", "04", "06", "07", "08"}}, 2, 0},  // descending
             Case{{good, good, {"0", "04", "06", "07", "08"}}, 3, 0},
             Case{{{"01", "02", "03", "04", "91"}}, 1, 0},
             Case{{good, {"01", "", "03", "04", "05"}}, 2, 0},  // an empty cell is 0
             Case{{{"01", "02", "03", "04", "04"}}, 1, 0},      // equal is not rising
             Case{{good, {"1", "2", "3", "4", "90"}}, 0, 2},
             Case{{good, {"", "", "", "", ""}, {"90", "1", "1", "1", "1"}}, 0, 1},  // ends at an empty first cell
             Case{{}, 0, 0},
         }) {
        GridEditor g(GridKind::DrawEntry, kDrawEntryRows);
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            for (std::size_t col = 0; col < c.rows[r].size(); ++col)
                g.setCell(static_cast<int>(r) + 1, static_cast<int>(col) + 1, c.rows[r][col]);
        const DrawGridCheck check = checkDrawGrid(g);
        EXPECT_EQ(check.failedRow, c.failedRow);
        EXPECT_EQ(check.draws.size(), c.draws);
    }
    // The row number follows a blank of its own whatever its width, which is why both texts show
    // two blanks after "a".
    for (const auto& [row, text] : {std::pair{2, "Hiba a  2 sorban !"}, std::pair{4999, "Hiba a  4999 sorban !"}}) {
        const suite::Said<Message> refused = drawRowRefusal(row);
        EXPECT_EQ(suite::messageText(kMessages[refused.id], refused.values), text);
    }
}

TEST(DrawEntry, UnchangedGridSavesTheDrawsInTheWritersForm) {
    GridEditor g(GridKind::DrawEntry, kDrawEntryRows);
    // The serials in the file do not survive: the save numbers draws by row, so "0007" is written
    // as 0001, "5" is padded to "05", and each line is quoted and ends in CR LF.
    loadDrawGrid(g, {"0007 5 12 33 48 90", "0002 01 02 03 04 05"});
    const DrawGridCheck check = checkDrawGrid(g);
    ASSERT_EQ(check.failedRow, 0);
    EXPECT_EQ(suite::lotto5HistoryBytes(check.draws), "\"0001 05 12 33 48 90\"\r\n\"0002 01 02 03 04 05\"\r\n");
}

}  // namespace
}  // namespace drawreplay
