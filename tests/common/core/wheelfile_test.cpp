/*
 * Checks reading and writing wheel files and the fixed-width field reading of their rows. Rows
 * hold numbers in three-character fields. rowSize gives the field count, and rowNumber and
 * rowNumbers read the fields. File tests write bytes into a temporary folder, then read them back
 * through readWheelFile or compare what writeWheelFile produced.
 */
#include "common/core/wheelfile.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "temp_folder.h"

namespace suite {
namespace {
using Strings = std::vector<std::string>;

// The cases follow round((length+1)/3): 14 characters give 15/3 = 5, 16 give 17/3 ≈ 5.67, which
// rounds to 6, and 4 give 5/3 ≈ 1.67, which rounds to 2.
TEST(RowSize, IsTheNearestWholeToLengthPlusOneThirds) {
    const struct {
        std::size_t length;
        int size;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {8, 3}, {14, 5}, {15, 5}, {16, 6}, {17, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(rowSize(std::string(c.length, '1')), c.size) << c.length;

    std::string accented;
    for (int i = 0; i < 14; ++i)
        accented += "ő";
    EXPECT_EQ(rowSize(accented), 5);  // characters, not bytes
    EXPECT_EQ(rowSize("01 02 03 04 05"), 5);
}

// Field j covers three characters. A field past either end of the row reads 0, non-numeric text
// reads 0, and "7.9" reads 7.
TEST(RowNumber, ReadsThreeCharactersPerNumber) {
    const struct {
        const char* row;
        int j;
        int number;
    } cases[] = {
        {"01 02 03", 1, 1},  {"01 02 03", 2, 2}, {"01 02 03", 3, 3},       {"01 02 03", 4, 0}, {"01 91 95", 2, 91},
        {"01 91 95", 3, 95}, {"01 02 03", 0, 0}, {"01 02 03", -1, 0},      {" 5 ", 1, 5},      {"ab 12", 1, 0},
        {"ab 12", 2, 12},    {"1E9", 1, 999},    {"-99", 1, -99},          {"-1E9", 1, -1},    {"7.9", 1, 7},
        {"", 1, 0},          {"őő 02", 2, 2},    {"01 02 03", INT_MAX, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowNumber(c.row, c.j), c.number) << c.row << " #" << c.j;
}

TEST(RowNumbers, AgreesWithRowNumberOnEveryField) {
    // rowNumbers is the batch form: one entry per field from 1 to rowSize, each equal to reading
    // that field alone.
    for (const char* row : {"01 02 03", " 5 ", "ab 12", "01 91 95 ", "őő 02 x", "", "1E9-1E9"}) {
        std::vector<int> byField;
        for (int j = 1; j <= rowSize(row); ++j)
            byField.push_back(rowNumber(row, j));
        EXPECT_EQ(rowNumbers(row), byField) << row;
    }
}

using WheelFile = test::TempFolder;

TEST_F(WheelFile, ReadsRowsByTheFieldReading) {
    // Rows end in CRLF. Quotes and spaces around a row are stripped before it is kept.
    put("w.txt", "01 02 03\r\n\"04 05 06\"\r\n 07 08 09 \r\n01 91 95");
    const auto rows = readWheelFile(path("w.txt"));
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(*rows, (Strings{"01 02 03", "04 05 06", "07 08 09", "01 91 95"}));
    const std::string& last = rows->back();
    EXPECT_EQ(rowSize(last), 3);
    EXPECT_EQ(rowNumber(last, 1), 1);
    EXPECT_EQ(rowNumber(last, 2), 91);
    EXPECT_EQ(rowNumber(last, 3), 95);
}

TEST_F(WheelFile, OddFilesDoNotBreakTheReader) {
    put("empty.txt", "");
    // Stray quotes, lone CRs, and control and high bytes must still yield rows free of line breaks
    // whose fields read within -99 to 999.
    put("garbage.txt", "\"\"\",,,\r\r\n\x01\x02\"xx\xF5\xFF");
    put("binary.bin", allBytes());
    EXPECT_EQ(readWheelFile(path("empty.txt")), Strings{});
    // A missing file yields no value, while an empty file yields an empty list of rows.
    EXPECT_FALSE(readWheelFile(path("missing.txt")).has_value());
    for (const char* name : {"garbage.txt", "binary.bin"}) {
        const auto rows = readWheelFile(path(name));
        ASSERT_TRUE(rows.has_value()) << name;
        EXPECT_FALSE(rows->empty()) << name;
        for (const auto& row : *rows) {
            EXPECT_EQ(row.find_first_of("\r\n"), std::string::npos) << name;
            for (int j = 1; j <= rowSize(row); ++j) {
                const int n = rowNumber(row, j);
                EXPECT_TRUE(n >= -99 && n <= 999) << name;
            }
        }
    }
}

TEST_F(WheelFile, WritesRowsExactly) {
    ASSERT_TRUE(writeWheelFile(path("w.txt"), {"01 02 03", " 04 05 06 ", "Ősz"}));
    // Each row is written as given, spaces included, and followed by CRLF, with the accented
    // letter as a single byte. Reading back trims the spaces.
    EXPECT_EQ(bytesOf(path("w.txt")), "01 02 03\r\n 04 05 06 \r\n\xD5sz\r\n");
    EXPECT_EQ(readWheelFile(path("w.txt")), (Strings{"01 02 03", "04 05 06", "Ősz"}));
    // Writing into a folder that does not exist reports failure instead of creating it.
    EXPECT_FALSE(writeWheelFile(path("missing/w.txt"), {"01"}));
}

TEST_F(WheelFile, ALargeWheelRoundTrips) {
    Strings rows;
    for (int i = 0; i < 30000; ++i) {
        std::string row;
        for (int k = 0; k < 5; ++k) {
            // Numbers cycle through 1 to 90, padded to two digits, five per row, so the round trip
            // covers 30000 rows in the usual format.
            const int n = (i * 7 + k * 13) % 90 + 1;
            row += (n < 10 ? "0" : "") + std::to_string(n) + (k < 4 ? " " : "");
        }
        rows.push_back(row);
    }
    ASSERT_TRUE(writeWheelFile(path("big.txt"), rows));
    EXPECT_EQ(readWheelFile(path("big.txt")), rows);
}

}  // namespace
}  // namespace suite
