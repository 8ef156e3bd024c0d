/*
 * Converts between numbers and text with the process locale kept out. val parses a leading number
 * leniently, and toInt16/toInt32 round halves to even with a range check. str, format and the
 * alignment helpers render numbers in fixed shapes. The local helpers generalText and scaledDigits
 * both work through to_chars; format chooses between them by its pattern, and formatZeros adds
 * padding, sign and decimal point to the rounded digits.
 */
#include "common/core/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "common/core/textcols.h"

// Number text goes through <charconv> only: the windows set the process
// locale, and a locale with a decimal comma must not change what the
// programs read or write.

namespace suite {
namespace {

bool isValBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

template <class T>
std::optional<T> toInt(double v) {
    if (!std::isfinite(v))
        return std::nullopt;
    // Halves to even, by hand: the result must not depend on the FPU mode.
    const double fl = std::floor(v);
    // Because fl is floor(v), frac lies in [0, 1). For 2.5, fl is 2 and fmod is 0, so it stays 2;
    // 3.5 has an odd floor and becomes 4; -2.5 has fl -3, fmod -1, so r becomes -2.
    const double frac = v - fl;  // exact for every double
    double r = fl;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(fl, 2.0) != 0.0))
        r = fl + 1.0;
    // The range is checked after rounding, so 32767.4 gives 32767, while 32767.5 (odd floor)
    // rounds to 32768 and gives no int16 value.
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(r);
}

// Shortest text of up to 15 significant digits, exponent as "E+16".
std::string generalText(double v) {
    if (v == 0)
        return "0";  // also for -0
    char buf[64];
    // General format with precision 15 drops trailing zeros and switches to exponent form when the
    // decimal exponent is below -4 or at least 15, so 1e16 yields "1e+16" before it is
    // upper-cased.
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    for (char& c : s) {
        if (c == 'e')
            c = 'E';
        else if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');  // inf, nan
    }
    return s;
}

std::string padLeft(std::string s, std::size_t width, char fill) {
    if (s.size() < width)
        s.insert(0, width - s.size(), fill);
    return s;
}

// Digits of |v| in units of 10^-decimals, halves away from zero. The value
// is first taken to 15 significant digits, the digits a reader sees, so
// 2.675 rounds to 2.68 although its binary value lies just below.
std::string scaledDigits(double a, int decimals) {
    if (a == 0 || !std::isfinite(a))
        return "0";
    char buf[64];
    // Scientific format with 14 decimals gives exactly 15 significant digits; the loop below drops
    // the point, leaving a digit string whose first digit stands for 10^exp.
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    std::string digits;
    const std::size_t epos = sci.find('e');
    for (std::size_t i = 0; i < epos; ++i)
        if (isDigit(sci[i]))
            digits += sci[i];
    int exp = 0;
    std::string_view et = sci.substr(epos + 1);
    if (!et.empty() && et.front() == '+')
        et.remove_prefix(1);
    std::from_chars(et.data(), et.data() + et.size(), exp);

    // digits[k] stands for 10^(exp-k); keep those down to 10^-decimals.
    const long long keep = static_cast<long long>(exp) + decimals + 1;
    if (keep < 0)
        return "0";
    if (keep == 0)
        return digits[0] >= '5' ? "1" : "0";
    if (keep >= static_cast<long long>(digits.size())) {
        // Every kept digit is present, so zeros fill the places below the 15th digit: 1e20 with no
        // decimals gives a 1 followed by 20 zeros.
        digits.append(static_cast<std::size_t>(keep) - digits.size(), '0');
        return digits;
    }
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        std::size_t i = digits.size();
        // The carry runs left through nines: 999.5 with no decimals keeps 999, rounds up, turns it
        // into 000 and prefixes a 1, giving 1000.
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(0, 1, '1');
        else
            ++digits[i - 1];
    }
    return digits;
}

std::string formatZeros(double v, std::string_view pattern) {
    const std::size_t point = pattern.find('.');
    const std::size_t intWidth = point == std::string_view::npos ? pattern.size() : point;
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);

    std::string units = scaledDigits(std::fabs(v), decimals);
    // Zero is decided on the rounded digits before padding, so -0.001 with "0.00" prints "0.00"
    // without a minus sign.
    const bool zero = units.find_first_not_of('0') == std::string::npos;
    // Padding to decimals + 1 guarantees one integer digit: 0.05 with "0.00" gets units "5",
    // padded to "005", giving integer part "0" and decimals "05".
    units = padLeft(std::move(units), static_cast<std::size_t>(decimals) + 1, '0');
    std::string intPart = units.substr(0, units.size() - static_cast<std::size_t>(decimals));
    // A pattern such as ".00" has no integer places, so a zero integer part is dropped: 0.5 gives
    // ".50".
    if (intWidth == 0 && intPart == "0")
        intPart.clear();
    std::string out = (v < 0 && !zero) ? "-" : "";
    out += padLeft(std::move(intPart), intWidth, '0');
    if (decimals > 0) {
        out += '.';
        out += units.substr(units.size() - static_cast<std::size_t>(decimals));
    }
    return out;
}

