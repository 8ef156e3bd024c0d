#include "common/core/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace suite {
namespace {

TEST(DrawNumber, StaysWithinThePool) {
    const double justBelowOne = std::nextafter(1.0, 0.0);
    EXPECT_EQ(drawNumber(0.0, 90), 1);
    EXPECT_EQ(drawNumber(justBelowOne, 90), 90);  // never 91
    EXPECT_EQ(drawNumber(0.5, 90), 46);
    EXPECT_EQ(drawNumber(1.0, 90), 90);  // even a source that overshoots
    EXPECT_EQ(drawNumber(-0.1, 90), 1);
    float f = std::nextafter(1.0f, 0.0f);  // single precision would round 90*f+1 up to 91
    EXPECT_EQ(drawNumber(f, 90), 90);
}

TEST(ClockRandom, ValuesAreInTheUnitIntervalAndSpread) {
    ClockRandom r(7);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        const double v = r.next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        seen.insert(drawNumber(v, 90));
    }
    EXPECT_EQ(seen.size(), 90u);
}

TEST(ClockRandom, ReseedsInTheSameInstantStillDiffer) {
    // Two runs started back to back (within one second, one clock tick even)
    // must not repeat one sequence.
    ClockRandom r;
    std::set<double> firsts;
    for (int i = 0; i < 50; ++i) {
        r.reseedFromClock();
        firsts.insert(r.next());
    }
    EXPECT_EQ(firsts.size(), 50u);
}

}  // namespace
}  // namespace suite
