#pragma once
// Numbers as the programs read them from text boxes and write them into
// labels, boxes, messages and files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace suite {

// Numeric value of a text: the leading number, blanks (and tabs, line
// breaks) ignored wherever they stand, 0 when the text holds none.
// Accepts a sign, a decimal point and an exponent ("1e3", "2D2").
double val(std::string_view text);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Out of range (or not a number) gives no value: never a wrap.
std::optional<std::int16_t> toInt16(double v);
std::optional<std::int32_t> toInt32(double v);

// Number-to-text: one leading blank for zero and positive values, a minus
// sign for negative ones; no leading zero before the decimal point.
// 3 -> " 3", -2 -> "-2", 0.5 -> " .5", 1e16 -> " 1E+16".
std::string str(double v);
std::string str(long long v);
inline std::string str(int v) { return str(static_cast<long long>(v)); }

// Plain digits (no leading blank), as "Text2 := 5" writes them.
std::string plain(long long v);

// Format patterns:
//  "0", "00", "000", "0000": whole number (halves away from zero), zero
//      padded to the pattern's width, a minus sign in front when negative;
//  "00.00" (any count of 0s on either side): fixed decimals, padded;
//  "@", "@@".."@@@@@": the number as plain text, right-aligned in that
//      width (longer text is kept whole).
std::string format(double v, std::string_view pattern);
// "@@".."@@@@@" on a text: right-aligned in the pattern's width.
std::string formatText(std::string_view text, std::string_view pattern);
// The text right-aligned in `width` characters (longer text is kept whole):
// the "@" formats for a width known only at run time.
std::string rightAligned(std::string_view text, std::size_t width);
// "hh:mm:ss" of a count of seconds (hours may pass 24).
std::string formatHms(long long seconds);

}  // namespace suite
