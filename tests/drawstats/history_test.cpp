/*
 * Tests the history reader and the line parsers. readHistory looks up a file in a folder by name
 * and gives an empty optional when no file matches. historyLines splits text into lines and drops
 * the quotes around a quoted line. lineSerial, lineNumbers, luxorLineCount and drawNumbers read
 * the four-digit serial and the three-character number fields of one line. The folder tests write
 * real files into a per-test temporary directory that SetUp creates and TearDown removes.
 */
#include "drawstats/history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fixtures.h"

namespace drawstats {
namespace {

namespace fs = std::filesystem;

class HistoryFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // Joining gtest's random seed and the test name gives each test its own folder, so tests
        // never read each other's files.
        dir = fs::temp_directory_path() /
              ("drawstats_history_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    // remove_all deletes the folder and every file a test wrote into it.
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& name, const std::string& bytes) {
        // Binary mode keeps the "\r\n" endings byte for byte, so the reader has to strip them
        // itself.
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    fs::path dir;
};

TEST_F(HistoryFolder, NamesMatchRegardlessOfCaseAndAMissingFileHasNoLines) {
    write("KENO.TXT", "0001 01 02\r\n0002 03 04\r\n");
    // The file is written as KENO.TXT and asked for as keno.txt, so the name match must ignore
    // case.
    const auto lines = readHistory(dir, "keno.txt");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (HistoryLines{"0001 01 02", "0002 03 04"}));
    EXPECT_FALSE(readHistory(dir, "lotto7.txt"));
}

TEST_F(HistoryFolder, AnEmptyFileIsOneEmptyLine) {
    // No bytes, one blank line, and blank lines with spaces all read as a single empty line.
    for (const char* bytes : {"", "\r\n", "\r\n\r\n  \r\n"}) {
        write("lotto6.txt", bytes);
        const auto lines = readHistory(dir, "lotto6.txt");
        ASSERT_TRUE(lines);
        EXPECT_EQ(*lines, HistoryLines{""}) << '"' << bytes << '"';
        // On an empty line each of the six fields reads 0 and the serial is empty.
        EXPECT_EQ(lineNumbers(lines->front(), 6), std::vector<int>(6, 0));
        EXPECT_EQ(lineSerial(lines->front()), "");
    }
}

TEST(History, QuotedAndBareLinesReadAlike) {
    // Only the first line is quoted; once the quotes are stripped the two lines compare equal.
    const HistoryLines lines = historyLines("\"0007 05 12 33 48 90\"\r\n0007 05 12 33 48 90\r\n");
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_EQ(lineSerial(lines[0]), "0007");
    EXPECT_EQ(lineNumbers(lines[0], 5), (std::vector<int>{5, 12, 33, 48, 90}));
}

TEST(History, FieldsPastTheEndOrWithoutDigitsReadZero) {
    // "0001 04 09" has two fields, so fields three and four lie past the end. In "0001 04  x 07"
    // the field "  x" has no digit. Both cases read 0, while "  4" reads 4.
    EXPECT_EQ(lineNumbers("0001 04 09", 4), (std::vector<int>{4, 9, 0, 0}));
    EXPECT_EQ(lineNumbers("0001 04  x 07", 3), (std::vector<int>{4, 0, 7}));
    EXPECT_EQ(lineNumbers("0001  4", 1), (std::vector<int>{4}));
}

TEST(History, LuxorCountComesFromTheLineLength) {
    struct Case {
        std::string line;
        int count;
    };
    // Every case fits (length − 4) / 3 truncated toward zero: 15 characters give 3, 9 give 1, and
    // the empty line gives −1. A trailing partial field never counts.
    const Case cases[] = {
        {"", -1},         {"0001", 0},          {"0001 03", 1},         {"0001 03 ", 1},
        {"0001 03  ", 1}, {"0001 03 15 22", 3}, {"0001 03 15 22  ", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(luxorLineCount(c.line), c.count) << '"' << c.line << '"';
    // A count of 0 takes the count from the line's length, and "0001" has no fields.
    EXPECT_TRUE(drawNumbers("0001", 0, 75).empty());
}

TEST(History, ALuxorLineOfSixtyNumbersKeepsWhatTheCapAllows) {
    std::vector<int> sixty;
    for (int i = 1; i <= 60; ++i)
        sixty.push_back(i);
    const std::string line = test::drawLine(1, sixty);
    // With count 0 the length yields all sixty fields; the cap of 75 keeps them all, and the cap
    // of 50 keeps the first 50.
    EXPECT_EQ(drawNumbers(line, 0, 75), sixty);
    EXPECT_EQ(drawNumbers(line, 0, 50), std::vector<int>(sixty.begin(), sixty.begin() + 50));
    // A fixed count reads that many fields whatever the length.
    EXPECT_EQ(drawNumbers("0001 01 02", 3, 3), (std::vector<int>{1, 2, 0}));
}

}  // namespace
}  // namespace drawstats
