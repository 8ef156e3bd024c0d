/*
 * Checks the ranking of number combinations over a keno draw history. tallyHistory digests the
 * history lines once, and scoreRun turns the tally into ranked text items for five runs: pairs of
 * last digits, pairs of decades, and pairs, triples or quads of five-number blocks. plainRun is
 * the slow reference that walks the whole history again for every combination. The tests compare
 * the two on random histories, and check item counts, totals, item text and ranking order.
 */
#include "kenosets/blockrank.h"

#include <gtest/gtest.h>

#include <numeric>

#include "common/core/drawline.h"
#include "common/core/listorder.h"
#include "common/core/numtext.h"
#include "store_fixture.h"

namespace kenosets {
namespace {

using test::drawLine;
using Lines = std::vector<std::string>;

// The scoring as designed: for each combination the whole history walked
// again, counters per line; a missing history is one empty line.
std::vector<std::string> plainRun(ScoringRun run, const Lines& history) {
    // An empty history is scored as a single empty line. That line reads as twenty numbers 0, as
    // the missing-history test shows.
    const Lines lines = history.empty() ? Lines{""} : history;
    std::vector<std::vector<int>> combos;
    const bool blocks =
        run == ScoringRun::BlockPairs || run == ScoringRun::BlockTriples || run == ScoringRun::BlockQuads;
    // Blocks use the ids 5, 10, …, 80, one for each block of five numbers (16 ids). Decades use
    // 0..7 and last digits 0..9. This gives C(16, 2) = 120 block pairs, C(8, 2) = 28 decade pairs
    // and C(10, 2) = 45 digit pairs.
    const int size = run == ScoringRun::BlockTriples ? 3 : run == ScoringRun::BlockQuads ? 4 : 2;
    const int first = blocks ? 5 : 0,
              last = blocks                           ? 80
                     : run == ScoringRun::DecadePairs ? 7
                                                      : 9,
              step = blocks ? 5 : 1;
    std::vector<int> ids;
    // A generic lambda that receives itself as self so it can recurse. Each level takes only ids
    // after the previous one, so every combination comes out once, in ascending order.
    const auto walk = [&](auto&& self, int from) -> void {
        if (static_cast<int>(ids.size()) == size) {
            combos.push_back(ids);
            return;
        }
        for (int id = from; id <= last; id += step) {
            ids.push_back(id);
            self(self, id + step);
            ids.pop_back();
        }
    };
    walk(walk, first);
    std::vector<std::string> items;
    for (const auto& c : combos) {
        long long total = 0;
        for (const std::string& line : lines) {
            const std::vector<int> n = suite::drawLineNumbers(line, 20);
            if (blocks) {
                int counter[17] = {};
                for (int v : n) {
                    // Number v lies in block (v − 1) / 5 + 1: 1..5 are block 1 and 76..80 block
                    // 16. An id picks block id / 5. Numbers past 80 land in block 17 or above,
                    // outside the counter, and count for nothing.
                    const int b = v == 0 ? 0 : (v - 1) / 5 + 1;
                    if (b >= 0 && b <= 16)
                        ++counter[b];
                }
                for (int id : c)
                    total += counter[id / 5];
            } else if (run == ScoringRun::DecadePairs) {
                int counter[8] = {};
                for (int v : n)
                    ++counter[v < 11 ? 0 : v > 70 ? 7 : (v - 1) / 10];
                total += counter[c[0]] + counter[c[1]];
            } else {
                int a = 0, b = 0;
                for (int v : n) {
                    if (v % 10 == c[0])
                        ++a;
                    if (v % 10 == c[1])
                        ++b;
                }
                // On each line the two digit counts are added and then squared: 2 and 4 numbers
                // give (2 + 4)² = 36.
                total += (a + b) * (a + b);
            }
        }
        // Block totals are zero-padded to four digits, and other totals go through suite::str.
        // Each id follows two blanks, so an item reads like "0000   5   10" or " 20   0   7".
        std::string item = blocks ? suite::format(static_cast<double>(total), "0000") : suite::str(total);
        for (int id : c)
            item += "  " + suite::str(id);
        items.push_back(item);
    }
    sortRanking(items);
    return items;
}

constexpr ScoringRun kRuns[] = {ScoringRun::EndingPairs, ScoringRun::DecadePairs, ScoringRun::BlockPairs,
                                ScoringRun::BlockTriples, ScoringRun::BlockQuads};

TEST(BlockRank, GroupsOfANumber) {
    // Each pair is a number and its expected block. 0 stands alone, and 81 and 90 land beyond the
    // 16 blocks that the ids cover.
    const int blocks[][2] = {{0, 0}, {1, 1}, {5, 1}, {6, 2}, {76, 16}, {80, 16}, {81, 17}, {90, 18}};
    for (const auto& [n, b] : blocks)
        EXPECT_EQ(blockIndex(n), b) << n;
    const int decades[][2] = {{0, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}, {70, 6}, {71, 7}, {80, 7}, {90, 7}};
    for (const auto& [n, d] : decades)
        EXPECT_EQ(decadeOf(n), d) << n;
    EXPECT_EQ(lastDigit(0), 0);
    EXPECT_EQ(lastDigit(47), 7);
    EXPECT_EQ(lastDigit(80), 0);
}

// Random histories, also with short lines, blank lines and numbers past
// 80: every run agrees with the history walked once per combination.
TEST(BlockRank, RunsAgreeWithTheWalkPerCombination) {
    std::mt19937 rng(104);
    Lines history;
    for (int s = 1; s <= 12; ++s)
        history.push_back(drawLine(s, test::randomDraw(rng, 80)));
    // A short line with numbers past 80, a blank line and a draw over 90 numbers check that both
    // sides treat odd lines alike.
    history.push_back(drawLine(13, {3, 17, 85, 90}));
    history.push_back("");
    history.push_back(drawLine(15, test::randomDraw(rng, 90)));
    const HistoryTally tally = tallyHistory(history);
    for (const ScoringRun run : kRuns)
        EXPECT_EQ(scoreRun(run, tally).items, plainRun(run, history)) << static_cast<int>(run);
}

TEST(BlockRank, ItemCountsLastIdsAndTheRowsInView) {
    struct Case {
        ScoringRun run;
        std::size_t items;
        int firstShown;
        std::vector<int> lastIds;
    };
    const Case cases[] = {
        {ScoringRun::BlockPairs, 120, 106, {75, 80}},
        {ScoringRun::BlockTriples, 560, 546, {70, 75, 80}},
        {ScoringRun::BlockQuads, 1820, 1806, {65, 70, 75, 80}},
        {ScoringRun::DecadePairs, 28, 14, {6, 7}},
        {ScoringRun::EndingPairs, 45, 31, {8, 9}},
    };
    const HistoryTally tally = tallyHistory({drawLine(1, test::firstNumbers(1))});
    for (const Case& c : cases) {
        const ScoreRunResult r = scoreRun(c.run, tally);
        EXPECT_EQ(r.items.size(), c.items);
        // The first row in view is the item count less 14 (120 − 14 = 106), and 0 for a list of 3.
        EXPECT_EQ(firstShownRow(static_cast<int>(r.items.size())), c.firstShown);
        // lastIds holds the idCount ids of the last combination made, for example {75, 80} for
        // block pairs.
        EXPECT_EQ(std::vector<int>(r.lastIds.begin(), r.lastIds.begin() + r.idCount), c.lastIds);
    }
    EXPECT_EQ(firstShownRow(3), 0);
}

// With "KENO.TXT" missing every combination is scored over one empty line.
TEST(BlockRank, AMissingHistoryScoresOneEmptyLine) {
    const HistoryTally tally = tallyHistory({});
    EXPECT_EQ(tally.lines, 1u);
    // The empty line's twenty 0s hit no block id, so all 120 block pairs score 0000. Decade pairs
    // that include decade 0 score 20 (7 of them), and digit pairs that include 0 score (20 + 0)² =
    // 400 (9 of them).
    const auto pairs = scoreRun(ScoringRun::BlockPairs, tally).items;
    ASSERT_EQ(pairs.size(), 120u);
    for (const std::string& item : pairs)
        EXPECT_EQ(item.substr(0, 5), "0000 ") << item;
    EXPECT_NE(std::find(pairs.begin(), pairs.end(), "0000   5   10"), pairs.end());
    const auto decades = scoreRun(ScoringRun::DecadePairs, tally).items;
    EXPECT_EQ(std::count_if(decades.begin(), decades.end(), [](const std::string& i) { return i.starts_with(" 20 "); }),
              7);
    // The largest total comes last. Among the equal 20s, text order puts "0   7" last.
    EXPECT_EQ(decades.back(), " 20   0   7");
    const auto endings = scoreRun(ScoringRun::EndingPairs, tally).items;
    EXPECT_EQ(
        std::count_if(endings.begin(), endings.end(), [](const std::string& i) { return i.starts_with(" 400 "); }), 9);
}

TEST(BlockRank, TotalsAddUpPerLine) {
    std::mt19937 rng(7);
    Lines history;
    for (int s = 1; s <= 25; ++s)
        history.push_back(drawLine(s, test::randomDraw(rng, 80)));
    const HistoryTally tally = tallyHistory(history);
    const auto sum = [](const std::vector<std::string>& items) {
        long long total = 0;
        for (const std::string& i : items)
            total += static_cast<long long>(suite::val(i.substr(0, i.find("  ", 1))));
        return total;
    };
    // Each of a line's 20 numbers lies in exactly one of the 16 blocks, and each block is in 15
    // pairs: 20 × 15 = 300 per line. For decades each decade is in 7 pairs: 20 × 7 = 140.
    EXPECT_EQ(sum(scoreRun(ScoringRun::BlockPairs, tally).items), 300 * 25);
    EXPECT_EQ(sum(scoreRun(ScoringRun::DecadePairs, tally).items), 140 * 25);
}

// Two lines whose last digits give the pair (1, 2) 4 and 4 numbers, the
// pair (2, 9) 6 and 2: the squares per line add up to 32 and 40.
TEST(BlockRank, LastDigitPairsSquareTheirCountPerLine) {
    const Lines history = {
        drawLine(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 29, 39}),
        drawLine(2, {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 23, 24, 25, 26, 27}),
    };
    const auto items = scoreRun(ScoringRun::EndingPairs, tallyHistory(history)).items;
    EXPECT_NE(std::find(items.begin(), items.end(), " 32   1   2"), items.end());
    EXPECT_NE(std::find(items.begin(), items.end(), " 40   2   9"), items.end());
}

// Equal totals stand in text order of their ids; a longer total ranks
// above shorter ones, as its value says.
TEST(BlockRank, RankingOrder) {
    const auto pairs = scoreRun(ScoringRun::BlockPairs, tallyHistory({})).items;
    const auto at = [&](const char* item) { return std::find(pairs.begin(), pairs.end(), item) - pairs.begin(); };
    // Ties go by text. "10   15" precedes "5   10" because '1' < '5'. "5   10" precedes "50   55"
    // because the blank sorts below '0'.
    EXPECT_LT(at("0000   10   15"), at("0000   5   10"));
    EXPECT_LT(at("0000   5   10"), at("0000   50   55"));
    std::vector<std::string> mixed = {"10000   5   15", "9999   5   10", "0098   10   15", " 400   0   1",
                                      " 98   3   4"};
    // Items sort ascending by total value, whatever the padding: 98, 98, 400, 9999, 10000. The two
    // 98s go in text order, blank before '0'.
    sortRanking(mixed);
    EXPECT_EQ(mixed, (std::vector<std::string>{" 98   3   4", "0098   10   15", " 400   0   1", "9999   5   10",
                                               "10000   5   15"}));
}

TEST(BlockRank, ItemFormats) {
    // The zero padding fills only up to four digits, so 12345 stays whole. Without padding, 1234
    // gets suite::str's leading blank.
    EXPECT_EQ(scoreItem(1234, true, std::vector<int>{5, 10}), "1234   5   10");
    EXPECT_EQ(scoreItem(98, true, std::vector<int>{5, 10, 15}), "0098   5   10   15");
    EXPECT_EQ(scoreItem(12345, true, std::vector<int>{75, 80}), "12345   75   80");
    EXPECT_EQ(scoreItem(1234, false, std::vector<int>{0, 1}), " 1234   0   1");
}

}  // namespace
}  // namespace kenosets
