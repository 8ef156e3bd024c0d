/*
 * Tests readFields and FieldReader, which split decoded text into trimmed fields at commas and
 * line ends. Parameterized cases cover line endings, commas and quotes. Further tests check when
 * the end is reported, very long inputs, and input made of arbitrary bytes.
 */
#include "common/core/fieldreader.h"

#include <gtest/gtest.h>

#include <string>

#include "common/core/encoding.h"

namespace suite {
namespace {
using Strings = std::vector<std::string>;

struct FieldCase {
    std::string text;
    Strings fields;
};

// Makes gtest name a failing parameter by its input text alone, printed as a quoted string.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.text); }

class ReadFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ReadFields, SplitsAsTheProgramsRead) { EXPECT_EQ(readFields(GetParam().text), GetParam().fields); }

// CR LF, LF and a lone CR each end a line, and blanks and tabs around a field are trimmed. A blank
// line gives one empty field, but a final line end adds no empty field after it.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadFields,
    ::testing::Values(FieldCase{"", {}}, FieldCase{"01 02 03", {"01 02 03"}}, FieldCase{"  01 02 03 ", {"01 02 03"}},
                      FieldCase{"\t 01 02\t \r\n", {"01 02"}},
                      FieldCase{"01 02\r\n03 04\n05 06\r07 08", {"01 02", "03 04", "05 06", "07 08"}},
                      FieldCase{"a\r\n", {"a"}}, FieldCase{"\r\n", {""}}, FieldCase{"\n\n", {"", ""}},
                      FieldCase{"a\r\n\r\nb", {"a", "", "b"}}, FieldCase{"   \r\nb", {"", "b"}}));

// A trailing comma leaves an empty last field, even right before a line end, so "a,\r\nb" gives a,
// empty, b.
INSTANTIATE_TEST_SUITE_P(Commas, ReadFields,
                         ::testing::Values(FieldCase{"1,2", {"1", "2"}}, FieldCase{"a,", {"a", ""}},
                                           FieldCase{",", {"", ""}}, FieldCase{"a,,b", {"a", "", "b"}},
                                           FieldCase{"a , b ,c", {"a", "b", "c"}}, FieldCase{"a,\r\nb", {"a", "", "b"}},
                                           FieldCase{"a,b\r\nc", {"a", "b", "c"}}));

// A quote at the start of a field keeps blanks and commas up to the closing quote and drops what
// follows up to the next separator. A quote elsewhere is kept as text, and an unclosed quote stops
// at the line end.
INSTANTIATE_TEST_SUITE_P(
    Quotes, ReadFields,
    ::testing::Values(FieldCase{"\"01 02\"", {"01 02"}}, FieldCase{"  \" 01 02 \"  ", {" 01 02 "}},
                      FieldCase{"\"a,b\",c", {"a,b", "c"}}, FieldCase{"\"ab\"xyz,c", {"ab", "c"}},
                      FieldCase{"\"ab\" \r\nc", {"ab", "c"}}, FieldCase{"\"\"", {""}}, FieldCase{"\"abc", {"abc"}},
                      FieldCase{"\"abc\r\nd\"", {"abc", "d\""}},  // a quote never runs across lines
                      FieldCase{"x\"y\"", {"x\"y\""}}));

// atEnd stays false after the comma, because the empty field after it has still to be read.
TEST(FieldReader, ReportsTheEndOnlyAfterTheLastField) {
    FieldReader r("a,");
    ASSERT_FALSE(r.atEnd());
    EXPECT_EQ(r.next(), "a");
    ASSERT_FALSE(r.atEnd());
    EXPECT_EQ(r.next(), "");
    EXPECT_TRUE(r.atEnd());
}

TEST(FieldReader, LongInputs) {
    // One 2 MB line of wheel numbers.
    std::string row;
    while (row.size() < 2'000'000)
        row += "01 02 03 ";
    const auto one = readFields(" " + row + "\r\n");
    ASSERT_EQ(one.size(), 1u);
    // The field loses the added leading blank and the row's last trailing blank.
    EXPECT_EQ(one[0], row.substr(0, row.size() - 1));

    // Many short fields on one line.
    std::string numbers;
    for (int i = 0; i < 200'000; ++i)
        numbers += std::to_string(i % 90 + 1) + ",";
    const auto many = readFields(numbers);
    // Each of the 200,000 numbers is followed by a comma, so there are 200,001 fields and the last
    // one is empty.
    ASSERT_EQ(many.size(), 200'001u);
    EXPECT_EQ(many[0], "1");
    EXPECT_EQ(many[199'999], std::to_string(199'999 % 90 + 1));
    EXPECT_EQ(many.back(), "");
}

TEST(FieldReader, BinaryInputKeepsNoLineEnds) {
    std::string bytes;
    for (int rep = 0; rep < 3; ++rep)
        for (int b = 0; b < 256; ++b)
            bytes += static_cast<char>(b);
    // Decoding every byte through the code page yields control characters, and no field may keep a
    // CR or LF.
    const auto fields = readFields(decodeText(bytes));
    EXPECT_FALSE(fields.empty());
    for (const auto& f : fields)
        EXPECT_EQ(f.find_first_of("\r\n"), std::string::npos) << f;
}

}  // namespace
}  // namespace suite
