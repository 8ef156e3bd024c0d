/*
 * Tests the chart's layout rules, all in twips. They cover the chart window width chosen from the
 * screen width, the cycle of chart kinds that space steps through, the doubling and halving of the
 * chart width within a cap and a floor, and the horizontal scroll bar that pans a chart wider than
 * its window.
 */
#include "drawstats/chart.h"

#include <gtest/gtest.h>

namespace drawstats::chart {
namespace {

TEST(Chart, WindowWidthFollowsTheScreen) {
    EXPECT_EQ(windowWidth(12000), 11950);
    EXPECT_EQ(windowWidth(19200), 11950);
    // Screens of 12000 twips and over get 11950, narrower ones get 9550.
    EXPECT_EQ(windowWidth(11999), 9550);
}

TEST(Chart, SpaceStepsThroughThreeKinds) {
    int kind = kStartKind;
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i)
        seen.push_back(kind = nextKind(kind));
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 6, 3, 4, 6}));
    EXPECT_EQ(nextKind(4), 6);
    // A kind outside the cycle, such as 9, starts it again at 3.
    EXPECT_EQ(nextKind(9), 3);
}

TEST(Chart, WidthKeysDoubleAndHalveWithinTheirBounds) {
    int w = 11950;
    w = widened(w);
    EXPECT_EQ(w, 23900);
    w = widened(w);
    EXPECT_EQ(w, 32768);
    // 11950 doubles to 23900, which would double to 47800 but is capped at 32768.
    EXPECT_EQ(widened(w), 32768);
    w = narrowed(w, 11950);
    EXPECT_EQ(w, 16384);
    // 16384 halves to 8192, which lies below the floor of 11950, so the floor is returned.
    EXPECT_EQ(narrowed(w, 11950), 11950);
    EXPECT_EQ(narrowed(11950, 11950), 11950);
    EXPECT_EQ(narrowed(9550, 9550), 9550);
}

TEST(Chart, ScrollBarPansAWiderChart) {
    struct Case {
        int chart, inner, maximum, small, large;
        bool visible;
    };
    const Case cases[] = {
        {32768, 11950, 20818, 1302, 5205, true},
        {23900, 11950, 11950, 747, 2988, true},
        {11950, 11950, 0, 1, 1, false},
        {32768, 9550, 23218, 1452, 5805, true},
    };
    for (const Case& c : cases) {
        const ScrollBar bar = scrollBar(c.chart, c.inner, 2355, 255);
        EXPECT_EQ(bar.maximum, c.maximum) << c.chart;
        EXPECT_EQ(bar.smallStep, c.small) << c.chart;
        EXPECT_EQ(bar.largeStep, c.large) << c.chart;
        EXPECT_EQ(bar.visible, c.visible) << c.chart;
        // A shown bar sits 255 above 2355, at 2100.
        EXPECT_EQ(bar.top, c.visible ? 2100 : 2355) << c.chart;
        EXPECT_EQ(bar.width, c.inner);
        EXPECT_EQ(bar.left, 0);
    }
}

}  // namespace
}  // namespace drawstats::chart
