/*
 * Tests the span-frequency engine. spanWindows places the back windows before the current window
 * and refuses parameters that do not fit the history or are not whole. spanTable gives one row for
 * each count from 0 to 1000: the count, a total, an average and the numbers with that count in the
 * current window. Random histories are checked against the full reread in reference.h, and
 * spanHeader names the columns.
 */
#include "drawstats/spanfreq.h"

#include <gtest/gtest.h>

#include <random>

#include "fixtures.h"
#include "reference.h"

namespace drawstats {
namespace {

using Lines = std::vector<std::string>;
using Table = std::vector<std::vector<std::string>>;

const SpanfreqMember& lotto6() { return spanfreqMember(suite::Game::Lotto6); }

TEST(Spanfreq, WindowsLieBackToBackBeforeTheCurrentWindow) {
    // 1000 draws, current 10, length 10, back 99: 99 windows from 1–10 to 981–990, leaving
    // 991–1000 as the current window.
    const auto windows = spanWindows(1000, {10, 10, 99});
    ASSERT_TRUE(windows);
    ASSERT_EQ(windows->size(), 99U);
    EXPECT_EQ(windows->front().first, 1);
    EXPECT_EQ(windows->front().last, 10);
    EXPECT_EQ((*windows)[1].first, 11);
    EXPECT_EQ(windows->back().first, 981);
    EXPECT_EQ(windows->back().last, 990);
}

TEST(Spanfreq, RefusesWhatDoesNotFit) {
    // {10,10,100} needs 1010 draws. A zero length or back count is refused, but current 0 is
    // allowed, as the last check shows: 0 + 10·100 = 1000 fits exactly.
    const SpanParameters refused[] = {
        {10, 10, 100},                                 // one window too many
        {0, 0, 0},                                     // the three boxes empty
        {10, 0, 5},    {10, 5, 0},       {-1, 10, 5},  // a current window below 0
        {10, 2.5, 5},                                  // fractions
        {10.5, 2, 5},  {10, 1e12, 1e12},
    };
    for (const SpanParameters& p : refused) {
        EXPECT_FALSE(spanWindows(1000, p)) << p.current << " " << p.length << " " << p.back;
        EXPECT_FALSE(spanTable({}, 1000, lotto6(), p));
    }
    EXPECT_TRUE(spanWindows(1000, {0, 10, 100}));
}

TEST(Spanfreq, OneDrawWindows) {
    // base = 50 − 5 − 20 = 25, so the back windows are the single draws 26–45.
    std::mt19937 rng(45);
    const Lines lines = test::randomHistory(rng, 50, 45, 6);
    const auto table = spanTable(lines, 50, lotto6(), {5, 1, 20});
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 1001U);
    EXPECT_EQ((*table)[1][0], "1");
    // 20 windows each hold six numbers once, 120 pairs in all and 6 a window; the other 39 numbers
    // give 780 zero pairs, 39 a window.
    EXPECT_EQ((*table)[1][1], "120");
    EXPECT_EQ((*table)[1][2], "6");
    EXPECT_EQ((*table)[0][1], "780");
    EXPECT_EQ((*table)[0][2], "39");
    // Nobody is drawn twice in one draw: the other counts are empty.
    EXPECT_EQ((*table)[2][1], "");
    EXPECT_EQ((*table)[2][2], "");
    // The last row is for count 1000.
    EXPECT_EQ((*table)[1000][0], "1000");
}

TEST(Spanfreq, TheAverageDropsItsRemainderAndTheCurrentWindowIsPlaced) {
    // Three windows of one draw holding seven numbers between them: seven
    // (window, number) pairs drawn once, 7 \ 3 = 2 a window.
    const Lines lines = test::history({{1, 2, 3, 0, 0, 0},
                                       {1, 4, 5, 0, 0, 0},
                                       {6, 0, 0, 0, 0, 0},
                                       {1, 2, 3, 4, 5, 6},
                                       {1, 2, 3, 7, 8, 9},
                                       {1, 2, 10, 11, 12, 13},
                                       {1, 14, 15, 16, 17, 18},
                                       {1, 19, 20, 21, 22, 23}});
    const auto table = spanTable(lines, 8, lotto6(), {5, 1, 3});
    ASSERT_TRUE(table);
    EXPECT_EQ((*table)[1][1], "7");
    EXPECT_EQ((*table)[1][2], "2");
    // Current window, draws 4..8: 1 five times, 2 three times, 3 twice.
    EXPECT_EQ((*table)[5], (std::vector<std::string>{"5", "", "", "1"}));
    EXPECT_EQ((*table)[3], (std::vector<std::string>{"3", "", "", "2"}));
    EXPECT_EQ((*table)[2], (std::vector<std::string>{"2", "", "", "3"}));
    // Row 1 lists the 20 numbers 4..23 seen once in draws 4–8, after its three fixed cells.
    EXPECT_EQ((*table)[1].size(), 3U + 20U);
    EXPECT_EQ((*table)[1][3], "4");
    // Row 0 lists the 22 numbers 24..45 absent from the current window.
    EXPECT_EQ((*table)[0].size(), 3U + 45U - 23U);
    EXPECT_EQ((*table)[0][3], "24");
}

TEST(Spanfreq, CountsAboveTheTableHaveNoRow) {
    Lines lines;
    for (int i = 0; i < 1002; ++i)
        lines.push_back(test::drawLine(i + 1, {7, 8, 9, 10, 11, 12}));
    // The one back window is draw 1, and the current window is draws 2–1002, so 7..12 reach 1001
    // and have no row.
    const auto table = spanTable(lines, 1002, lotto6(), {1001, 1, 1});
    ASSERT_TRUE(table);
    for (const auto& row : *table)
        for (std::size_t c = 3; c < row.size(); ++c)
            EXPECT_NE(row[c], "7");
    // Only the other 39 numbers stay in row 0.
    EXPECT_EQ((*table)[0].size(), 3U + 39U);
}

TEST(Spanfreq, MatchesTheRereadOnRandomHistories) {
    std::mt19937 rng(6);
    Lines lines = test::randomHistory(rng, 300, 45, 6);
    // A one-field line and a line holding 46 and 90 test how both engines treat short lines and
    // values out of range.
    lines[40] = "0041 05";
    lines[77] = test::drawLine(78, {46, 90, 1, 2, 3, 4});
    const SpanParameters params[] = {{10, 10, 29}, {0, 7, 3}, {25, 1, 275}, {300, 0, 1}, {1, 299, 1}, {3, 50, 5}};
    for (const SpanParameters& p : params) {
        const auto fast = spanTable(lines, 300, lotto6(), p);
        // Parameters that spanWindows refuses, such as a length of 0, must make spanTable refuse
        // as well.
        if (!spanWindows(300, p)) {
            EXPECT_FALSE(fast);
            continue;
        }
        ASSERT_TRUE(fast);
        EXPECT_EQ(*fast, test::referenceSpanTable(lines, 300, p)) << p.current << " " << p.length << " " << p.back;
    }
}

TEST(Spanfreq, HeaderNamesTheColumns) {
    const auto header = spanHeader(45);
    // Three headings, then one column for each number 1..45.
    ASSERT_EQ(header.size(), 48U);
    EXPECT_EQ(header[0], "Hány.");
    EXPECT_EQ(header[1], "Darab");
    EXPECT_EQ(header[2], "Átlag");
    EXPECT_EQ(header[3], "1");
    EXPECT_EQ(header[47], "45");
}

}  // namespace
}  // namespace drawstats
