#pragma once
// The arithmetic of the row chart window, in twips: its width by the
// screen, the chart kinds the space bar steps through, the width keys and
// the scroll bar that pans a chart wider than the window.
namespace drawstats::chart {

inline constexpr int kWideWindow = 11950;  // on a screen of at least kWideScreen
inline constexpr int kNarrowWindow = 9550;
inline constexpr int kWideScreen = 12000;
inline constexpr int kMaxWidth = 32768;
inline constexpr int kStartKind = 6;

// The chart kinds: 3 bars, 4 bars with depth, 6 a line.
enum Kind { Bars = 3, DeepBars = 4, Line = 6 };

int windowWidth(int screenWidthTwips);

// Space: 3 -> 4 -> 6 -> 3; kind 5 is never set.
int nextKind(int kind);

// Plus: twice as wide, at most kMaxWidth.
int widened(int width);
// The halving key: half as wide, never narrower than the window.
int narrowed(int width, int windowWidth);

struct ScrollBar {
    int left = 0;
    int top = 0;  // below the visible area when not needed
    int width = 0;
    bool visible = false;
    int maximum = 0;
    int smallStep = 1;
    int largeStep = 1;
};

// The scroll bar for a chart of `chartWidth` in a window whose inner area
// is innerWidth x innerHeight.
ScrollBar scrollBar(int chartWidth, int innerWidth, int innerHeight, int barHeight);

}  // namespace drawstats::chart
