#include "wheelcheck/guarantee.h"

#include <gtest/gtest.h>

#include <random>

#include "plain_check.h"

namespace wheelcheck {
namespace {

using test::makeWheel;
using test::plainCheck;
using Lines = std::vector<std::string>;
using Rows = std::vector<std::vector<int>>;

// Asks for a stop from its n-th question on (0: never).
class StopAt : public suite::WorkObserver {
public:
    explicit StopAt(int n) : n_(n) {}
    bool stopRequested() override {
        ++asked;
        return n_ != 0 && asked >= n_;
    }
    void progress(std::int64_t done) override { last = done; }
    int asked = 0;
    std::int64_t last = -1;

private:
    int n_;
};

GuaranteeResult check(const CheckWheel& wheel, int k, CheckOptions options = {}) {
    suite::QuietObserver quiet;
    return checkGuarantee(wheel, k, quiet, options);
}

TEST(GuaranteeTest, ExamplesListTheWorstSetLevelByLevel) {
    const Rows three = {{1, 2, 3}, {4, 5, 6}, {1, 4, 5}};
    const Rows four = {{1, 2, 3}, {4, 5, 6}, {1, 4, 5}, {2, 3, 6}};
    // Every pair of 1..7 lies in exactly one row: a pair always has one row
    // of two hits and four of one; a triple that is no row has three of two.
    const Rows seven = {{1, 2, 4}, {2, 3, 5}, {3, 4, 6}, {4, 5, 7}, {5, 6, 1}, {6, 7, 2}, {7, 1, 3}};
    struct Case {
        const char* name;
        Rows rows;
        int k;
        Lines lines;
        std::vector<int> worstSet;
    };
    const Case cases[] = {
        {"three rows, 3 hits", three, 3, {"  3    0", "  2    1", "  1    1"}, {2, 3, 6}},
        {"four rows, 2 hits", four, 2, {"  3    0", "  2    0", "  1    4"}, {1, 6}},
        {"four rows, 6 hits: the one set", four, 6, {"  3    4", "  2    0", "  1    0"}, {1, 2, 3, 4, 5, 6}},
        {"seven rows, 2 hits", seven, 2, {"  3    0", "  2    1", "  1    4"}, {1, 2}},
        {"seven rows, 3 hits", seven, 3, {"  3    0", "  2    3", "  1    3"}, {1, 2, 3}},
        // Rows of 10 with 6 hits: the levels above 6 stay 0.
        {"row size above k",
         {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
         6,
         {"  10    0", "  9    0", "  8    0", "  7    0", "  6    0", "  5    0", "  4    2", "  3    0", "  2    0",
          "  1    0"},
         {1, 2, 3, 4, 11, 12}},
        // Rows of 5 with 6 hits: the list starts at level 5.
        {"row size below k",
         {{1, 2, 3, 4, 5}, {3, 4, 5, 6, 7}},
         6,
         {"  5    0", "  4    2", "  3    0", "  2    0", "  1    0"},
         {1, 2, 3, 4, 6, 7}},
        // Ten numbers 11..20: the sets come from 1..10, so only 11..20 never score.
        {"numbers above s never score",
         {{11, 12, 13}, {14, 15, 16}, {17, 18, 19}, {20, 11, 12}, {13, 14, 15}, {16, 17, 18}},
         2,
         {"  3    0", "  2    0", "  1    0"},
         {1, 2}},
        // The last row sets the size: the longer row counts its first two
        // numbers, the shorter ones their own.
        {"the last row sets the size", {{1, 2, 3, 4}, {3}, {5, 6}}, 2, {"  2    0", "  1    1"}, {1, 4}},
    };
    for (const Case& c : cases) {
        const CheckWheel wheel = makeWheel(c.rows);
        const GuaranteeResult r = check(wheel, c.k);
        ASSERT_TRUE(r.finished) << c.name;
        EXPECT_EQ(guaranteeLines(r.worst, wheel.rowSize), c.lines) << c.name;
        EXPECT_EQ(r.worstSet, c.worstSet) << c.name;
        EXPECT_EQ(r.counter, subsetCount(wheel.numberCount, c.k)) << c.name;
    }
}

TEST(GuaranteeTest, SubsetCountIsExactWherePast32Bits) {
    EXPECT_EQ(subsetCount(6, 3), 20);
    EXPECT_EQ(subsetCount(40, 10), 847660528);
    EXPECT_EQ(subsetCount(60, 8), 2558620845LL);
    EXPECT_EQ(subsetCount(90, 15), 45795673964460816LL);
    EXPECT_EQ(subsetCount(5, 5), 1);
    EXPECT_EQ(subsetCount(3, 4), 0);
}

// The engine in every mode against the plain check, on many small random
// wheels: rows of 2 to 10 numbers (the last one sets the size), repeats,
// 0 and numbers past s and past 90; more than 64 rows now and then, so the
// row bitsets take several words; a deeper walk now and then.
TEST(GuaranteeTest, EngineAgreesWithThePlainCheckOnRandomWheels) {
    std::mt19937 random(20101);
    const CheckOptions modes[] = {{1, true}, {1, false}, {3, true}};
    int compared = 0;
    for (int round = 0; round < 120; ++round) {
        const int s = round % 30 == 29 ? 14 : std::uniform_int_distribution<int>(2, 11)(random);
        const int rows = round % 10 == 0 ? std::uniform_int_distribution<int>(65, 140)(random)
                                         : std::uniform_int_distribution<int>(1, 30)(random);
        CheckWheel wheel;
        for (int r = 0; r < rows; ++r) {
            Row row{};
            const int size = std::uniform_int_distribution<int>(2, kMaxPositions)(random);
            for (int j = 0; j < size; ++j) {
                const int pick = std::uniform_int_distribution<int>(0, 40)(random);
                row[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(pick == 0   ? 0
                                                                             : pick == 1 ? 95
                                                                             : pick == 2 ? s + 3
                                                                                         : 1 + pick % s);
            }
            wheel.rows.push_back(row);
            wheel.rowSize = size;
        }
        wheel.numberCount = s;
        for (int k = kMinHits; k <= std::min(s, kMaxHits); ++k) {
            const test::PlainResult expected = plainCheck(wheel, k);
            for (const CheckOptions& mode : modes) {
                // Threads cost their start: one k a wheel is enough for them.
                if (mode.threads > 1 && k != std::max(kMinHits, s / 2))
                    continue;
                const GuaranteeResult r = check(wheel, k, mode);
                ASSERT_TRUE(r.finished);
                ASSERT_EQ(r.worst, expected.worst) << "round " << round << " k " << k << " threads " << mode.threads;
                ASSERT_EQ(r.worstSet, expected.worstSet) << "round " << round << " k " << k;
                ASSERT_EQ(r.counter, expected.counter) << "round " << round << " k " << k;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 1000);
}

// Equal sets on both sides of a thread's branches: the first in
// lexicographic order wins whatever thread meets it.
TEST(GuaranteeTest, TiesGoToTheFirstSetWithEveryThreadCount) {
    const CheckWheel wheel = makeWheel({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}});
    for (unsigned threads : {1u, 2u, 3u, 8u}) {
        const GuaranteeResult r = check(wheel, 4, {threads, true});
        EXPECT_EQ(r.worstSet, (std::vector<int>{1, 3, 5, 7})) << threads;
        EXPECT_EQ(r.worst[2], 0);
        EXPECT_EQ(r.worst[1], 4);
    }
}

// Past 9999 rows the counts compare as numbers: 9999 is fewer than 10000.
TEST(GuaranteeTest, CountsPast9999CompareAsNumbers) {
    Rows rows;
    rows.insert(rows.end(), 10000, {1, 2});
    rows.insert(rows.end(), 9999, {1, 3});
    rows.insert(rows.end(), 10001, {2, 3});
    const CheckWheel wheel = makeWheel(rows);
    const GuaranteeResult r = check(wheel, 2);
    EXPECT_EQ(r.worstSet, (std::vector<int>{1, 3}));
    EXPECT_EQ(guaranteeLines(r.worst, wheel.rowSize), (Lines{"  2    9999", "  1    20001"}));
    const test::PlainResult expected = plainCheck(wheel, 2);
    EXPECT_EQ(r.worst, expected.worst);
}

TEST(GuaranteeTest, NoSetsNoWalk) {
    StopAt never(0);
    const CheckWheel wheel = makeWheel({{1, 2, 3}});
    for (int k : {1, 4, 16}) {
        const GuaranteeResult r = checkGuarantee(wheel, k, never);
        EXPECT_FALSE(r.finished) << k;
        EXPECT_EQ(r.counter, 0) << k;
    }
    EXPECT_EQ(never.asked, 0);
    const GuaranteeResult empty = checkGuarantee(CheckWheel{}, 2, never);
    EXPECT_FALSE(empty.finished);
}

// A stop asked before the walk: not one set. Asked during the walk, on
// the walk's thread or beside the workers: the walk ends at once, short of
// its sets, and lists nothing.
TEST(GuaranteeTest, StopEndsTheWalk) {
    const CheckWheel small = makeWheel({{1, 2, 3}, {4, 5, 6}});
    StopAt first(1);
    const GuaranteeResult before = checkGuarantee(small, 3, first);
    EXPECT_FALSE(before.finished);
    EXPECT_EQ(before.counter, 0);

    // Nine disjoint rows over 1..90, 15 hits: far too many sets to finish.
    Rows rows;
    for (int r = 0; r < 9; ++r) {
        std::vector<int> row;
        for (int j = 1; j <= 10; ++j)
            row.push_back(r * 10 + j);
        rows.push_back(row);
    }
    const CheckWheel big = makeWheel(rows);
    for (const CheckOptions& mode : {CheckOptions{1, true}, CheckOptions{1, false}, CheckOptions{4, true}}) {
        StopAt second(3);
        const GuaranteeResult r = checkGuarantee(big, 15, second, mode);
        EXPECT_FALSE(r.finished) << mode.threads;
        EXPECT_EQ(second.asked, 3);
        EXPECT_LT(r.counter, subsetCount(90, 15));
        EXPECT_TRUE(r.worstSet.empty());
    }
}

// The observer is told the sets done, skipped branches included, and the
// last word is the whole count.
TEST(GuaranteeTest, ProgressCountsEverySet) {
    std::mt19937 random(7);
    CheckWheel wheel;
    for (int r = 0; r < 40; ++r) {
        Row row{};
        for (int j = 0; j < 6; ++j)
            row[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(1 + random() % 24);
        wheel.rows.push_back(row);
    }
    wheel.rowSize = 6;
    wheel.numberCount = 24;
    StopAt never(0);
    const GuaranteeResult r = checkGuarantee(wheel, 7, never, {1, false});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.counter, subsetCount(24, 7));
    EXPECT_GT(never.asked, 1);
    EXPECT_GE(never.last, 0);
    EXPECT_LE(never.last, r.counter);
}

}  // namespace
}  // namespace wheelcheck
