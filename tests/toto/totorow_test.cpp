/*
 * Checks the row-text helpers: readTotoFields splits file text into fields, passesLengthTest and
 * passesListingTest judge whether a field has the shape of a row, and matchSign reads one match's
 * sign from a row.
 */
#include "toto/totorow.h"

#include <gtest/gtest.h>

namespace toto {
namespace {

using Fields = std::vector<std::string>;

// Fourteen one-character signs, the last being the plus-one, joined by single blanks, give 14 + 13
// = 27 characters.
const std::string kRow = "1 x 2 2 1 1 x 2 1 2 x 1 x 1";

// Only the text inside quotes is kept for a quoted field, and a comma starts a new field, so one
// line can yield several fields.
TEST(TotoFields, ReadEachLineAsOneFieldKeepingTrailingBlanks) {
    struct Case {
        const char* what;
        std::string text;
        Fields fields;
    } cases[] = {
        {"bare rows, CR LF", kRow + "\r\n" + kRow + "\r\n", {kRow, kRow}},
        {"LF only, last line unended", kRow + "\n" + kRow, {kRow, kRow}},
        {"leading blanks and tabs dropped", "   \t" + kRow + "\r\n", {kRow}},
        {"a trailing blank stays", kRow + " \r\n", {kRow + " "}},
        {"quotes dropped, text after them passed over", "  \"" + kRow + "\" junk\r\n", {kRow}},
        {"a comma ends the field", "1 x,2 1\r\n", {"1 x", "2 1"}},
        {"a comma at the end leaves an empty field", "1 x,", {"1 x", ""}},
        {"an empty line is an empty field", "\r\n" + kRow + "\r\n", {"", kRow}},
        {"no text, no field", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readTotoFields(c.text), c.fields) << c.what;
}

TEST(TotoRow, LengthAndListingTests) {
    std::string upper = kRow;
    for (char& ch : upper)
        if (ch == 'x')
            ch = 'X';
    struct Case {
        std::string field;
        bool length;
        bool listing;
    } cases[] = {
        {kRow, true, true},
        {upper, true, true},
        {"   " + kRow + "  ", true, true},               // trimming comes first
        {"1 x 2 2 1 1 x 2 1 2 x 1 x", false, false},     // no plus-one sign: 25
        {"1  x 2 2 1 1 x 2 1 2 x 1 x 1", false, false},  // two blanks: 28
        {"abcdefghijklmnopqrstuvwxyz0", true, false},    // 27, but no blank second
        {"é é é é é é é é é é é é é é", true, true},     // characters, not bytes
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(passesLengthTest(c.field), c.length) << c.field;
        EXPECT_EQ(passesListingTest(c.field), c.listing) << c.field;
    }
}

TEST(TotoRow, SignsAreTrimmedLowerCasedAndOnlyThirteen) {
    const std::string upper = "1 X 2 2 1 1 x 2 1 2 X 1 X 1";
    for (int m = 1; m <= 13; ++m)
        EXPECT_EQ(matchSign(upper, m), matchSign(kRow, m)) << m;
    // Sign m begins at character 2(m−1), so m = 13 reads from character 24, the x just before the
    // plus-one sign.
    EXPECT_EQ(matchSign(kRow, 1), "1");
    EXPECT_EQ(matchSign(kRow, 2), "x");
    EXPECT_EQ(matchSign(kRow, 13), "x");
    EXPECT_EQ(matchSign("1 x", 3), "");     // past the end
    EXPECT_EQ(matchSign("1 x2", 2), "x2");  // two characters, no blank between
    EXPECT_EQ(matchSign("1   2", 2), "");   // a blank sign is empty
    EXPECT_EQ(matchSign("1 É 2", 2), "é");  // an accented letter folds too
}

}  // namespace
}  // namespace toto
