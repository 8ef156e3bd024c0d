/*
 * Tests the pattern filter. readWheelRows splits wheel text into rows and stops at a bad row or
 * one row past the list capacity. filterRows sends a row to removed when its block pattern begins
 * one of the pattern lines, and otherwise to kept. It is checked against a plain prefix search
 * over random rows and lines. findPatternLine gives the index of the first line holding a row's
 * pattern.
 */
#include "wheelfilter/patternfilter.h"

#include <gtest/gtest.h>

#include <random>

#include "wheelfilter/blockpattern.h"

namespace wheelfilter {
namespace {

TEST(WheelLoadTest, KeepsRowsUpToABadRow) {
    using Rows = std::vector<std::string>;
    struct Case {
        const char* text;
        Rows rows;
        WheelLoadStop stop;
    };
    // Rows read before a bad row are kept, while the bad row and everything after it are dropped.
    // A four-number row, a six-number row and an empty line all stop the load.
    for (const Case& c : {
             Case{"01 02 03 04 05\r\n\"06 07 08 09 10\"\r\n 11 12 13 14 15 \r\n",
                  {"01 02 03 04 05", "06 07 08 09 10", "11 12 13 14 15"},
                  WheelLoadStop::None},
             Case{"\" 01 02 03 04 05 \"\n", {" 01 02 03 04 05 "}, WheelLoadStop::None},  // kept as read
             Case{"01 02 03 04 05\n01 02 03 04\n06 07 08 09 10\n", {"01 02 03 04 05"}, WheelLoadStop::BadRow},
             Case{"01 02 03 04 05 06\n", {}, WheelLoadStop::BadRow},
             Case{"01 02 03 04 05\n\n", {"01 02 03 04 05"}, WheelLoadStop::BadRow},  // an empty line is a row too
             Case{"ab cd ef gh ij\n", {"ab cd ef gh ij"}, WheelLoadStop::None},      // numbers are not checked
             Case{"", {}, WheelLoadStop::None},
         }) {
        const WheelLoad load = readWheelRows(c.text);
        EXPECT_EQ(load.rows, c.rows) << c.text;
        EXPECT_EQ(load.stop, c.stop) << c.text;
    }
}

TEST(WheelLoadTest, StopsOneRowPastTheListCapacity) {
    std::string text;
    // Exactly kListCapacity good rows load fully with no stop.
    for (int i = 0; i < suite::kListCapacity; ++i)
        text += "01 02 03 04 05\r\n";
    EXPECT_EQ(readWheelRows(text).stop, WheelLoadStop::None);
    EXPECT_EQ(readWheelRows(text).rows.size(), static_cast<std::size_t>(suite::kListCapacity));

    const WheelLoad full = readWheelRows(text + "06 07 08 09 10\r\n");
    EXPECT_EQ(full.stop, WheelLoadStop::Full);
    EXPECT_EQ(full.rows.size(), static_cast<std::size_t>(suite::kListCapacity));
    // The length check comes first.
    EXPECT_EQ(readWheelRows(text + "06\r\n").stop, WheelLoadStop::BadRow);
}

// The list control's prefix search: the first line that begins with the
// text, letter case aside.
bool prefixSearchFinds(const std::vector<std::string>& lines, const std::string& text) {
    // Lines shorter than the pattern are skipped, so a truncated pattern never matches an 18-digit
    // search.
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    for (const std::string& line : lines) {
        if (line.size() < text.size())
            continue;
        if (std::equal(text.begin(), text.end(), line.begin(), [&](char a, char b) { return lower(a) == lower(b); }))
            return true;
    }
    return false;
}

std::string randomRow(std::mt19937& rng) {
    // Mostly 1..30 so that rows share patterns with the list often.
    std::uniform_int_distribution<int> pick(0, 40);
    std::string row;
    for (int j = 0; j < 5; ++j) {
        const int v = pick(rng);
        char field[3];
        std::snprintf(field, sizeof field, "%02d", v);
        row += j ? " " : "";
        row += v == 40 ? std::string("xx") : std::string(field);
    }
    return row;
}

TEST(PatternFilterTest, AgreesWithThePrefixSearchOfTheList) {
    // A fixed seed keeps the 40 rounds the same from run to run.
    std::mt19937 rng(20140501);
    for (int round = 0; round < 40; ++round) {
        std::vector<std::string> lines;
        const int n = static_cast<int>(rng() % 30);
        for (int i = 0; i < n; ++i) {
            const std::string pattern = wheelRowPattern(randomRow(rng));
            // Five kinds of line: a two-blank count, a three-blank count, a bare pattern, a
            // pattern after a leading blank, and a prefix of 0 to 17 characters. Only the first
            // three can match.
            switch (rng() % 5) {
                case 0:
                    lines.push_back(pattern + "  " + std::to_string(rng() % 150));
                    break;
                case 1:
                    lines.push_back(pattern + "   " + std::to_string(rng() % 150));
                    break;
                case 2:
                    lines.push_back(pattern);
                    break;
                case 3:
                    lines.push_back(" " + pattern + "   1");
                    break;  // begins with a blank: no match
                default:
                    lines.push_back(pattern.substr(0, rng() % 18));
                    break;  // too short
            }
        }
        std::vector<std::string> rows;
        for (int i = 0; i < 60; ++i)
            rows.push_back(randomRow(rng));

        const FilterOutcome out = filterRows(rows, PatternSet(lines));
        // The expected split is built row by row in input order, so the check also covers the
        // order that filterRows keeps.
        FilterOutcome expected;
        for (const std::string& row : rows)
            (prefixSearchFinds(lines, wheelRowPattern(row)) ? expected.removed : expected.kept).push_back(row);
        EXPECT_EQ(out.kept, expected.kept);
        EXPECT_EQ(out.removed, expected.removed);
    }
}

// With no lines, no pattern can match, so every row is kept.
TEST(PatternFilterTest, EmptyPatternListKeepsEveryRow) {
    const std::vector<std::string> rows{"01 02 03 04 05", "86 87 88 89 90"};
    const FilterOutcome out = filterRows(rows, PatternSet({}));
    EXPECT_EQ(out.kept, rows);
    EXPECT_TRUE(out.removed.empty());
}

TEST(PatternFilterTest, FindsTheLineOfTheRowsPattern) {
    const std::vector<std::string> lines{"000000000000000005   1", "101000100100000001   2", " 500000000000000000   4",
                                         "500000000000000000   3"};
    struct Case {
        const char* row;
        std::optional<std::size_t> line;
    };
    // "01 02 03 04 05" matches both index 2 and index 3; the result is 2, so the first match wins.
    // A pattern that no line holds gives nullopt.
    for (const Case& c : {
             Case{"05 12 33 48 90", 1},
             Case{"01 02 03 04 05", 2},  // blanks before the pattern are trimmed here
             Case{"86 87 88 89 90", 0},
             Case{"01 02 03 04 06", std::nullopt},
         })
        EXPECT_EQ(findPatternLine(lines, c.row), c.line) << c.row;
}

}  // namespace
}  // namespace wheelfilter
