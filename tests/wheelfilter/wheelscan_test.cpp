/*
 * Tests scanWheel, which reads a wheel file into trimmed rows and counts every row. It also
 * reports the number of figures in the last row, how many distinct numbers in 1..90 occur, and the
 * highest of them. A file that cannot be opened yields no result at all, while an empty file
 * yields an empty scan.
 */
#include "wheelfilter/wheelscan.h"

#include <gtest/gtest.h>

#include "../common/core/temp_folder.h"

namespace wheelfilter {
namespace {

class WheelScanTest : public suite::test::TempFolder {};

TEST_F(WheelScanTest, TakesRowsFiguresAndTheLastRowsSize) {
    struct Case {
        const char* bytes;
        std::vector<std::string> rows;
        std::optional<int> rowSize;
        int numberCount, highest;
    };
    // numberCount counts distinct numbers in 1..90: the first case has ten, the third has six with
    // 85 highest, and the fourth counts only 01, while its rowSize still counts all four figures.
    for (const Case& c : {
             Case{"01 02 03 04 05\r\n10 20 30 40 50\r\n", {"01 02 03 04 05", "10 20 30 40 50"}, 5, 10, 50},
             Case{" 01 02 03 04 05 \r\n", {"01 02 03 04 05"}, 5, 5, 5},  // trailing blank kept: 15 chars
             Case{"\"01 02 03 04 05\"\r\n01 02 03 04 05 85\r\n", {"01 02 03 04 05", "01 02 03 04 05 85"}, 6, 6, 85},
             Case{"01 99 00 -5\n", {"01 99 00 -5"}, 4, 1, 1},  // out of 1..90: not counted
             Case{"", {}, std::nullopt, 0, 0},
         }) {
        put("w.txt", c.bytes);
        const std::optional<WheelScan> scan = scanWheel(path("w.txt"));
        ASSERT_TRUE(scan) << c.bytes;
        EXPECT_EQ(scan->rows, c.rows) << c.bytes;
        EXPECT_EQ(scan->rowCount, static_cast<long long>(c.rows.size()));
        EXPECT_EQ(scan->rowSize, c.rowSize) << c.bytes;
        EXPECT_EQ(scan->numberCount, c.numberCount) << c.bytes;
        EXPECT_EQ(scan->highest, c.highest) << c.bytes;
    }
    EXPECT_FALSE(scanWheel(path("missing.txt")));
}

TEST_F(WheelScanTest, ListsTheFirstRowsAndCountsThemAll) {
    std::string wheel;
    // 40000 rows, well past the list capacity, with the only different row last.
    for (int i = 0; i < 40000; ++i)
        wheel += i == 39999 ? "88 89 90\r\n" : "01 02 03\r\n";
    put("big.txt", wheel);
    const WheelScan scan = *scanWheel(path("big.txt"));
    // Only the first kListCapacity rows are kept as text, but rowCount, highest and numberCount
    // cover every row, so 88, 89 and 90 raise the count from 3 to 6.
    EXPECT_EQ(scan.rows.size(), static_cast<std::size_t>(suite::kListCapacity));
    EXPECT_EQ(scan.rowCount, 40000);
    EXPECT_EQ(scan.highest, 90);  // a row past the list still counts
    EXPECT_EQ(scan.numberCount, 6);
}

}  // namespace
}  // namespace wheelfilter
