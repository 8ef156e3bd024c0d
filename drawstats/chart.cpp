/*
 * Stateless width and scroll-bar arithmetic for the row chart window, in twips.
 */
#include "drawstats/chart.h"

#include <algorithm>
#include <cstdlib>

namespace drawstats::chart {

int windowWidth(int screenWidthTwips) { return screenWidthTwips >= kWideScreen ? kWideWindow : kNarrowWindow; }

int nextKind(int kind) {
    int k = kind + 1;
    if (k == 5)
        k = 6;
    if (k > 6)
        k = 3;
    return k;
}

int widened(int width) { return std::min(width * 2, kMaxWidth); }

int narrowed(int width, int windowWidth) { return std::max(width / 2, windowWidth); }

ScrollBar scrollBar(int chartWidth, int innerWidth, int innerHeight, int barHeight) {
    ScrollBar bar;
    bar.left = 0;
    bar.visible = chartWidth > innerWidth;
    bar.top = bar.visible ? innerHeight - barHeight : innerHeight;
    bar.width = innerWidth;
    // The maximum is how far the chart overhangs the window, kept within 16-bit range and negative
    // when the chart fits. For example, 23900 in 11950 gives 11950, with a small step of 747 and a
    // large step of 2988.
    bar.maximum = std::clamp(chartWidth - bar.left - innerWidth, -32768, 32767);
    bar.smallStep = std::abs(bar.maximum / 16) + 1;
    bar.largeStep = std::abs(bar.maximum / 4) + 1;
    return bar;
}

}  // namespace drawstats::chart
