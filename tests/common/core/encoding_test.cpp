/*
 * Tests the Windows-1250 code page conversions, the detection that decides how a file's bytes are
 * decoded, and the code point helpers. toCp1250 and fromCp1250 must undo each other for every
 * byte. A character the code page lacks, like invalid UTF-8, becomes a question mark. decodeText
 * reads input as UTF-8 only when all of it is valid UTF-8 and it holds a multi-byte character or a
 * byte order mark; otherwise every byte goes through the code page. encodeText with the detected
 * encoding must give back the original bytes.
 */
#include "common/core/encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "common/core/textcols.h"

namespace suite {
namespace {

// Holds the bytes 0 to 255 in order, so a round trip covers every code page slot.
std::string allBytes() {
    std::string s;
    for (int b = 0; b < 256; ++b)
        s += static_cast<char>(b);
    return s;
}

TEST(Cp1250, HungarianLettersRoundTrip) {
    EXPECT_EQ(toCp1250("őű"), "\xF5\xFB");
    EXPECT_EQ(fromCp1250("\xF5\xFB"), "őű");
    EXPECT_EQ(toCp1250("ŐŰáéí"), "\xD5\xDB\xE1\xE9\xED");
    EXPECT_EQ(fromCp1250("\xD5\xDB\xE1\xE9\xED"), "ŐŰáéí");
    const std::string hungarian = "árvíztűrő tükörfúrógép ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP";
    EXPECT_EQ(fromCp1250(toCp1250(hungarian)), hungarian);
}

TEST(Cp1250, EveryByteSurvivesARoundTrip) {
    const std::string bytes = allBytes();
    const std::string text = fromCp1250(bytes);
    // Every byte decodes to exactly one character, unassigned slots included.
    EXPECT_EQ(charCount(text), 256u);
    EXPECT_EQ(toCp1250(text), bytes);
}

TEST(Cp1250, DecodesTheCodePage) {
    const struct {
        unsigned char byte;
        const char* utf8;
    } cases[] = {
        {0x41, "A"}, {0x80, "€"}, {0x81, "\u0081"}, {0x8A, "Š"}, {0x8E, "Ž"}, {0x90, "\u0090"},
        {0x96, "–"}, {0x9A, "š"}, {0xA0, "\u00A0"}, {0xA3, "Ł"}, {0xB3, "ł"}, {0xC8, "Č"},
        {0xD7, "×"}, {0xDF, "ß"}, {0xE8, "č"},      {0xF4, "ô"}, {0xF7, "÷"}, {0xFF, "˙"},
    };
    for (const auto& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(fromCp1250(byte), c.utf8) << int(c.byte);
        EXPECT_EQ(toCp1250(c.utf8), byte) << int(c.byte);
    }
}

TEST(Cp1250, UnmappableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(toCp1250("õ"), "?");  // Latin-1 o-tilde is not the Hungarian ő
    EXPECT_EQ(toCp1250("a漢b😀"), "a?b?");
    EXPECT_EQ(toCp1250("x\xFFy"), "x?y");  // invalid UTF-8 byte
}

TEST(DecodeText, ChoosesUtf8OnlyWhenItHoldsMultiByteCharacters) {
    const struct {
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"", ""},
        {"abc\r\n", "abc\r\n"},
        {"\xF5\xFB", "őű"},  // Windows-1250
        {"\xC3\xA1", "á"},   // UTF-8
        {"\xEF\xBB\xBF"
         "ab",
         "ab"},  // UTF-8 mark dropped
        {"\xEF\xBB\xBF"
         "ő",
         "ő"},
        {"ő\xF5", fromCp1250("ő\xF5")},                // not valid UTF-8: all code page
        {"\xC0\x80", fromCp1250("\xC0\x80")},          // overlong
        {"\xED\xA0\x80", fromCp1250("\xED\xA0\x80")},  // surrogate
        {"\xC3", fromCp1250("\xC3")},                  // cut sequence
    };
    // One invalid sequence anywhere sends the whole input through the code page, which is why
    // those expected values are built with fromCp1250 on the same bytes.
    for (const auto& c : cases)
        EXPECT_EQ(decodeText(c.bytes), c.expected) << c.bytes;
}

TEST(DecodeText, TellsHowItTookTheBytes) {
    const struct {
        std::string bytes;
        TextEncoding encoding;
    } cases[] = {
        {"", TextEncoding::Cp1250},
        {"abc", TextEncoding::Cp1250},
        {"\xF5", TextEncoding::Cp1250},
        {"ő", TextEncoding::Utf8},
        {"\xEF\xBB\xBF"
         "a",
         TextEncoding::Utf8WithMark},
        {"ő\r\n\xF5\r\n", TextEncoding::Cp1250},  // mixed: the code page throughout
    };
    // Empty and pure ASCII input report the code page, since only a multi-byte character or the
    // mark selects UTF-8.
    for (const auto& c : cases) {
        EXPECT_EQ(detectEncoding(c.bytes), c.encoding) << c.bytes;
        // What a writer makes of the decoded text in that encoding is the file again.
        EXPECT_EQ(encodeText(decodeText(c.bytes), c.encoding), c.bytes) << c.bytes;
    }
}

TEST(Cp1250, FitsOnlyWhatTheCodePageHolds) {
    // U+0081 fits because byte 0x81 decodes to it, while U+FFFD and invalid UTF-8 have no code
    // page byte.
    for (const char* text : {"", "abc", "árvíztűrő TÜKÖRFÚRÓGÉP", "€ – „” ˙", "\u0081"})
        EXPECT_TRUE(fitsCp1250(text)) << text;
    for (const char* text : {"õ", "España", "✓", "Ελλάδα", "😀", "x\xFFy", "\uFFFD"})
        EXPECT_FALSE(fitsCp1250(text)) << text;
}

TEST(CodePoints, CountAndConvert) {
    const struct {
        std::string text;
        std::size_t count;
    } counts[] = {{"", 0}, {"abc", 3}, {"őű", 2}, {"😀", 1}, {"\xFF", 1}, {"a\xC3", 2}, {"\xE2\x82", 2}};
    // Each invalid byte counts as one character, and so does each byte of a cut sequence.
    for (const auto& c : counts)
        EXPECT_EQ(charCount(c.text), c.count) << c.text;

    EXPECT_EQ(toCodePoints("aő😀"), (std::u32string{U'a', 0x151, 0x1F600}));
    EXPECT_EQ(toCodePoints("a\xFF"), (std::u32string{U'a', 0xFFFD}));
    EXPECT_EQ(fromCodePoints(U"aő😀€"), "aő😀€");
    // A lone surrogate and a value past U+10FFFF each become U+FFFD.
    EXPECT_EQ(fromCodePoints(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
}

}  // namespace
}  // namespace suite
