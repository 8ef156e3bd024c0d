#include "wheelgen/markingfile.h"

#include <gtest/gtest.h>

namespace wheelgen {
namespace {

// 1 in group 1, 5 in group 3, 2 marked without a group (a wheel load), 90
// with the flag 2 that a click after a wheel load can leave.
MarkingState sampleMarking() {
    MarkingState m;
    m.marked[1] = m.member[1][1] = 1;
    m.marked[5] = m.member[3][5] = 1;
    m.marked[2] = 1;
    m.marked[90] = 1;
    m.member[10][90] = 2;
    return m;
}

MarkingBoxes sampleBoxes() {
    MarkingBoxes b;
    b.text1[0] = 1;  // MIN of group 1
    b.text2[0] = 4;  // MAX of group 1
    b.size[0] = 2;
    b.text1[1] = 123;  // more than two digits
    b.text2[1] = -5;   // negative
    b.text1[2] = 2.5;  // not whole
    b.text2[10] = 7;   // Tapad. of group 10
    b.text1[19] = 3;   // Azon of group 1
    b.size[9] = 12;
    return b;
}

// The eleven flag lines of number n start at file line 2 + 11 (n - 1).
std::vector<std::string> flagLines(const std::vector<std::string>& lines, int n) {
    const auto first = lines.begin() + 1 + 11 * (n - 1);
    return {first, first + 11};
}

TEST(MarkingFileWriter, WritesMarkerFlagsAndLimitsInTheDesignedOrder) {
    const std::vector<std::string> lines = markingFileLines(sampleMarking(), sampleBoxes());
    ASSERT_EQ(lines.size(), 1041u);
    EXPECT_EQ(lines[0], "groupwheel");
    EXPECT_EQ(lines[1], "0101");
    EXPECT_EQ(flagLines(lines, 5), (std::vector<std::string>{"0501", "0500", "0500", "0501", "0500", "0500", "0500",
                                                             "0500", "0500", "0500", "0500"}));
    EXPECT_EQ(flagLines(lines, 2), (std::vector<std::string>{"0201", "0200", "0200", "0200", "0200", "0200", "0200",
                                                             "0200", "0200", "0200", "0200"}));
    EXPECT_EQ(flagLines(lines, 90).back(), "9002");
    EXPECT_EQ(flagLines(lines, 3).front(), "0300");

    // File line number (from 1) and its text.
    const std::vector<std::pair<int, std::string>> limits{
        {992, "0001"},  {993, "0004"},  {994, "0002"},   // group 1: MIN, MAX, size
        {995, "01123"}, {996, "01-05"}, {997, "0100"},   // group 2
        {998, "0203"},                                   // 2.5 rounds away from zero
        {1019, "0900"}, {1020, "0900"}, {1021, "0912"},  // group 10
        {1022, "1000"}, {1023, "1007"},                  // Azon, Tapad. of group 10
        {1040, "1903"}, {1041, "1900"},                  // Azon, Tapad. of group 1
    };
    for (const auto& [number, text] : limits)
        EXPECT_EQ(lines[number - 1], text) << "line " << number;
}

TEST(MarkingFileReader, ReadsBackWhatTheWriterWrote) {
    const std::optional<MarkingRestore> plan = readMarkingFile(markingFileLines(sampleMarking(), sampleBoxes()));
    ASSERT_TRUE(plan);
    // Neither the number without a group nor the flag 2 comes back as a mark.
    EXPECT_EQ(plan->clicks, (std::vector<MarkingClick>{{1, 1}, {5, 3}}));

    std::array<int, kLimitBoxes> text1{}, text2{};
    std::array<int, kGroups> size{};
    text1[0] = 1, text2[0] = 4, size[0] = 2;
    text1[1] = 23;  // the last two digits of 123
    text2[1] = 0;   // a negative value comes back as an empty box
    text1[2] = 3;
    text2[10] = 7, text1[19] = 3, size[9] = 12;
    for (int k = 0; k < kLimitBoxes; ++k) {
        EXPECT_EQ(plan->text1[k], text1[k]) << "Text1 " << k;
        EXPECT_EQ(plan->text2[k], text2[k]) << "Text2 " << k;
    }
    for (int k = 0; k < kGroups; ++k)
        EXPECT_EQ(plan->size[k], size[k]) << "Label4 " << k;
}

TEST(MarkingFileReader, TakesTheLastDigitsOfEachLineAndComparesNoPrefix) {
    const std::vector<std::string> blank = markingFileLines(MarkingState{}, MarkingBoxes{});
    constexpr int kGroup1OfNumber1 = 2;  // index of the line
    constexpr int kFirstMinBox = 991;

    const std::vector<std::pair<std::string, bool>> flags{
        {"0101", true}, {"0100", false}, {"0111", true}, {"0102", false}, {"9901", true},
        {"1", true},    {"01-1", false}, {"", false},    {"zz", false},
    };
    for (const auto& [line, marks] : flags) {
        std::vector<std::string> lines = blank;
        lines[kGroup1OfNumber1] = line;
        const auto plan = readMarkingFile(lines);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->clicks.size(), marks ? 1u : 0u) << line;
    }

