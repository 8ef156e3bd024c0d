/*
 * Checks SubsetRanker, which numbers the k-number sets drawn from 1..pool in lexicographic order
 * from record 1 to C(pool, k), against the helpers in store_reference.h. Fixed keno records, exact
 * binomials, round trips over whole small pools and random keno records must all agree across
 * rank, formulaRank, unrank and setText. Records outside 1..records(), malformed sets and
 * out-of-range shapes must be refused, and a refusal tests as false.
 */
#include "kenosets/subsetrank.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "store_reference.h"

namespace kenosets {
namespace {

// Copies the first k entries of a fixed-size SetNumbers into a vector, so it can be compared with
// the reference's vector result.
std::vector<int> setOf(const SetNumbers& s, int k) { return {s.begin(), s.begin() + k}; }

struct RankCase {
    std::vector<int> set;
    std::int64_t record;
};

TEST(SubsetRank, KenoRecordNumbers) {
    // The records follow lexicographic order. The sets opening 1 2 3 4 take records 1 to 76 (last
    // number 5 to 80), so 1 2 3 5 6 is record 77. The C(79, 4) = 1,502,501 sets that open with 1
    // come first, which puts 2 3 4 5 6 at 1,502,502.
    const RankCase cases[] = {
        {{1, 2, 3, 4, 5}, 1},
        {{1, 2, 3, 4, 6}, 2},
        {{1, 2, 3, 4, 80}, 76},
        {{1, 2, 3, 5, 6}, 77},
        {{1, 2, 3, 7, 44}, 262},
        {{1, 2, 4, 5, 6}, 2927},
        {{2, 3, 4, 5, 6}, 1'502'502},
        {{5, 17, 23, 44, 61}, 6'155'052},
        {{11, 13, 35, 39, 75}, 12'020'008},
        {{76, 77, 78, 79, 80}, 24'040'016},
        {{1, 2, 3, 4, 5, 6}, 1},
        {{75, 76, 77, 78, 79, 80}, 300'500'200},
    };
    const SubsetRanker five({80, 5});
    const SubsetRanker six({80, 6});
    // C(80, 5) and C(80, 6), so the last record of each store equals its count.
    EXPECT_EQ(five.records(), 24'040'016);
    EXPECT_EQ(six.records(), 300'500'200);
    for (const RankCase& c : cases) {
        // Each case goes to the ranker of its own set size.
        const SubsetRanker& r = c.set.size() == 5 ? five : six;
        EXPECT_EQ(r.rank(c.set), c.record) << reference::setText(c.set);
        EXPECT_EQ(r.formulaRank(c.set), c.record);
        EXPECT_EQ(r.setText(c.record), reference::setText(c.set)) << c.record;
        EXPECT_EQ(reference::rank(c.set, 80), c.record);
    }
    EXPECT_EQ(five.setText(1), "01 02 03 04 05");
    EXPECT_EQ(five.setText(12'020'008), "11 13 35 39 75");
    EXPECT_EQ(six.setText(300'500'200), "75 76 77 78 79 80");
}

TEST(SubsetRank, ExactBinomialsMatchTheDoublePrecisionRoutine) {
    const SubsetRanker r({80, 6});
    // Checks every n up to 80 and every m up to 6. The checks after it show 0 where m exceeds n or
    // n is negative, and 1 where m is 0 or equals n.
    for (int n = 0; n <= 80; ++n)
        for (int m = 0; m <= 6; ++m)
            EXPECT_EQ(r.binomial(n, m), reference::binomialRoutine(n, m)) << n << " " << m;
    EXPECT_EQ(r.binomial(4, 5), 0);
    EXPECT_EQ(r.binomial(0, 1), 0);
    EXPECT_EQ(r.binomial(3, 3), 1);
    EXPECT_EQ(r.binomial(80, 0), 1);
    EXPECT_EQ(r.binomial(-3, 1), 0);
}

// Every record number of small pools: unrank then rank gives it back, the
// sets come in lexicographic order, and the last one is C(pool, k).
TEST(SubsetRank, UnrankInvertsRankOverWholeSmallStores) {
    for (const StoreShape shape :
         {StoreShape{20, 1}, StoreShape{20, 5}, StoreShape{26, 5}, StoreShape{24, 6}, StoreShape{12, 10}}) {
        const SubsetRanker r(shape);
        SetNumbers previous{};
        for (std::int64_t rec = 1; rec <= r.records(); ++rec) {
            SetNumbers s{};
            ASSERT_TRUE(r.unrank(rec, s)) << rec;
            // The unranked set goes back through rank, which must return the same record.
            ASSERT_EQ(r.rank(std::span<const int>(s.data(), static_cast<std::size_t>(shape.k))), rec);
            if (rec > 1) {
                ASSERT_TRUE(std::lexicographical_compare(previous.begin(), previous.begin() + shape.k, s.begin(),
                                                         s.begin() + shape.k));
            }
            previous = s;
        }
        SetNumbers last{};
        r.unrank(r.records(), last);
        // The last record ends on the pool's top number; for example, {12, 10} ends its 66 records
        // with 12.
        EXPECT_EQ(last[static_cast<std::size_t>(shape.k - 1)], shape.pool);
    }
}

// Random records of the keno stores against the design's binary search.
TEST(SubsetRank, MatchesTheBinarySearchOnRandomKenoRecords) {
    std::mt19937_64 rng(15);
    for (const int k : {5, 6}) {
        const SubsetRanker r({80, k});
        std::uniform_int_distribution<std::int64_t> pick(1, r.records());
        for (int i = 0; i < 300; ++i) {
            // The fixed seed keeps the picks repeatable, and the first two picks are forced to
            // records 1 and records(), so both ends are covered.
            const std::int64_t rec = i == 0 ? 1 : i == 1 ? r.records() : pick(rng);
            const auto expected = reference::unrank(rec, 80, k);
            ASSERT_TRUE(expected);
            SetNumbers s{};
            ASSERT_TRUE(r.unrank(rec, s));
            EXPECT_EQ(setOf(s, k), *expected) << rec;
            EXPECT_EQ(r.rank(*expected), reference::rank(*expected, 80));
        }
    }
}

TEST(SubsetRank, RefusesWhatIsNoSetOfTheStore) {
    const SubsetRanker r({80, 5});
    // The nines show that a refused unrank leaves its output as it was.
    SetNumbers untouched{9, 9, 9, 9, 9};
    EXPECT_FALSE(r.unrank(0, untouched));
    EXPECT_FALSE(r.unrank(24'040'017, untouched));
    EXPECT_FALSE(r.unrank(-5, untouched));
    EXPECT_EQ(untouched[0], 9);
    EXPECT_FALSE(r.setText(0));
    // Each of these makes rank refuse: a number below 1, a number above the pool, descending
    // order, a repeat, and too few or too many numbers.
    const std::vector<std::vector<int>> notSets = {{0, 2, 3, 4, 5}, {1, 2, 3, 4, 81}, {5, 4, 3, 2, 1},
                                                   {1, 1, 2, 3, 4}, {1, 2, 3, 4},     {1, 2, 3, 4, 5, 6}};
    for (const auto& s : notSets)
        EXPECT_FALSE(r.rank(s)) << reference::setText(s);
}

// The typed query's formula takes values in any order, as the design's
// does, but only values of the pool, and only results that are records.
TEST(SubsetRank, FormulaRankOfTypedValues) {
    const SubsetRanker r({80, 5});
    for (const std::vector<int>& v :
         std::vector<std::vector<int>>{{5, 5, 10, 20, 30}, {40, 10, 20, 30, 50}, {80, 1, 2, 3, 4}}) {
        const std::int64_t plain = reference::rank(v, 80);
        // formulaRank must give the reference's plain formula value only where that value is a
        // record, 1 or above; otherwise it must refuse.
        if (plain >= 1)
            EXPECT_EQ(r.formulaRank(v), plain) << reference::setText(v);
        else
            EXPECT_FALSE(r.formulaRank(v)) << reference::setText(v);
    }
    EXPECT_FALSE(r.formulaRank(std::vector<int>{0, 2, 3, 4, 5}));
    EXPECT_FALSE(r.formulaRank(std::vector<int>{1, 2, 3, 4, 81}));
    EXPECT_FALSE(r.formulaRank(std::vector<int>{1, 2, 3, 4, -7}));
}

TEST(SubsetRank, ShapesOutsideTheStoreAreRefused) {
    // k of 0 or 11, a pool smaller than k, and a pool of 100 each make the constructor throw.
    EXPECT_THROW(SubsetRanker({80, 0}), std::invalid_argument);
    EXPECT_THROW(SubsetRanker({80, 11}), std::invalid_argument);
    EXPECT_THROW(SubsetRanker({4, 5}), std::invalid_argument);
    EXPECT_THROW(SubsetRanker({100, 5}), std::invalid_argument);
}

TEST(SubsetRank, SetTextIsTwoDigitsJoinedByABlank) {
    // Each number is zero-padded to two digits, and the numbers are joined by single blanks, with
    // none at either end.
    EXPECT_EQ(setText(std::vector<int>{1, 2, 3, 7, 44}), "01 02 03 07 44");
    EXPECT_EQ(setText(std::vector<int>{75, 76, 77, 78, 79, 80}), "75 76 77 78 79 80");
}

}  // namespace
}  // namespace kenosets
