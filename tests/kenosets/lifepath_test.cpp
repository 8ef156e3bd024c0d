/*
 * Tests lifePath, which scans draw lines for a typed set and returns one row per hit, holding the
 * serial and the gap since the hit before, then a starred row with the hit count and the draws
 * since the last hit, along with the newest serial seen. Histories come from drawLine and
 * firstNumbers in the store fixture. Other tests cover reading a most-drawn row into a set,
 * reading typed numbers and building a query title.
 */
#include "kenosets/lifepath.h"

#include <gtest/gtest.h>

#include "store_fixture.h"

namespace kenosets {
namespace {

using test::drawLine;
using Lines = std::vector<std::string>;

// A history of serials 1..last where the given serials hold 1 2 3 4 5
// and every other draw misses 5.
Lines historyWithHits(int last, const std::vector<int>& hits) {
    Lines lines;
    for (int s = 1; s <= last; ++s) {
        // A serial listed twice in hits still makes only one hit line.
        const bool hit = std::find(hits.begin(), hits.end(), s) != hits.end();
        lines.push_back(drawLine(s, hit ? test::firstNumbers(1) : test::firstNumbers(6)));
    }
    return lines;
}

const std::vector<int> kSet{1, 2, 3, 4, 5};

TEST(LifePath, HitsGapsAndSummary) {
    // Gaps count from serial 0 and then from each hit: 120, 300-120=180 and 301-300=1; the summary
    // gives 3 hits and 1000-301=699 draws since the last one.
    const LifePath p = lifePath(historyWithHits(1000, {120, 300, 301}), kSet);
    EXPECT_EQ(p.lines, (Lines{"  120  120", "  300  180", "  301  1", "*  3   699"}));
    EXPECT_EQ(p.newestSerial, 1000);
}

// One table row: a label shown on failure, the newest serial, the hit serials and the rows
// lifePath must return.
struct EdgeCase {
    const char* name;
    int last;
    std::vector<int> hits;
    Lines expected;
};

TEST(LifePath, EdgesOfTheHistory) {
    // With no hit the summary gap is the whole history, and a hit on the newest line leaves a gap
    // of 0.
    const EdgeCase cases[] = {
        {"never drawn", 1000, {}, {"*  0   1000"}},
        {"first line", 5, {1}, {"    1  1", "*  1   4"}},
        {"last line", 5, {5}, {"    5  5", "*  1   0"}},
        {"consecutive", 5, {2, 3}, {"    2  2", "    3  1", "*  2   2"}},
        {"one line", 1, {1}, {"    1  1", "*  1   0"}},
    };
    for (const EdgeCase& c : cases)
        EXPECT_EQ(lifePath(historyWithHits(c.last, c.hits), kSet).lines, c.expected) << c.name;
    // An empty history still yields a summary row, with count, gap and newest serial all 0.
    const LifePath none = lifePath({}, kSet);
    EXPECT_EQ(none.lines, (Lines{"*  0   0"}));
    EXPECT_EQ(none.newestSerial, 0);
}

// The search goes on from the position of the number before: a repeated
// value is found at the same place, a smaller one never after.
TEST(LifePath, TypedValuesAreSearchedInTheirOrder) {
    const Lines history = historyWithHits(3, {2});
    EXPECT_EQ(lifePath(history, std::vector<int>{1, 1, 2, 3, 4}).lines, (Lines{"    2  2", "*  1   1"}));
    EXPECT_EQ(lifePath(history, std::vector<int>{2, 1, 3, 4, 5}).lines, (Lines{"*  0   3"}));
}

TEST(LifePath, ShortAndBlankLines) {
    // A short line holds no number past its end, not even 0.
    const Lines shortLine = {drawLine(7, {1, 2, 3})};
    // The two zeros would have to sit past the third number, so the line misses and the summary
    // gap is its serial, 7.
    EXPECT_EQ(lifePath(shortLine, std::vector<int>{1, 2, 3, 0, 0}).lines, (Lines{"*  0   7"}));
    EXPECT_EQ(lifePath(shortLine, std::vector<int>{1, 2, 3}).lines, (Lines{"    7  7", "*  1   0"}));
    // A blank line keeps the serial before it, and is searched too.
    const Lines blank = {drawLine(7, test::firstNumbers(1)), "", drawLine(9, test::firstNumbers(6))};
    const LifePath p = lifePath(blank, kSet);
    // The blank line counts as serial 7 again and misses, so the summary gap is 9-7=2.
    EXPECT_EQ(p.lines, (Lines{"    7  7", "*  1   2"}));
    EXPECT_EQ(p.newestSerial, 9);
    const LifePath blankLast = lifePath({drawLine(7, test::firstNumbers(6)), ""}, kSet);
    EXPECT_EQ(blankLast.newestSerial, 7);
}

TEST(LifePath, SetOfAMostDrawnRow) {
    // The leading count field is skipped, and the requested width sets how many numbers are read.
    EXPECT_EQ(setOfMostDrawnRow(" 12    01 02 03 07 44", 5), (std::vector<int>{1, 2, 3, 7, 44}));
    EXPECT_EQ(setOfMostDrawnRow(" 07    01 02 03 07 44 80", 6), (std::vector<int>{1, 2, 3, 7, 44, 80}));
    // Numbers past the end of the row come back as 0.
    EXPECT_EQ(setOfMostDrawnRow(" 07    01 02", 5), (std::vector<int>{1, 2, 0, 0, 0}));
}

TEST(LifePath, TypedAnswersAndTitles) {
    // An empty answer gives no value; digits after leading blanks are read up to the first other
    // character, letters alone give 0, a sign is kept, and 1e9 comes back as 99999.
    const std::pair<std::string, std::optional<int>> answers[] = {
        {"", std::nullopt}, {"7", 7}, {" 12", 12}, {"5x", 5}, {"abc", 0}, {"-3", -3}, {"1e9", 99999}, {"2.5", 2}};
    for (const auto& [text, value] : answers)
        EXPECT_EQ(typedNumber(text), value) << text;
    EXPECT_EQ(typedQueryTitle("Velmoro-Soft/2012", {}), "Velmoro-Soft/2012");
    // Each number follows " - " two digits wide with a space after it; an empty set adds nothing
    // to the title.
    EXPECT_EQ(typedQueryTitle("Velmoro-Soft/2012", std::vector<int>{5, 12}), "Velmoro-Soft/2012 - 05 12 ");
    EXPECT_EQ(typedQueryTitle("Velmoro-Soft/2012", std::vector<int>{7}), "Velmoro-Soft/2012 - 07 ");
}

}  // namespace
}  // namespace kenosets