    const std::vector<std::pair<std::string, int>> values{
        {"00123", 23}, {"0000", 0}, {"0042", 42}, {"0042.6", 43}, {"00-05", 0},
        {"10-05", 0},  {"7", 7},    {"", 0},      {"abc", 0},     {"001e400", 0},
    };
    for (const auto& [line, value] : values) {
        std::vector<std::string> lines = blank;
        lines[kFirstMinBox] = line;
        const auto plan = readMarkingFile(lines);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->text1[0], value) << line;
    }
}

TEST(MarkingFileReader, AcceptsOnlyTheMarkerAsTheFirstField) {
    const std::vector<std::pair<std::string, bool>> firstLines{
        {"groupwheel", true},      {"  groupwheel", true},     {"\"groupwheel\"", true},
        {"groupwheel,junk", true}, {"groupwheel  ", true},     {"GROUPWHEEL", false},
        {"groupwheel2", false},    {" 01 02 03 04 05", false}, {"", false},
    };
    for (const auto& [first, accepted] : firstLines)
        EXPECT_EQ(readMarkingFile({first, "0101"}).has_value(), accepted) << first;
    EXPECT_FALSE(readMarkingFile({}));
}

TEST(MarkingFileReader, AShortFileYieldsWhatItHolds) {
    const std::vector<std::string> full = markingFileLines(sampleMarking(), sampleBoxes());
    struct Case {
        std::size_t lines;
        std::size_t clicks;
        int limitLines;  // limit lines present, in file order
    };
    for (const Case c : {Case{1, 0, 0}, Case{2, 0, 0}, Case{1 + 11 + 1, 1, 0}, Case{1 + 44, 1, 0}, Case{1 + 55, 2, 0},
                         Case{991, 2, 0}, Case{991 + 4, 2, 4}, Case{1040, 2, 49}}) {
        const std::vector<std::string> lines(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(c.lines));
        const auto plan = readMarkingFile(lines);
        ASSERT_TRUE(plan) << c.lines;
        EXPECT_EQ(plan->clicks.size(), c.clicks) << c.lines;
        int present = 0;
        for (int k = 0; k < kLimitBoxes; ++k) {
            present += plan->text1[k].has_value() + plan->text2[k].has_value();
            if (k < kGroups)
                present += plan->size[k].has_value();
        }
        EXPECT_EQ(present, c.limitLines) << c.lines;
    }
    // Four limit lines: group 1's MIN, MAX and size, then group 2's MIN.
    const auto plan = readMarkingFile({full.begin(), full.begin() + 995});
    EXPECT_EQ(plan->text1[1], 23);
    EXPECT_FALSE(plan->text2[1]);
}

}  // namespace
}  // namespace wheelgen