bool allOf(std::string_view s, char c) { return s.find_first_not_of(c) == std::string_view::npos; }

}  // namespace

double val(std::string_view text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    const auto skip = [&] {
        while (i < n && isValBlank(text[i]))
            ++i;
    };

    skip();
    // A sign is accepted only before the digits; blanks between digits are skipped by the loop, so
    // "- 1 2.5" reads as -12.5.
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string number;
    bool anyDigit = false;
    bool point = false;
    long long intDigits = 0;    // significant digits before the point
    long long leadingFrac = 0;  // zeros after the point before the first other digit
    bool significant = false;
    for (;;) {
        skip();
        if (i >= n)
            break;
        const char c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (c != '0')
                significant = true;
            if (!point && significant)
                ++intDigits;
            if (point && !significant)
                ++leadingFrac;
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
        ++i;
    }
    // Text with no digit at all, such as "-." or "abc", gives 0.
    if (!anyDigit)
        return 0.0;

    long long exponent = 0;
    skip();
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        ++i;
        skip();
        bool expNegative = false;
        if (i < n && (text[i] == '-' || text[i] == '+')) {
            expNegative = text[i] == '-';
            ++i;
        }
        bool expDigit = false;
        for (;;) {
            skip();
            if (i >= n || !isDigit(text[i]))
                break;
            expDigit = true;
            // Saturate: far beyond any double either way.
            if (exponent < 1'000'000'000'000LL)
                exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        // An exponent letter with no digits after it leaves the exponent at 0, so "5E" reads as 5.
        if (expDigit)
            exponent = expNegative ? -exponent : exponent;
    }
    if (exponent != 0) {
        number += 'e';
        number += std::to_string(exponent);
    }

    double value = 0.0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        if (!significant) {
            value = 0.0;
        } else {
            // The magnitude estimates the decimal exponent of the first nonzero digit:
            // "0.001e-400" has leadingFrac 2 and exponent -400, magnitude -402, giving 0; "5e400"
            // has intDigits 1, magnitude 401, giving infinity.
            const long long magnitude = (intDigits > 0 ? intDigits : -leadingFrac) + exponent;
            value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
    } else if (res.ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

std::optional<std::int16_t> toInt16(double v) { return toInt<std::int16_t>(v); }
std::optional<std::int32_t> toInt32(double v) { return toInt<std::int32_t>(v); }

std::string str(double v) {
    std::string s = generalText(v);
    // Only the zero before the point goes: "0.5" becomes ".5" and "-0.5" becomes "-.5".
    if (s.starts_with("0."))
        s.erase(0, 1);
    else if (s.starts_with("-0."))
        s.erase(1, 1);
    if (!s.starts_with('-'))
        s.insert(0, 1, ' ');
    return s;
}

std::string str(long long v) {
    std::string s = std::to_string(v);
    if (v >= 0)
        s.insert(0, 1, ' ');
    return s;
}

std::string plain(long long v) { return std::to_string(v); }

std::string format(double v, std::string_view pattern) {
    // An all-"@" pattern is checked first, so it never reaches the zero-pattern test.
    if (!pattern.empty() && allOf(pattern, '@'))
        return padLeft(generalText(v), pattern.size(), ' ');
    const std::size_t point = pattern.find('.');
    // A zero pattern holds only '0' and at most one '.', with at least one '0'; any other pattern,
    // and any infinite or NaN value, falls back to generalText.
    const bool zerosOnly = pattern.find_first_not_of("0.") == std::string_view::npos &&
                           pattern.find('0') != std::string_view::npos &&
                           (point == std::string_view::npos || pattern.find('.', point + 1) == std::string_view::npos);
    if (zerosOnly && std::isfinite(v))
        return formatZeros(v, pattern);
    return generalText(v);
}

std::string formatText(std::string_view text, std::string_view pattern) {
    // The width is the count of '@' characters anywhere in the pattern.
    return rightAligned(text, static_cast<std::size_t>(std::count(pattern.begin(), pattern.end(), '@')));
}

std::string rightAligned(std::string_view text, std::size_t width) {
    // The width is measured with charCount rather than the byte size.
    const std::size_t len = charCount(text);
    std::string out;
    if (len < width)
        out.assign(width - len, ' ');
    out += text;
    return out;
}

std::string formatHms(long long seconds) {
    const bool negative = seconds < 0;
    // Through unsigned so that the most negative count has a magnitude.
    const unsigned long long s =
        negative ? 0ULL - static_cast<unsigned long long>(seconds) : static_cast<unsigned long long>(seconds);
    char buf[64];
    // Hours are not wrapped: 90061 seconds gives "25:01:01".
    std::snprintf(buf, sizeof buf, "%s%02llu:%02llu:%02llu", negative ? "-" : "", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

}  // namespace suite
