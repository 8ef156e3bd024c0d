/*
 * Checks the count lists read from a store of per-set draw counts. scanMostDrawn walks the whole
 * store once. It keeps rows for sets drawn at least the threshold number of times, up to a
 * capacity, and tallies how many sets hold each count. DrawnTimesListing pages through the sets
 * drawn exactly N times, one screen per next call, each screen resuming where the last one
 * stopped. Stores are written from reference counts, and results are held against reference
 * functions and plain filters.
 */
#include "kenosets/countlists.h"

#include <gtest/gtest.h>

#include "common/core/listorder.h"
#include "store_fixture.h"

namespace kenosets {
namespace {

using test::fileBytes;
using test::putBytes;

class CountLists : public test::StoreFolder {
protected:
    // A store of the given counts.
    void write(const reference::Counts& counts) { putBytes(store, reference::bytesOf(counts)); }
    MostDrawn scan(const SubsetRanker& r, int threshold, std::size_t capacity) {
        suite::QuietObserver quiet;
        return scanMostDrawn(store, r, threshold, capacity, quiet);
    }
    // Counts drawn from a geometric distribution, mostly 0 or 1, capped at top, so high counts are
    // rare and each threshold keeps few candidates.
    static reference::Counts randomCounts(std::size_t n, unsigned seed, int top) {
        std::mt19937 rng(seed);
        std::geometric_distribution<int> g(0.55);
        reference::Counts c(n);
        for (int& v : c)
            v = std::min(g(rng), top);
        return c;
    }
};

TEST(CountRows, Formats) {
    // A candidate row is the count, a blank and the record number zero-padded to nine digits. A
    // most-drawn row is a blank, the two-digit count, four blanks and the set. A drawn-times row
    // is two blanks and the set.
    EXPECT_EQ(candidateRow(12, 262), "12 000000262");
    EXPECT_EQ(mostDrawnRow(12, "01 02 03 07 44"), " 12    01 02 03 07 44");
    EXPECT_EQ(mostDrawnRow(7, "01 02 03 07 44 80"), " 07    01 02 03 07 44 80");
    EXPECT_EQ(drawnTimesRow("01 02 03 07 44"), "  01 02 03 07 44");
}

TEST(CountRows, DistributionRunsToTheHighestCountPresent) {
    CountDistribution d{};
    d[0] = 100;
    d[1] = 57;
    d[3] = 2;
    // Rows run from count 0 to the highest count present, and a count held by no set (2 here)
    // still gets its row.
    EXPECT_EQ(distributionRows(d), (std::vector<std::string>{" 00   100", " 01   57", " 02   0", " 03   2"}));
    CountDistribution fresh{};
    fresh[0] = 24'040'016;
    EXPECT_EQ(distributionRows(fresh), (std::vector<std::string>{" 00   24040016"}));
    CountDistribution none{};
    // An all-zero distribution still gives the row for count 0.
    EXPECT_EQ(distributionRows(none), (std::vector<std::string>{" 00   0"}));
}

// The scan against the list box it replaces: the candidates kept with the
// 32736-row rule (here also with small capacities), then their sets.
TEST_F(CountLists, MostDrawnAgreesWithTheListBoxScan) {
    const SubsetRanker r({22, 5});
    // The ranker yields C(22, 5) = 26334 records.
    const reference::Counts counts = randomCounts(static_cast<std::size_t>(r.records()), 7, 99);
    write(counts);
    // Capacities 5 and 40 make the list overflow, while 32736 is a full list box.
    for (const std::size_t capacity : {std::size_t{5}, std::size_t{40}, std::size_t{32736}}) {
        for (const int threshold : {3, 6}) {
            const MostDrawn got = scan(r, threshold, capacity);
            ASSERT_TRUE(got.opened);
            EXPECT_EQ(got.rows, reference::mostDrawn(counts, threshold, capacity, 22, 5))
                << "capacity " << capacity << " threshold " << threshold;
        }
    }
    const MostDrawn got = scan(r, 3, 10);
    CountDistribution expected{};
    for (int c : counts)
        ++expected[static_cast<std::size_t>(c)];
    // The distribution counts every record by its count, candidates or not.
    EXPECT_EQ(got.distribution, expected);
}

// More candidates than a list holds: 32736 rows stay, and the last
// candidate stands among them even with the lowest count of all.
TEST_F(CountLists, ThirtyTwoThousandRowRule) {
    const SubsetRanker r({24, 5});  // 42504 sets
    reference::Counts counts = randomCounts(static_cast<std::size_t>(r.records()), 9, 40);
    for (int& c : counts)
        c += 11;
    // Every other set holds 11 or more, so the last record, at 10, is the lowest of all 42504
    // candidates. It must still be among the rows kept, and it comes first.
    counts.back() = 10;
    write(counts);
    // Threshold 10 makes every record a candidate, more than the 32736 rows a list holds.
    const MostDrawn got = scan(r, 10, suite::kListCapacity);
    ASSERT_EQ(got.rows.size(), 32736u);
    EXPECT_EQ(got.rows.front(), mostDrawnRow(10, "20 21 22 23 24"));
    // The sets of the kept rows come from the fast unranking, held against
    // the binary search on its own.
    EXPECT_EQ(got.rows, reference::mostDrawn(counts, 10, suite::kListCapacity,
                                             [&](std::int64_t rec) { return *r.setText(rec); }));
}

TEST_F(CountLists, NoCandidateLeavesTheListEmpty) {
    const SubsetRanker r({22, 6});
    write(reference::Counts(static_cast<std::size_t>(r.records()), 0));
    const MostDrawn got = scan(r, 6, suite::kListCapacity);
    EXPECT_TRUE(got.rows.empty());
    // All C(22, 6) = 74613 records hold 0.
    EXPECT_EQ(distributionRows(got.distribution), (std::vector<std::string>{" 00   74613"}));
    suite::QuietObserver quiet;
    // A store file that is not there is reported as not opened.
    EXPECT_FALSE(scanMostDrawn(dir / "none", r, 6, 10, quiet).opened);
}

// The progress reports come at each million records.
TEST_F(CountLists, ReportsEveryMillionRecords) {
    struct Reports : suite::WorkObserver {
        std::vector<std::int64_t> at;
        void progress(std::int64_t done) override { at.push_back(done); }
    } reports;
    const SubsetRanker r({40, 5});  // 658008 sets
    // The 658008 records give no report. The 1086008 of the bigger store give exactly one, at
    // 1,000,000.
    write(reference::Counts(static_cast<std::size_t>(r.records()), 1));
    scanMostDrawn(store, r, 10, 10, reports);
    EXPECT_TRUE(reports.at.empty());
    const SubsetRanker big({44, 5});  // 1086008 sets
    write(reference::Counts(static_cast<std::size_t>(big.records()), 1));
    scanMostDrawn(store, big, 10, 10, reports);
    EXPECT_EQ(reports.at, (std::vector<std::int64_t>{1'000'000}));
}

// Screens of the drawn N times list against a plain filter of the store.
TEST_F(CountLists, DrawnTimesPagesWithoutSkippingOrRepeating) {
    const SubsetRanker r({22, 5});
    const reference::Counts counts = randomCounts(static_cast<std::size_t>(r.records()), 11, 99);
    write(counts);
    for (const int n : {0, 1, 4}) {
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < counts.size(); ++i)
            if (counts[i] == n)
                expected.push_back("  " + *r.setText(static_cast<std::int64_t>(i + 1)));
        DrawnTimesListing listing;
        ASSERT_TRUE(listing.start(store));
        std::vector<std::string> all;
        int screens = 0;
        suite::QuietObserver quiet;
        for (;;) {
            const auto screen = listing.next(n, r, 1000, quiet);
            ++screens;
            EXPECT_LE(screen.rows.size(), 1000u);
            // Each screen ends at lastRecord, and the listing resumes at the record after it.
            EXPECT_EQ(screen.lastRecord + 1, listing.resumePoint());
            all.insert(all.end(), screen.rows.begin(), screen.rows.end());
            if (screen.reachedEnd) {
                EXPECT_EQ(screen.lastRecord, r.records());
                break;
            }
            // A screen that does not reach the end is full, and the listing stays in paging mode
            // until the end is reached.
            EXPECT_EQ(screen.rows.size(), 1000u);
            ASSERT_TRUE(listing.paging());
        }
        EXPECT_FALSE(listing.paging());
        EXPECT_EQ(all, expected) << n;
        // The screen count is matches / 1000 + 1: the full screens, then one that reaches the end.
        EXPECT_EQ(screens, static_cast<int>(expected.size() / 1000 + 1)) << n;
    }
}

// A fresh store with N = 0: full screens of 32736 sets in record order,
// then the rest; exactly a screen's worth of matches ends the listing too.
TEST_F(CountLists, DrawnTimesScreensOfAFreshStore) {
    // 53130 = C(25, 5), which gives a full screen of 32736 and then 20394 that reach the end.
    const SubsetRanker r({25, 5});  // 53130 = 32736 + 20394
    write(reference::Counts(static_cast<std::size_t>(r.records()), 0));
    DrawnTimesListing listing;
    suite::QuietObserver quiet;
    ASSERT_TRUE(listing.start(store));
    const auto first = listing.next(0, r, suite::kListCapacity, quiet);
    EXPECT_EQ(first.rows.size(), 32736u);
    EXPECT_EQ(first.rows.front(), "  01 02 03 04 05");
    EXPECT_EQ(first.lastRecord, 32736);
    EXPECT_FALSE(first.reachedEnd);
    const auto second = listing.next(0, r, suite::kListCapacity, quiet);
    EXPECT_EQ(second.rows.size(), 20394u);
    EXPECT_EQ(second.rows.front(), "  " + *r.setText(32737));
    EXPECT_TRUE(second.reachedEnd);
    EXPECT_EQ(second.lastRecord, 53130);

    reference::Counts exact(static_cast<std::size_t>(r.records()), 1);
    // Exactly 32736 matches stand at the front, so the one full screen already reports the end. No
    // empty second screen follows.
    std::fill(exact.begin(), exact.begin() + 32736, 0);
    write(exact);
    ASSERT_TRUE(listing.start(store));
    const auto only = listing.next(0, r, suite::kListCapacity, quiet);
    EXPECT_EQ(only.rows.size(), 32736u);
    EXPECT_TRUE(only.reachedEnd);
    EXPECT_FALSE(listing.paging());
}

// A changed N applies from the resume point on.
TEST_F(CountLists, ANewCountAppliesFromTheResumePoint) {
    const SubsetRanker r({22, 5});
    reference::Counts counts(static_cast<std::size_t>(r.records()), 0);
    for (std::size_t i = 0; i < counts.size(); i += 2)
        counts[i] = 1;
    write(counts);
    DrawnTimesListing listing;
    suite::QuietObserver quiet;
    listing.start(store);
    // Records 1, 3, …, 19 hold 1, so the ten matches end at record 19. The N = 0 screen that
    // follows starts at record 22, not 20: records passed between the tenth match and the resume
    // point are not listed again under the new N.
    const auto ones = listing.next(1, r, 10, quiet);
    EXPECT_EQ(ones.rows.back(), "  " + *r.setText(19));
    const auto zeros = listing.next(0, r, 10, quiet);
    EXPECT_EQ(zeros.rows.front(), "  " + *r.setText(22));
}

}  // namespace
}  // namespace kenosets
