/*
 * Tests fillPlaces, which puts values into numbered %n places, and articleFor, which picks the
 * Hungarian article A or Az for a number.
 */
#include "common/core/messagetext.h"

#include <gtest/gtest.h>

namespace suite {
namespace {

TEST(MessageText, PlacesTakeTheirValuesOnce) {
    EXPECT_EQ(fillPlaces("%2 és %1", {"a", "b"}), "b és a");
    EXPECT_EQ(fillPlaces("%1%", {"%2"}), "%2%");  // a value is not scanned again
    // A place with no value is removed, and a % followed by no digit stays as text.
    EXPECT_EQ(fillPlaces("x%3y", {"a"}), "xy");
    EXPECT_EQ(fillPlaces("100 %", {}), "100 %");
}

TEST(MessageText, ArticleFollowsHowTheNumberIsRead) {
    const std::pair<std::int64_t, std::string_view> cases[] = {
        {1, "Az"},       {2, "A"},       {5, "Az"},    {10, "A"},    {11, "A"},     {15, "A"},     {50, "Az"},
        {59, "Az"},      {60, "A"},      {100, "A"},   {150, "A"},   {500, "Az"},   {599, "Az"},   {1000, "Az"},
        {1999, "Az"},    {2000, "A"},    {5000, "Az"}, {10000, "A"}, {50000, "Az"}, {100000, "A"}, {500000, "Az"},
        {1000000, "Az"}, {2000000, "A"}, {0, "A"},     {-1, "A"},
    };
    for (const auto& [n, article] : cases)
        EXPECT_EQ(articleFor(n), article) << n;
}

}  // namespace
}  // namespace suite
