/*
 * Checks the text and number conversions from numtext.h case by case. val reads the leading number
 * of a text, skipping blanks and tabs even inside it, taking E or D exponents, and giving infinity
 * on overflow. toInt16 and toInt32 round halves to even and give no value when the result is out
 * of range. str, plain, format, formatText and formatHms turn values back into text: with a sign
 * place, after a 0/@ pattern, or as hours, minutes and seconds.
 */
#include "common/core/numtext.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>

namespace suite {
namespace {

// Blanks, tabs and line ends anywhere in the number are skipped, so "01 02 03" reads as 10203. D
// works as an exponent letter like E, so "2D2" is 200. A malformed tail stops the reading but
// keeps what came before: "1e+" gives 1 and "1.5.3" gives 1.5. A text that does not start with a
// number gives 0: "--3", "0x10" and "abc" all read as 0.
TEST(Val, ReadsTheLeadingNumberIgnoringBlanks) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0},      {"abc", 0},       {"12abc", 12},    {" .5", 0.5},     {"-3", -3},          {"+7", 7},
        {"1 2", 12},  {"\t1\r\n2", 12}, {"- 3", -3},      {" 1 . 5 ", 1.5}, {"1.5.3", 1.5},      {"1,5", 1},
        {".", 0},     {"-", 0},         {"--3", 0},       {"5.", 5},        {"1e3", 1000},       {"1E+3", 1000},
        {"2D2", 200}, {"2d-2", 0.02},   {"1 e 2", 100},   {"1e", 1},        {"1e+", 1},          {"1ex", 1},
        {"0x10", 0},  {"007", 7},       {"-0.25", -0.25}, {"1e-400", 0},    {"01 02 03", 10203},
    };
    // The text is streamed in quotes so that a failing empty or blank case shows where it starts
    // and ends.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(val(c.text), c.expected) << '"' << c.text << '"';
}

// Each overflow must come back as a signed infinity rather than an error or a wrapped value, and
// each underflow as zero.
TEST(Val, OverlongNumbersGiveInfinityInsteadOfFailing) {
    const std::string nines(400, '9');
    EXPECT_TRUE(std::isinf(val(nines)));
    EXPECT_TRUE(std::isinf(val("1e400")));
    EXPECT_EQ(val("-1e400"), -std::numeric_limits<double>::infinity());
    // An exponent far past any integer type must saturate to infinity rather than overflow an
    // exponent counter.
    EXPECT_EQ(val("1e99999999999999999999999"), std::numeric_limits<double>::infinity());
    // Four hundred zeros after the point put the 1 below the smallest double, so the result is
    // exactly 0.
    EXPECT_EQ(val("0." + std::string(400, '0') + "1"), 0.0);
    // Infinity has no 16-bit value, so the conversion gives an empty optional.
    EXPECT_FALSE(toInt16(val(nines)).has_value());

    // A megabyte-long digit run, as a broken file may hold.
    const std::string huge(1 << 20, '7');
    // A digit run of 2^20 characters must still end in infinity, without the reading failing.
    EXPECT_TRUE(std::isinf(val(huge)));
    // Leading zeros do not count toward overflow: 300 zeros followed by 12 read as 12.
    EXPECT_DOUBLE_EQ(val(std::string(300, '0') + "12"), 12);
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range check is made after
// rounding, so 32767.5 becomes 32768 and is refused, while -32768.5 becomes -32768 and is kept.
// NaN and both infinities are refused.
TEST(ToInt, RoundsHalvesToEvenAndRejectsOutOfRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        std::optional<std::int16_t> expected;
    } cases16[] = {
        {0.5, 0},     {1.5, 2},    {2.5, 2},         {3.5, 4},      {-2.5, -2},         {-3.5, -4},
        {2.4999, 2},  {2.5001, 3}, {32767.4, 32767}, {32767.5, {}}, {-32768.5, -32768}, {-32768.6, {}},
        {-32769, {}}, {nan, {}},   {inf, {}},        {-inf, {}},
    };
    for (const auto& c : cases16)
        EXPECT_EQ(toInt16(c.v), c.expected) << c.v;

    // 2147483646.5 lies halfway between two integers and rounds to the even 2147483646.
    EXPECT_EQ(toInt32(2147483646.5), 2147483646);
    // -2147483648.5 rounds to the even -2147483648, which is exactly the int32 minimum and so
    // fits.
    EXPECT_EQ(toInt32(-2147483648.5), std::numeric_limits<std::int32_t>::min());
    // 2147483647.5 rounds to the even 2147483648, one past the int32 maximum, so no value comes
    // back.
    EXPECT_FALSE(toInt32(2147483647.5).has_value());
    EXPECT_FALSE(toInt32(1e300).has_value());
    EXPECT_FALSE(toInt32(nan).has_value());
}

