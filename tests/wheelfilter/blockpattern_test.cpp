/*
 * Tests the helpers that turn numbers into 18-digit block patterns, where each digit counts the
 * numbers that fall in one block of five across 1..90. Wheel rows and draw lines are parsed into
 * numbers and then into patterns. patternStats groups a draw history by pattern into two lists
 * sorted as text, and shareText gives the share as a percentage. The file tests write the count
 * list to elista55.txt in a temporary folder, read it back whatever its letter case, and turn each
 * reopened line around so that the pattern comes first.
 */
#include "wheelfilter/blockpattern.h"

#include <gtest/gtest.h>

#include "../common/core/temp_folder.h"

namespace wheelfilter {
namespace {

// Each digit covers the block 5k-4..5k. For kA, 05 falls in block 1, 12 in block 3, 33 in block 7,
// 48 in block 10 and 90 in block 18. For kB, 03, 14, 27, 61 and 90 set blocks 1, 3, 6, 13 and 18.
const std::string kA = "101000100100000001";  // 05 12 33 48 90
const std::string kB = "101001000000100001";  // 03 14 27 61 90

TEST(BlockPatternTest, CountsTheNumbersOfEachBlockOfFive) {
    struct Case {
        std::vector<int> numbers;
        const char* pattern;
    };
    // The block-edges case pins the boundaries: 5 and 6 land in blocks 1 and 2, 45 in block 9, and
    // 85 and 86 in blocks 17 and 18.
    for (const Case& c : {
             Case{{5, 12, 33, 48, 90}, "101000100100000001"},
             Case{{1, 2, 3, 4, 5}, "500000000000000000"},
             Case{{86, 87, 88, 89, 90}, "000000000000000005"},
             Case{{5, 6, 85, 86, 45}, "110000001000000011"},  // block edges
             Case{{0, 91, -3, 1, 90}, "100000000000000001"},  // outside 1..90: no block
             Case{{}, "000000000000000000"},
         })
        EXPECT_EQ(blockPattern(c.numbers), c.pattern);
}

TEST(BlockPatternTest, ReadsTheNumbersOfRowsAndDrawLines) {
    struct Case {
        const char* row;
        std::array<int, 5> numbers;
    };
    // A row is read as five two-character fields at offsets 0, 3, 6, 9 and 12. Each field takes
    // the value of its numeric prefix, rounded half to even, so ".5" reads as 0.5 and becomes 0,
    // and "9e" becomes 9. A field with no number, or one beyond the row's end, reads as 0.
    for (const Case& c : {
             Case{"01 02 03 04 05", {1, 2, 3, 4, 5}},
             Case{"01 02 03 04 xx", {1, 2, 3, 4, 0}},
             Case{" 1 2  3 4 5 6 ", {1, 2, 3, 5, 6}},     // two characters per number, blanks ignored
             Case{"+5 5. .5 -1 9e", {5, 5, 0, -1, 9}},    // numeric value, halves to even
             Case{"őt 12 áé 48 90", {0, 12, 0, 48, 90}},  // columns count characters
             Case{"01 02", {1, 2, 0, 0, 0}},
         })
        EXPECT_EQ(wheelRowNumbers(c.row), c.numbers) << c.row;
    EXPECT_EQ(wheelRowPattern("05 12 33 48 90"), kA);
    // "xx" reads as 0, which lies outside every block, so only four numbers are counted and block
    // 1 shows 4.
    EXPECT_EQ(wheelRowPattern("01 02 03 04 xx"), "400000000000000000");

    // The leading draw number is skipped and only the next five fields count. In the kB line the
    // sixth number, 77, would fall in block 16, yet that digit stays 0.
    EXPECT_EQ(drawLinePattern("0001 05 12 33 48 90"), kA);
    EXPECT_EQ(drawLinePattern("0002 03 14 27 61 90 77"), kB);
    EXPECT_EQ(drawLinePattern(""), "000000000000000000");
}

// Builds a history of n copies of one draw line.
std::vector<std::string> repeat(const std::string& line, int n) { return std::vector<std::string>(n, line); }

// Concatenates the parts in the order given, so the draw order of a history is kept.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Count lines read "count", three blanks, pattern, with no padding. Pattern lines read pattern,
// two blanks, then the count right-aligned in two characters, so 2 shows as " 2" and 100 stays
// "100". Both lists are sorted as plain strings.
TEST(PatternStatsTest, GroupsEqualPatternsAndOrdersBothListsAsText) {
    const std::string a = "0001 05 12 33 48 90";
    const std::string b = "0002 03 14 27 61 90";
    // Its pattern begins with 5 while kA and kB begin with 1, so in text order it comes after
    // both.
    const std::string z = "0003 01 02 03 04 05";  // 500000000000000000 sorts last
    const std::string zero = "0000 00 00 00 00 00";
    struct Case {
        std::vector<std::string> history;
        std::vector<std::string> countLines;
        std::vector<std::string> patternLines;
    };
    for (const Case& c : {
             Case{{a, b, a}, {"1   " + kB, "2   " + kA}, {kA + "   2", kB + "   1"}},
             Case{{a}, {"1   " + kA}, {kA + "   1"}},
             // the last group in pattern order keeps its full count
             Case{{z, a, z, z}, {"1   " + kA, "3   500000000000000000"}, {kA + "   1", "500000000000000000   3"}},
             // counts sort as text: 1, 10, 2
             Case{joined({repeat(a, 10), repeat(b, 2), {z}}),
                  {"1   500000000000000000", "10   " + kA, "2   " + kB},
                  {kA + "  10", kB + "   2", "500000000000000000   1"}},
             // three digits stay whole
             Case{repeat(b, 100), {"100   " + kB}, {kB + "  100"}},
             Case{{"", zero}, {"2   000000000000000000"}, {"000000000000000000   2"}},
             Case{{}, {}, {}},
         }) {
        const PatternStats stats = patternStats(c.history);
        EXPECT_EQ(stats.lists.countLines, c.countLines);
        EXPECT_EQ(stats.lists.patternLines, c.patternLines);
        // Every history line counts as a draw, including the empty one.
        EXPECT_EQ(stats.draws, static_cast<long long>(c.history.size()));
    }
}

TEST(PatternStatsTest, ShareOfDistinctPatterns) {
    // The first argument over the second, as a percentage with two decimals and the whole part
    // zero-padded to two digits: 1 of 300 gives 0.333…, shown as 00.33 %.
    EXPECT_EQ(shareText(2, 3), "66.67 %");
    EXPECT_EQ(shareText(1, 1), "100.00 %");
    EXPECT_EQ(shareText(1, 300), "00.33 %");
    EXPECT_EQ(shareText(0, 0), "");  // no draw: no share
}

// Reopened lines always put three blanks between the pattern and the count, whatever the count's
// width. They differ from patternStats' two-wide column once the count has two digits.
TEST(PatternFileTest, ReopenedLinesPutThePatternFirst) {
    struct Case {
        const char* fileLine;
        const char* patternLine;
    };
    for (const Case& c : {
             Case{"12   101000100100000001", "101000100100000001   12"},
             Case{"1   101000100100000001", "101000100100000001   1"},
             Case{"100   101000100100000001", "101000100100000001   100"},
             Case{"1234   101000100100000001", "101000100100000001   1234"},
             Case{"abcdef", "abcdef   abc"},  // too short for a pattern
             Case{"", "   "},
         })
        EXPECT_EQ(reopenedPatternLine(c.fileLine), c.patternLine) << c.fileLine;
}

// The fixture gives a fresh temporary folder (dir_) and helpers to put, list and read the files in
// it.
class PatternFileFolder : public suite::test::TempFolder {};

TEST_F(PatternFileFolder, WritesTheCountLinesAndReadsThemBack) {
    const PatternStats stats = patternStats({"0001 05 12 33 48 90", "0002 03 14 27 61 90", "0003 05 12 33 48 90"});
    std::filesystem::path written;
    ASSERT_TRUE(writePatternFile(dir_, stats.lists.countLines, &written));
    EXPECT_EQ(written, path("elista55.txt"));
    // Lines end in CR LF, and the file takes its fixed name in the chosen folder.
    EXPECT_EQ(bytesOf(written), "1   " + kB + "\r\n2   " + kA + "\r\n");

    const PatternLists reopened = reopenPatternLists(*readPatternFile(dir_));
    EXPECT_EQ(reopened.countLines, stats.lists.countLines);
    // With one-digit counts, the reopened pattern lines match what patternStats builds.
    EXPECT_EQ(reopened.patternLines, (std::vector<std::string>{kA + "   2", kB + "   1"}));
}

// An existing upper-case file is both read and overwritten under its own name, so the folder still
// holds only that one entry.
TEST_F(PatternFileFolder, FindsTheFileWhateverItsLetterCase) {
    EXPECT_FALSE(readPatternFile(dir_));
    put("ELISTA55.TXT", "3   " + kA + "\n");
    EXPECT_EQ(*readPatternFile(dir_), std::vector<std::string>{"3   " + kA});
    ASSERT_TRUE(writePatternFile(dir_, {"1   " + kB}));
    EXPECT_EQ(entries(), std::vector<std::string>{"ELISTA55.TXT"});
    EXPECT_EQ(*readPatternFile(dir_), std::vector<std::string>{"1   " + kB});
}

}  // namespace
}  // namespace wheelfilter
