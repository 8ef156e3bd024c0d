/*
 * Checks the pure helpers behind building and testing wheels. Some turn number sets and counts
 * into text, one picks the best wheel among runs, one collects marked numbers from loaded rows,
 * and two decide whether a random test may start and what setup it gets. Each test builds plain
 * values, calls a helper and compares the result with literals, so the tests share no state.
 */
#include "common/core/wheelbuild.h"

#include <gtest/gtest.h>

namespace suite {
namespace {

// The order given does not matter to a set, so the text tests rely on the output coming out
// sorted.
NumberSet setOf(std::initializer_list<int> ns) {
    NumberSet s;
    for (int n : ns)
        s.set(n);
    return s;
}

TEST(WheelBuild, RowTextAndOccurrenceLines) {
    // Numbers come out ascending and zero-padded to two digits, with a space before and after
    // each. An empty set leaves just one space.
    EXPECT_EQ(candidateRowText(setOf({45, 3, 17})), " 03 17 45 ");
    EXPECT_EQ(candidateRowText(setOf({1, 90})), " 01 90 ");
    EXPECT_EQ(candidateRowText({}), " ");
    OccurrenceCounts c{};
    c[7] = 3;
    c[90] = 12;
    // Only numbers with a nonzero count get a line: the number padded to two digits, three spaces,
    // then the count unpadded.
    EXPECT_EQ(occurrenceLines(c), (std::vector<std::string>{"07   3", "90   12"}));
    EXPECT_TRUE(occurrenceLines(OccurrenceCounts{}).empty());
}

TEST(WheelBuild, BestWheelIsFullerThenMoreEven) {
    OccurrenceCounts even{}, uneven{};
    even[1] = even[2] = 2;  // 8
    uneven[1] = 3;
    uneven[2] = 1;  // 10
    // The expected figures equal the sum of squared counts, 2²+2²=8 and 3²+1²=10, so the lower
    // figure marks the more even spread.
    EXPECT_EQ(evenness(even), 8.0);
    EXPECT_EQ(evenness(uneven), 10.0);
    struct Case {
        std::int64_t runRows, bestRows;
        double run, best;
        bool wins;
    } cases[] = {
        {5, 4, 10, 8, true},                        // more rows win however uneven
        {4, 4, 8, 10, true},                        // as many, more even
        {4, 4, 10, 8, false}, {4, 4, 8, 8, false},  // a tie keeps the kept one
        {4, 0, 8, 0, true},                         // nothing kept yet
    };
    // A run wins with strictly more rows, or with equal rows and a strictly lower evenness. A kept
    // wheel of 0 rows loses to any run.
    for (const Case& c : cases)
        EXPECT_EQ(becomesBest(c.runRows, c.bestRows, c.run, c.best), c.wins) << c.runRows;
}

TEST(WheelBuild, MarksOfALoadedWheel) {
    const WheelMarks m = marksOfWheel({"01 02 03", " 81 90 91 95 ", "\"00 45\"", "02 03 04 05 06 07 08 09 10 11 12"});
    // Only 1 to 90 are marked: 0, 91 and 95 are dropped, the quoted row still counts, and numbers
    // repeated across rows count once, giving 15.
    EXPECT_EQ(m.marked, setOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 45, 81, 90}));
    EXPECT_EQ(m.count, 15);
    EXPECT_EQ(m.rowSize, 11);  // the last row's
    // The row size is absent when there are no rows, but 0 for a single empty row.
    EXPECT_FALSE(marksOfWheel({}).rowSize.has_value());
    EXPECT_EQ(marksOfWheel({""}).rowSize, 0);
}

TEST(WheelBuild, RandomTestRefusalsInTheirOrder) {
    struct Case {
        bool empty;
        double hits;
        int marked;
        double tests;
        const char* message;
    } cases[] = {
        {true, 0, 0, 0, "Nincs kombináció generálva !"},
        {false, 0, 5, 0, "Nincs megadva, hogy hány számot találtam el !"},
        {false, 6, 5, 0, "A találat nem lehet nagyobb a kiválasztott számok számától !"},
        {false, 5, 5, 0, "Nincs megadva, hogy hányszor teszteljem !"},
        {false, -1, 5, 0.4, nullptr},  // negative and fractional values pass
        {false, 5, 5, -5, nullptr},
    };
    for (const Case& c : cases) {
        // The conditions are checked in a fixed order, so the first one that fails names the
        // refusal: empty wheel, zero hits, hits above the marked count, then zero tests.
        const auto r = randomTestRefusal(c.empty, c.hits, c.marked, c.tests);
        if (c.message) {
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(messageText(gen::kMessages[*r]), c.message);
        } else {
            EXPECT_FALSE(r.has_value()) << messageText(gen::kMessages[*r]);
        }
    }
}

TEST(WheelBuild, RandomTestCountIsCutToTheWindowsCounter) {
    struct Case {
        double tests;
        bool sixteenBits;
        std::int64_t runs;
    } cases[] = {
        {2.5, false, 2},      {3.5, true, 4},  // halves to even
        {40000, true, 32767}, {40000, false, 40000}, {1e12, false, 2147483647}, {-40000, true, 0}, {-5, true, -5},
    };
    for (const Case& c : cases) {
        RandomTestAsk ask;
        ask.hits = 2;
        ask.markedCount = 5;
        ask.tests = c.tests;
        ask.sixteenBitCounter = c.sixteenBits;
        ask.rowSize = 6;
        // The count is rounded half to even and cut to the counter's range, so 40000 becomes 32767
        // with sixteen bits.
        const RandomTestStart start = startRandomTest(ask);
        EXPECT_FALSE(start.refusal);
        EXPECT_EQ(start.setup.tests, c.runs) << c.tests << (c.sixteenBits ? " in 16 bits" : " in 32 bits");
        EXPECT_EQ(start.setup.rowSize, 6);
        EXPECT_EQ(start.setup.maxLines, 32736u);
    }
    RandomTestAsk empty;
    empty.wheelEmpty = true;
    EXPECT_EQ(startRandomTest(empty).refusal, gen::Message::NoWheel);
}

}  // namespace
}  // namespace suite
