/*
 * Checks the two column edits of a wheel. widenColumn copies every row whose column k holds the
 * selected sign, and gives each copy the sign one above the range box. narrowColumn drops the rows
 * holding the selected sign in column k and moves every larger sign in that column down by one.
 * Rows are text of two-character signs split by single blanks, so column k starts at character 3(k
 * − 1). Rows too short for the column, and text after column 6, pass through untouched.
 */
#include "goaltoto/reshape.h"

#include <gtest/gtest.h>

#include "goaltoto/goalrow.h"

namespace goaltoto {
namespace {

using Lines = std::vector<std::string>;

TEST(WidenColumn, CopiesTheRowsOfTheSelectedSignWithTheNewSign) {
    const Lines wheel{"01 01 01 01 01 01", "01 02 01 01 01 01", "02 01 01 01 01 01"};
    // Rows 1 and 3 carry 01 in column 2, so both are copied. Range "2" gives the new sign 2 + 1 =
    // 03. Row 2, with 02 there, is not copied.
    const Widening w = widenColumn(wheel, 2, 1, "2");
    EXPECT_TRUE(w.signFits);
    EXPECT_EQ(w.copies, (Lines{"01 03 01 01 01 01", "02 03 01 01 01 01"}));
}

TEST(WidenColumn, TableOfCases) {
    struct Case {
        const char* name;
        Lines rows;
        int k;
        int selected;
        const char* range;
        Lines copies;
    };
    // In every case the new sign is the range box plus one, as two digits: an empty box reads as 0
    // and gives 01, and "20" gives 21. Only an exact two-character match of the selected sign is
    // copied, so " 1" is not taken for 01.
    const Case cases[] = {
        {"column 1 of a short row", {"04 02 01"}, 1, 4, "4", {"05 02 01"}},
        {"a range box edited below the largest sign", {"01 01", "03 01"}, 1, 1, "2", {"03 01"}},
        {"an empty range box counts 0", {"01 01"}, 1, 1, "", {"01 01"}},
        {"no row carries the selected sign", {"01 01"}, 1, 2, "2", {}},
        {"text after column 6 is kept", {"01 01 01 01 01 01 x "}, 6, 1, "1", {"01 01 01 01 01 02 x "}},
        {"a row too short for the column", {"01 01", "01 01 01 01"}, 4, 1, "1", {"01 01 01 02"}},
        {"exact characters only", {" 1 01", "01 01"}, 1, 1, "1", {"02 01"}},
        {"20 becomes 21", {"20 01"}, 1, 20, "20", {"21 01"}},
        // Copies are never copied again within the same press.
        {"new sign equal to the selected one", {"02 01"}, 1, 2, "1", {"02 01"}},
    };
    for (const Case& c : cases) {
        const Widening w = widenColumn(c.rows, c.k, c.selected, c.range);
        EXPECT_TRUE(w.signFits) << c.name;
        EXPECT_EQ(w.copies, c.copies) << c.name;
    }
}

TEST(WidenColumn, RefusesASignThatIsNoTwoDigitSign) {
    // None of these boxes gives a sign between 01 and 99, so the sign is refused and nothing is
    // copied. "98", which gives 99, is accepted.
    for (const char* range : {"99", "150", "-1", "-5", "98.6"}) {
        const Widening w = widenColumn({"01 01"}, 1, 1, range);
        EXPECT_FALSE(w.signFits) << range;
        EXPECT_TRUE(w.copies.empty()) << range;
    }
    EXPECT_TRUE(widenColumn({"01 01"}, 1, 1, "98").signFits);
}

TEST(NarrowColumn, WorkedExampleInEveryColumn) {
    const Lines before{"01 01 01 01 01 01", "02 02 01 01 01 01", "01 03 02 01 01 01", "02 04 01 01 01 01"};
    const Lines after{"01 01 01 01 01 01", "01 02 02 01 01 01", "02 03 01 01 01 01"};
    // With value 2 selected in column 2, row 2 is dropped, 03 becomes 02 and 04 becomes 03. The
    // other columns are untouched.
    EXPECT_EQ(narrowColumn(before, 2, 2), after);
    // The same rows with columns 2 and k swapped, for every column k.
    const auto swapped = [](const Lines& rows, int k) {
        Lines out;
        for (const std::string& r : rows) {
            // Swaps columns 2 and k through signText and withSign. For k = 2 both writes put the
            // same sign back, so the rows come out unchanged.
            const std::string a(signText(r, 2)), b(signText(r, k));
            out.push_back(withSign(withSign(r, 2, b), k, a));
        }
        return out;
    };
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(narrowColumn(swapped(before, k), k, 2), swapped(after, k)) << k;
}

TEST(NarrowColumn, TableOfCases) {
    struct Case {
        const char* name;
        Lines rows;
        int k;
        int selected;
        Lines after;
    };
    // Renumbering compares numeric values, not text. "00", "ab" and blanks never match the
    // selected value and are never moved. A value that no row carries still lowers every value
    // above it.
    const Case cases[] = {
        {"the highest value renumbers nothing", {"01 01", "02 01", "03 01"}, 1, 3, {"01 01", "02 01"}},
        {"value 1 moves every other sign down", {"01 01", "02 01", "03 05"}, 1, 1, {"01 01", "02 05"}},
        {"two-digit values", {"11 01", "12 01", "13 01", "20 01"}, 1, 12, {"11 01", "12 01", "19 01"}},
        {"every row carries it", {"01 01", "01 02"}, 1, 1, {}},
        {"other columns holding the value stay", {"02 01 02", "01 02 03"}, 1, 2, {"01 02 03"}},
        {"text after column 6 stays", {"01 01 01 01 01 03 xyz"}, 6, 2, {"01 01 01 01 01 02 xyz"}},
        // The list shown may be older than the wheel (after a reduction):
        // renumbering goes by value, so a value no row carries any more
        // still moves the values above it, and values past the list too.
        {"a selected value no row carries",
         {"01 01", "03 01", "05 01", "21 01"},
         1,
         2,
         {"01 01", "02 01", "04 01", "20 01"}},
        {"signs that are no number stay",
         {"00 01", "ab 01", "   01", "03 01"},
         1,
         1,
         {"00 01", "ab 01", "   01", "02 01"}},
        {"a row too short for the column stays", {"01 01", "01 02 03 04 05 0"}, 6, 1, {"01 01", "01 02 03 04 05 0"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(narrowColumn(c.rows, c.k, c.selected), c.after) << c.name;
}

}  // namespace
}  // namespace goaltoto
