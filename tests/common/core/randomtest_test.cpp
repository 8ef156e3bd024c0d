#include "common/core/randomtest.h"

#include <gtest/gtest.h>

#include "../../support/scripted_random.h"

namespace suite {
namespace {

using testing_support::ScriptedRandom;

RandomTestSetup setupFor(std::initializer_list<int> marked, double hits, std::int64_t tests, int rowSize = 5) {
    RandomTestSetup s;
    for (int n : marked)
        s.marked.set(n);
    s.hits = hits;
    s.tests = tests;
    s.rowSize = rowSize;
    s.maxLines = 32736;
    return s;
}

TEST(RandomTest, CountsMissesPerRowAndTalliesTheBestRow) {
    const std::vector<std::string> rows{"01 02 03 04 05", " 01 02 03 04 06 ", "01 02 03 08 09", "10 11 12 13 14"};
    // Draw 1..5, with refused draws on the way: 20 is not marked, 3 repeats.
    auto rng = ScriptedRandom::numbers({1, 20, 2, 3, 3, 4, 5});
    const auto r = runRandomTest(rows, setupFor({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 5, 1), rng);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0], "01   1  1  1  0  ");
    EXPECT_EQ(r.tally, (std::array<std::int64_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(randomTestSummary(r.tally),
              (std::vector<std::string>{"0 hiba :  1", "1 hiba :  0", "2 hiba :  0", "3 hiba :  0"}));
}

TEST(RandomTest, TestNumbersGrowPastTwoDigitsAndTheTallySkipsHopelessTests) {
    const std::vector<std::string> rows{"01 02 03 04 05"};
    // Every test draws 6..10: five misses, so no tally at all.
    ScriptedRandom rng;
    for (int t = 0; t < 100; ++t)
        rng.append({6, 7, 8, 9, 10});
    const auto r = runRandomTest(rows, setupFor({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5, 100), rng);
    ASSERT_EQ(r.lines.size(), 100u);
    // The test numbers right-aligned in the column of the longest.
    EXPECT_EQ(r.lines[0], " 01   0  0  0  0  ");
    EXPECT_EQ(r.lines[99], "100   0  0  0  0  ");
    EXPECT_EQ(r.tally, (std::array<std::int64_t, 4>{}));
}

// Each column is as wide as its longest figure and right-aligns the others:
// a two-digit count does not push the columns after it. The column ends
// name the character of each column's last digit.
TEST(RandomTest, ColumnsTakeTheWidthOfTheirLongestFigure) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<int> draws;  // three numbers per test
        std::vector<std::string> lines;
        std::array<int, 4> ends;
    };
    std::vector<std::string> twelveAndThree(12, "01 02 03");
    twelveAndThree.insert(twelveAndThree.end(), 3, "04 05 06");
    const Case cases[] = {
        {"one digit everywhere",
         {"01 02 03", "04 05 06"},
         {1, 2, 3, 1, 2, 4},
         {"01   1  0  0  1  ", "02   0  1  1  0  "},
         {5, 8, 11, 14}},
        {"two digits in three columns",
         twelveAndThree,
         {1, 2, 3, 1, 2, 4, 4, 5, 6},
         {"01   12   0  0   3  ", "02    0  12  3   0  ", "03    3   0  0  12  "},
         {6, 10, 13, 17}},
    };
    for (const Case& c : cases) {
        auto rng = ScriptedRandom::numbers(c.draws);
        const auto r =
            runRandomTest(c.rows, setupFor({1, 2, 3, 4, 5, 6}, 3, static_cast<int>(c.draws.size() / 3), 3), rng);
        EXPECT_EQ(r.lines, c.lines) << c.name;
        for (const std::string& line : r.lines)
            EXPECT_EQ(line.size(), static_cast<std::size_t>(r.columns.lineLength())) << c.name;
        for (int m = 0; m < 4; ++m) {
            const auto end = static_cast<std::size_t>(r.columns.missEnd(m));
            EXPECT_EQ(end, static_cast<std::size_t>(c.ends[static_cast<std::size_t>(m)])) << c.name << " " << m;
            for (const std::string& line : r.lines) {
                ASSERT_LT(end + 1, line.size()) << c.name;
                EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(line[end])) && line[end + 1] == ' ')
                    << c.name << " column " << m << ": " << line;
            }
        }
    }
}

TEST(RandomTest, UnreachableHitsAbandonEveryTestAtTheDrawLimit) {
    for (double hits : {2.5, -1.0}) {
        auto rng = ScriptedRandom::numbers({1});
        const auto r = runRandomTest({"01 02"}, setupFor({1, 2, 3}, hits, 3, 2), rng);
        EXPECT_TRUE(r.lines.empty()) << hits;
        EXPECT_EQ(rng.used(), 3u * kRandomTestDrawLimit) << hits;
    }
}

TEST(RandomTest, OddFieldsArePassedOverButStillMiss) {
    // 91 and "xx" mark nothing: the row hits 2 of its 4 fields.
    auto rng = ScriptedRandom::numbers({1, 2});
    const auto r = runRandomTest({"01 91 xx 02"}, setupFor({1, 2}, 2, 1, 4), rng);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"01   0  0  1  0  "}));
}

TEST(RandomTest, LinesStopAtTheListButEveryTestIsTallied) {
    auto rng = ScriptedRandom::numbers({1});
    RandomTestSetup s = setupFor({1}, 1, 10, 1);
    s.maxLines = 4;
    int before = 0;
    const auto r = runRandomTest({"01"}, s, rng, [&before] { ++before; });
    EXPECT_EQ(r.lines.size(), 4u);
    EXPECT_EQ(r.tally[0], 10);
    EXPECT_EQ(before, 10);  // the hook runs before every test
}

}  // namespace
}  // namespace suite
