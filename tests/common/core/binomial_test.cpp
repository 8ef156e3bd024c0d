/*
 * Tests the binomial count that must fit in a signed 32-bit integer, the Binomial call that stores
 * it into a total, and the progress percentage and caption.
 */
#include "common/core/binomial.h"

#include <gtest/gtest.h>

#include "common/core/progress.h"

namespace suite {
namespace {

// Each k is tried at the last n whose count fits in int32 and at the first that does not: C(75,7)
// is 1984829850, while C(76,7) passes 2147483647 and gives nullopt.
TEST(Binomial, ValuesAndTheThirtyTwoBitBoundary) {
    struct Case {
        int n, k;
        std::optional<std::int32_t> want;
    };
    const Case cases[] = {
        {5, 3, 10},
        {90, 3, 117480},
        {90, 6, 622614630},
        {49, 6, 13983816},
        {75, 7, 1984829850},
        {76, 7, std::nullopt},
        {58, 8, 1916797311},
        {59, 8, std::nullopt},
        {49, 9, 2054455634},
        {50, 9, std::nullopt},
        {43, 10, 1917334783},
        {44, 10, std::nullopt},
        {3, 3, 1},
        {2, 5, 1},                 // n not above k: both products empty
        {32767, 5, std::nullopt},  // the products overflow to infinity
    };
    for (const Case& c : cases)
        EXPECT_EQ(binomial(c.n, c.k), c.want) << c.n << " " << c.k;
}

// The total is written only when the count fits, so the failing calls leave the previous value in
// place.
TEST(Binomial, TotalKeptWhenTheCountDoesNotFit) {
    std::int32_t total = 0;
    Binomial(44, 10, total);
    EXPECT_EQ(total, 0);
    Binomial(20, 5, total);
    EXPECT_EQ(total, 15504);
    Binomial(76, 7, total);
    EXPECT_EQ(total, 15504);
}

// The percent is capped at 100, and the caption rounds half to even: 12.5 shows 12% and 13.5 shows
// 14%.
TEST(Progress, PercentCappedAndCaptionRoundedHalfToEven) {
    struct Case {
        std::int64_t counter;
        std::int32_t total;
        float percent;
        const char* text;
    };
    const Case cases[] = {
        {0, 8000, 0.0f, "0%"},        {1000, 8000, 12.5f, "12%"},   {1080, 8000, 13.5f, "14%"},
        {8000, 8000, 100.0f, "100%"}, {9000, 8000, 100.0f, "100%"}, {1, 3, 100.0f / 3, "33%"},
    };
    for (const Case& c : cases) {
        const float p = progressPercent(c.counter, c.total);
        EXPECT_FLOAT_EQ(p, c.percent) << c.counter;
        EXPECT_EQ(progressText(p), c.text) << c.counter;
    }
}

}  // namespace
}  // namespace suite
