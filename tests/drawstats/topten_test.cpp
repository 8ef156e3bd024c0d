/*
 * Tests the rolling top-ten analysis. For each draw from a start, tops holds the ten numbers drawn
 * most so far, ordered by count and then by number, and hits holds the numbers of the following
 * draw that were among them. hitTable counts draws by how many hits they had, and table prints its
 * rows for 1 to 10. run silences progress through a QuietObserver, and the last test holds
 * rollingTopTen to the plain recount in reference.h.
 */
#include "drawstats/topten.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "common/core/listorder.h"
#include "fixtures.h"
#include "reference.h"

namespace drawstats {
namespace {

using Lines = std::vector<std::string>;

const ToptenMember& keno() { return toptenMember(suite::Game::Keno); }
const ToptenMember& lotto7() { return toptenMember(suite::Game::Lotto7); }

ToptenResult run(const Lines& lines, const ToptenMember& m, int start) {
    suite::QuietObserver quiet;
    return rollingTopTen(lines, m, start, quiet);
}

TEST(Topten, ThirtyDrawsFromTheProposedStart) {
    std::mt19937 rng(7);
    const Lines lines = test::randomHistory(rng, 30, 35, 7);
    EXPECT_EQ(drawCount(lines), 30);
    // The proposed start is the draw count less 25, written with a sign place: 30 − 25 = 5 gives "
    // 5", and one draw gives -24 below.
    EXPECT_EQ(suite::str(proposedStart(drawCount(lines))), " 5");
    const ToptenResult r = run(lines, lotto7(), proposedStart(30));
    // Draws 5 to 30 give 26 rows in both lists; the last hits row is the bare draw number, as it
    // has no next draw.
    ASSERT_EQ(r.tops.size(), 26U);
    EXPECT_EQ(r.tops.front().substr(0, 6), "0005  ");
    EXPECT_EQ(r.tops.back().substr(0, 6), "0030  ");
    ASSERT_EQ(r.hits.size(), 26U);
    EXPECT_EQ(r.hits.front().substr(0, 7), "0005   ");
    EXPECT_EQ(r.hits[24].substr(0, 7), "0029   ");
    EXPECT_EQ(r.hits.back(), "0030");
    // Only 25 draws have a following draw to score, and those with no hit fall in index 0, outside
    // the sum, hence at most 25.
    EXPECT_LE(std::accumulate(r.hitTable.begin() + 1, r.hitTable.end(), 0LL), 25);
    EXPECT_EQ(r.lastDraw, 30);
    ASSERT_EQ(r.table.size(), 10U);
}

TEST(Topten, RowsHoldTheTopTenAndTheHitsInTheirPlaces) {
    // Draw 1 holds 1..20, draw 2 holds 11..30: after draw 1 the top ten is
    // 11..20 (ties to the higher numbers), and draw 2 hits all ten.
    std::vector<int> first, second;
    for (int i = 1; i <= 20; ++i)
        first.push_back(i);
    for (int i = 11; i <= 30; ++i)
        second.push_back(i);
    const Lines lines = {test::drawLine(1, first), test::drawLine(2, second)};
    const ToptenResult r = run(lines, keno(), 1);
    EXPECT_EQ(r.tops[0], "0001  11 12 13 14 15 16 17 18 19 20 ");
    // After draw 2: 11..20 drawn twice; the most drawn stands at 34-35.
    EXPECT_EQ(r.tops[1], "0002  11 12 13 14 15 16 17 18 19 20 ");
    EXPECT_EQ(r.tops[1].substr(33, 2), "20");
    EXPECT_EQ(r.hits, (Lines{"0001   11 12 13 14 15 16 17 18 19 20 ", "0002"}));
    // Draw 1 is the only draw with a successor and it hit all ten, so index 10 holds 1 and table
    // row 10 reads 1.
    EXPECT_EQ(r.hitTable[10], 1);
    EXPECT_EQ(r.table[9], "  10   1");
    EXPECT_EQ(r.table[0], "  1   0");
}

TEST(Topten, TiesGoToTheHigherNumber) {
    std::vector<int> freq(81, 0);
    for (int n = 71; n <= 79; ++n)
        freq[static_cast<std::size_t>(n)] = 9;
    freq[12] = 5;
    freq[57] = 5;
    // Nine numbers at 9 and two at 5 leave one place, which the tie gives to 57; the lowest count
    // comes first, so 57 leads and 79 ends.
    const auto top = topTen(freq);
    EXPECT_EQ(top[0], 57);
    EXPECT_EQ(std::count(top.begin(), top.end(), 12), 0);
    EXPECT_EQ(top[9], 79);

    const auto equalKeno = topTen(std::vector<int>(81, 3));
    EXPECT_EQ(equalKeno, (std::array{71, 72, 73, 74, 75, 76, 77, 78, 79, 80}));
    // With every count equal, the ten highest numbers of the pool win: 71..80 of 80, 26..35 of 35.
    const auto equal7 = topTen(std::vector<int>(36, 0));
    EXPECT_EQ(equal7, (std::array{26, 27, 28, 29, 30, 31, 32, 33, 34, 35}));
}

TEST(Topten, StartAtOrAfterTheLastDraw) {
    std::mt19937 rng(8);
    const Lines lines = test::randomHistory(rng, 12, 35, 7);
    const ToptenResult last = run(lines, lotto7(), 12);
    EXPECT_EQ(last.tops.size(), 1U);
    EXPECT_EQ(last.hits, Lines{"0012"});
    for (const auto& row : last.table)
        EXPECT_EQ(row.substr(row.size() - 3), "  0");
    // A start past the last draw lists no tops and reports lastDraw as 0, yet hits still holds the
    // last draw's bare row.
    const ToptenResult after = run(lines, lotto7(), 13);
    EXPECT_TRUE(after.tops.empty());
    EXPECT_EQ(after.hits, Lines{"0012"});
    EXPECT_EQ(after.lastDraw, 0);
}

TEST(Topten, AStartWhoseRowsOverflowTheListsMovesToKeepTheNewest) {
    struct Case {
        int start, draws, expected;
    };
    const Case cases[] = {
        {1, 32767, 32},         // the longest history from its first draw
        {32, 32767, 32},        // exactly fills the lists
        {20000, 32767, 20000},  // fits as asked
        {1, suite::kListCapacity, 1},
        {1, suite::kListCapacity + 1, 2},
        {40000, 32767, 40000},  // after the last draw: nothing to list
    };
    // Rows run from the start to the last draw; when they pass the capacity the start becomes
    // draws − capacity + 1, so the second case puts the capacity at 32767 − 32 + 1 = 32736 rows.
    for (const Case& c : cases)
        EXPECT_EQ(fittingStart(c.start, c.draws, suite::kListCapacity), c.expected) << c.start << " " << c.draws;
}

TEST(Topten, AnEmptyHistoryIsOneDraw) {
    const Lines lines = historyLines("");
    EXPECT_EQ(drawCount(lines), 1);
    EXPECT_EQ(suite::str(proposedStart(1)), "-24");
    const ToptenResult r = run(lines, keno(), 1);
    EXPECT_EQ(r.tops, Lines{"0001  71 72 73 74 75 76 77 78 79 80 "});
    EXPECT_EQ(r.hits, Lines{"0001"});
}

TEST(Topten, NumbersOutsideThePoolNeitherCountNorHit) {
    const Lines lines = {test::drawLine(1, {1, 2, 3, 4, 5, 6, 36}), test::drawLine(2, {36, 40, 0, 35, 34, 33, 1})};
    const ToptenResult r = run(lines, lotto7(), 1);
    EXPECT_EQ(r.tops[0], "0001  32 33 34 35 01 02 03 04 05 06 ");
    // 36, 40 and 0 lie outside 1..35; hits keep the order the numbers stand in within the draw
    // line.
    EXPECT_EQ(r.hits[0], "0001   35 34 33 01 ");
}

TEST(Topten, MatchesTheRecountOnRandomHistories) {
    std::mt19937 rng(80);
    for (const ToptenMember* m : {&keno(), &lotto7()}) {
        Lines lines = test::randomHistory(rng, 70, m->pool, m->numbers);
        lines[10] = lines[10].substr(0, 20);
        for (int start : {-3, 1, 20, 60, 70}) {
            const ToptenResult fast = run(lines, *m, start);
            const ToptenResult plain = test::referenceTopTen(lines, *m, start);
            ASSERT_EQ(fast.tops, plain.tops) << start;
            ASSERT_EQ(fast.hits, plain.hits) << start;
            ASSERT_EQ(fast.table, plain.table) << start;
        }
    }
}

}  // namespace
}  // namespace drawstats