// Each conversion must round halves to even whatever the FPU rounding mode is. Under FE_DOWNWARD,
// for example, 2.6 must still give 3.
TEST(ToInt, IgnoresTheFloatingPointRoundingMode) {
    // The saved mode is put back after each pass, so later tests run in the mode the process
    // started with.
    const int saved = std::fegetround();
    for (const int mode : {FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        const auto a = toInt16(2.5), b = toInt16(3.5), c = toInt16(-2.5), d = toInt16(2.6);
        // The mode is restored before the checks, so only the four conversions under test run in
        // the altered mode.
        std::fesetround(saved);
        EXPECT_EQ(a, 2) << mode;
        EXPECT_EQ(b, 4) << mode;
        EXPECT_EQ(c, -2) << mode;
        EXPECT_EQ(d, 3) << mode;
    }
}

TEST(Str, WritesNumbersWithASignPlace) {
    const struct {
        double v;
        const char* expected;
    } cases[] = {
        {3, " 3"},
        {-2, "-2"},
        {0, " 0"},
        {-0.0, " 0"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {2.5, " 2.5"},
        {100, " 100"},
        {1e16, " 1E+16"},
        {1e15, " 1E+15"},
        {123456789012345, " 123456789012345"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {-0.00001, "-1E-05"},
        {1.0 / 3.0, " .333333333333333"},
        {2.0 / 3.0, " .666666666666667"},
        {1.5e-300, " 1.5E-300"},
    };
    // The value is streamed with the failure so that the failing case can be identified.
    for (const auto& c : cases)
        EXPECT_EQ(str(c.v), c.expected) << c.v;
}

// The integer overload must print the long long minimum in full, without overflowing when it
// negates. plain drops the sign place.
TEST(Str, WholeNumbersAndPlainText) {
    EXPECT_EQ(str(3), " 3");
    EXPECT_EQ(str(-2), "-2");
    EXPECT_EQ(str(0), " 0");
    // The long long minimum has no positive counterpart, so this case catches any negation of it.
    EXPECT_EQ(str(std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(plain(5), "5");
    EXPECT_EQ(plain(-5), "-5");
}

// A 0 in the pattern is a digit place padded with zeros, and a number wider than the pattern is
// not cut, so 123 with "00" gives 123. Halves round away from zero. Decimals round on the decimal
// digits shown, so 2.675 and 1.005 round up even though their binary values lie a little below the
// half, and a carry widens the result: 9.999 with "0.00" gives 10.00. A result that rounds to zero
// drops its minus sign. @ right-aligns the number's text in the pattern's width.
TEST(Format, FollowsThePattern) {
    const struct {
        double v;
        const char* pattern;
        const char* expected;
    } cases[] = {
        // whole numbers, halves away from zero
        {5, "00", "05"},
        {-5, "00", "-05"},
        {7, "0000", "0007"},
        {123, "00", "123"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "00", "01"},
        {0.49, "00", "00"},
        {-0.4, "0", "0"},
        {1e16, "0", "10000000000000000"},
        // fixed decimals, rounded on the digits a reader sees
        {3.14159, "00.00", "03.14"},
        {-3.14159, "00.00", "-03.14"},
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {9.999, "0.00", "10.00"},
        {0.004, "0.00", "0.00"},
        {-0.004, "0.00", "0.00"},
        {0.005, "0.00", "0.01"},
        {12.5, "0.0", "12.5"},
        {0.05, ".0", ".1"},
        {1234.5678, "000.0", "1234.6"},
        // text right-aligned
        {7, "@@@@", "   7"},
        {12345, "@@", "12345"},
        {2.5, "@@@@", " 2.5"},
        {-3, "@@@", " -3"},
        {0, "@", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format(c.v, c.pattern), c.expected) << c.v << " " << c.pattern;
}

// formatText right-aligns text in as many places as the pattern has @ signs, and never cuts a
// longer text. formatHms does not wrap the hours at 24, so 360000 seconds give 100:00:00.
TEST(Format, TextAndTimes) {
    EXPECT_EQ(formatText("ab", "@@@@"), "  ab");
    EXPECT_EQ(formatText("abcde", "@@"), "abcde");
    // ő is two bytes in UTF-8 but one character, so three places leave two blanks before it.
    EXPECT_EQ(formatText("ő", "@@@"), "  ő");  // width in characters, not bytes
    EXPECT_EQ(formatText("", "@@"), "  ");

    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so the result is 01:02:05.
    const struct {
        long long seconds;
        const char* expected;
    } times[] = {{0, "00:00:00"},     {59, "00:00:59"},    {3725, "01:02:05"},
                 {86399, "23:59:59"}, {90000, "25:00:00"}, {360000, "100:00:00"}};
    // The seconds are streamed with the failure so that the failing case can be identified.
    for (const auto& t : times)
        EXPECT_EQ(formatHms(t.seconds), t.expected) << t.seconds;
}

}  // namespace
}  // namespace suite
