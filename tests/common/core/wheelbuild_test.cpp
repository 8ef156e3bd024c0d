#include "common/core/wheelbuild.h"

#include <gtest/gtest.h>

namespace suite {
namespace {

NumberSet setOf(std::initializer_list<int> ns) {
    NumberSet s;
    for (int n : ns) s.set(n);
    return s;
}

TEST(WheelBuild, RowTextAndOccurrenceLines) {
    EXPECT_EQ(candidateRowText(setOf({45, 3, 17})), " 03 17 45 ");
    EXPECT_EQ(candidateRowText(setOf({1, 90})), " 01 90 ");
    EXPECT_EQ(candidateRowText({}), " ");
    OccurrenceCounts c{};
    c[7] = 3;
    c[90] = 12;
    EXPECT_EQ(occurrenceLines(c), (std::vector<std::string>{"07   3", "90   12"}));
    EXPECT_TRUE(occurrenceLines(OccurrenceCounts{}).empty());
}

TEST(WheelBuild, BestWheelIsFullerThenMoreEven) {
    OccurrenceCounts even{}, uneven{};
    even[1] = even[2] = 2;  // 8
    uneven[1] = 3;
    uneven[2] = 1;  // 10
    EXPECT_EQ(evenness(even), 8.0);
    EXPECT_EQ(evenness(uneven), 10.0);
    struct Case {
        std::int64_t runRows, bestRows;
        double run, best;
        bool wins;
    } cases[] = {
        {5, 4, 10, 8, true},  // more rows win however uneven
        {4, 4, 8, 10, true},  // as many, more even
        {4, 4, 10, 8, false},
        {4, 4, 8, 8, false},  // a tie keeps the kept one
        {4, 0, 8, 0, true},   // nothing kept yet
    };
    for (const Case& c : cases) EXPECT_EQ(becomesBest(c.runRows, c.bestRows, c.run, c.best), c.wins) << c.runRows;
}

TEST(WheelBuild, MarksOfALoadedWheel) {
    const WheelMarks m = marksOfWheel({"01 02 03", " 81 90 91 95 ", "\"00 45\"", "02 03 04 05 06 07 08 09 10 11 12"});
    EXPECT_EQ(m.marked, setOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 45, 81, 90}));
    EXPECT_EQ(m.count, 15);
    EXPECT_EQ(m.rowSize, 11);  // the last row's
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
        const auto r = randomTestRefusal(c.empty, c.hits, c.marked, c.tests);
        if (c.message) {
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(*r, c.message);
        } else {
            EXPECT_FALSE(r.has_value()) << *r;
        }
    }
}

}  // namespace
}  // namespace suite
