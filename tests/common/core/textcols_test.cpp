/*
 * Tests the character-based text helpers on UTF-8 input: counting, slicing, byte offsets, left and
 * right parts, and trimming. They count and cut by characters, not bytes. The tables show that any
 * byte not starting a complete, shortest UTF-8 sequence, such as a cut, overlong or surrogate
 * sequence, counts as one character on its own. Each test runs a table of cases and prints the
 * input on failure.
 */
#include "common/core/textcols.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace suite {
namespace {

// "€ 😀" is 3 + 1 + 4 = 8 bytes but 3 characters. The embedded NUL case shows that the length comes
// from the string_view, not from a terminator.
TEST(TextCols, CountsCharactersNotBytes) {
    const struct {
        std::string_view text;
        std::size_t count;
    } cases[] = {
        {"", 0},
        {"01 02 03", 8},
        {"árvíztűrő", 9},
        {"ŐŰőű", 4},
        {"€ 😀", 3},
        {"\xFF", 1},          // no UTF-8 at all: one character
        {"a\xC3", 2},         // cut two-byte sequence
        {"\xE2\x82", 2},      // cut three-byte sequence: each byte alone
        {"\x80\x80", 2},      // stray continuation bytes
        {"\xC0\x80", 2},      // overlong
        {"\xED\xA0\x80", 3},  // surrogate
        {std::string_view("a\0b", 3), 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(charCount(c.text), c.count) << c.text;
}

TEST(TextCols, SlicesCountCharactersAndStopAtTheEnd) {
    const struct {
        std::string_view text;
        std::size_t first, count;
        std::string_view slice;
    } cases[] = {
        {"0123 05 12", 0, 4, "0123"},
        {"0123 05 12", 4, 3, " 05"},
        {"0123 05 12", 8, 3, "12"},  // fewer at the end
        {"0123 05 12", 10, 3, ""},   // from the end
        {"0123 05 12", 99, 3, ""},   // past the end
        {"0123 05 12", 2, 0, ""},
        {"0123", 0, static_cast<std::size_t>(-1), "0123"},
        {"ő001 05 06", 0, 4, "ő001"},
        {"ő001 05 06", 4, 3, " 05"},
        {"árvíztűrő", 3, 3, "ízt"},
        {"árvíztűrő", 7, 5, "rő"},
        {"😀😀😀", 1, 1, "😀"},
        {"a\xE2\x82z", 1, 2, "\xE2\x82"},  // a cut sequence: two characters
        {"", 0, 5, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(charSlice(c.text, c.first, c.count), c.slice) << c.text << " [" << c.first << "," << c.count << ")";
        // charOffset is checked as the byte length minus what a slice to the end keeps. For "ő001
        // 05 06" and first 4 that is 11 - 6 = 5, the two bytes of ő plus "001". Past the end it
        // equals the byte size.
        EXPECT_EQ(charOffset(c.text, c.first), c.text.size() - charSlice(c.text, c.first, c.text.size()).size())
            << c.text;
    }
}

// rightChars keeps the last count characters, so "0001 01 02 03 04 05" with 4 gives "4 05". A
// count at or past the length returns the whole text from both sides, and zero gives empty text.
TEST(TextCols, LeftAndRightTakeWholeCharacters) {
    const struct {
        std::string_view text;
        std::size_t count;
        std::string_view left, right;
    } cases[] = {
        {"0001 01 02 03 04 05", 4, "0001", "4 05"},
        {"0001 01 02 03 04 05", 15, "0001 01 02 03 0", " 01 02 03 04 05"},
        {"őrző", 2, "őr", "ző"},
        {"őrző", 4, "őrző", "őrző"},
        {"őrző", 10, "őrző", "őrző"},
        {"őrző", 0, "", ""},
        {"", 3, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leftChars(c.text, c.count), c.left) << c.text << " " << c.count;
        EXPECT_EQ(rightChars(c.text, c.count), c.right) << c.text << " " << c.count;
    }
}

// Only spaces at either end are removed. Tabs count as content, so "\t01 \t" comes back unchanged.
TEST(TextCols, TrimBlanksLeavesTabsAndInnerBlanks) {
    const struct {
        std::string_view text, trimmed;
    } cases[] = {
        {"  01 02  ", "01 02"}, {"01", "01"}, {"   ", ""}, {"", ""}, {"\t01 \t", "\t01 \t"}, {" ő ű ", "ő ű"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trimBlanks(c.text), c.trimmed) << '"' << c.text << '"';
}

}  // namespace
}  // namespace suite
