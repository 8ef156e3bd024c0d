#include "toto/hits.h"

#include <gtest/gtest.h>

#include <random>

#include "toto/totorow.h"

namespace toto {
namespace {

// The hits against a result line as the reading rules say: the first
// character of each of the 13 signs (a blank for an empty one) compared.
int plainLineHits(const std::string& row, const std::string& line) {
    int h = 0;
    for (int m = 1; m <= 13; ++m) {
        const std::string a = matchSign(row, m);
        const std::string b = matchSign(line, m);
        const std::string fa = a.empty() ? " " : a.substr(0, 1);
        const std::string fb = b.empty() ? " " : b.substr(0, 1);
        h += fa == fb;
    }
    return h;
}

TEST(RowSigns, ReadAsTheRulesSay) {
    const RowSigns r = readRowSigns("1 X 2 x2 1 1 x 2 1 2 x 1 x 1");
    // Match 4 reads "x2": no sign of the grid, first character "x".
    EXPECT_EQ(r.ones & 1u, 1u);
    EXPECT_EQ(r.draws & 2u, 2u);
    EXPECT_EQ(r.twos & 4u, 4u);
    EXPECT_EQ((r.ones | r.draws | r.twos) & 8u, 0u);
    EXPECT_EQ(r.first[3], U'x');
    EXPECT_TRUE(r.clean);

    const RowSigns shortRow = readRowSigns("1 x 2");
    EXPECT_EQ(shortRow.first[3], U' ');
    EXPECT_FALSE(shortRow.clean);
    EXPECT_EQ(shortRow.ones | shortRow.draws | shortRow.twos, 0b111u);

    const RowSigns accented = readRowSigns("1 É 2 1 1 1 1 1 1 1 1 1 1 1");
    EXPECT_EQ(accented.first[1], U'é');
    EXPECT_FALSE(accented.clean);
    EXPECT_EQ(accented.first[2], U'2');
}

TEST(RowSigns, CleanWordsCountMatchOneFirst) {
    EXPECT_EQ(readRowSigns("1 1 1 1 1 1 1 1 1 1 1 1 1 1").word, 0u);
    EXPECT_EQ(readRowSigns("1 1 1 1 1 1 1 1 1 1 1 1 2 1").word, 2u);
    EXPECT_EQ(readRowSigns("x 1 1 1 1 1 1 1 1 1 1 1 1 1").word, 531441u);
    EXPECT_EQ(readRowSigns("2 2 2 2 2 2 2 2 2 2 2 2 2 x").word, kSignWords - 1);
}

TEST(MarkedResult, MarkedSignsScore) {
    TotoMarks marks;
    for (int m = 1; m <= 13; ++m)
        marks.toggle(m, 1);  // "1" everywhere
    EXPECT_FALSE(MarkedResult::fromMarks(TotoMarks{}).has_value());
    marks.toggle(2, 2);
    marks.toggle(2, 3);  // match 2: all three
    marks.toggle(5, 2);  // match 5: 1 and x
    const auto result = MarkedResult::fromMarks(marks);
    ASSERT_TRUE(result);
    const struct {
        const char* row;
        int hits;
    } cases[] = {
        {"1 1 1 1 1 1 1 1 1 1 1 1 1 2", 13},
        {"1 2 1 1 X 1 1 1 1 1 1 1 1 2", 13},  // a three-way match takes any sign; X is x
        {"2 x 2 2 2 2 2 2 2 2 2 2 2 1", 1},
        {"x 1 x x 2 x x x x x x x x 1", 1},
        {"1 1 1 1 1 1 1 1 1 1 1 1 x 1", 12},   // the plus-one sign never counts
        {"1 1 1", 3},                          // short rows: empty signs score nothing
        {"11 1 1 1 1 1 1 1 1 1 1 1 1 1", 12},  // match 1 reads "11", the others " 1"
    };
    for (const auto& c : cases)
        EXPECT_EQ(result->hits(readRowSigns(c.row)), c.hits) << c.row;
}

// Rows and lines of signs 1, x, 2 with now and then an odd character, a
// blank or an upper-case X.
std::string randomRow(std::mt19937& rng, int oddOneIn) {
    static const char* kSigns[] = {"1", "x", "2"};
    std::string row;
    for (int m = 1; m <= 14; ++m) {
        const unsigned r = rng();
        std::string s = kSigns[r % 3];
        if (oddOneIn && (r >> 8) % static_cast<unsigned>(oddOneIn) == 0)
            s = (r >> 16) % 3 == 0 ? " " : (r >> 16) % 3 == 1 ? "X" : "?";
        row += s;
        if (m < 14)
            row += ' ';
    }
    return row;
}

TEST(BestHits, TableAndPlainWalkAgreeWithTheReadingRules) {
    std::mt19937 rng(99);
    std::vector<std::string> lineTexts;
    // Near copies of a few rows, so that high counts occur.
    for (int i = 0; i < 60; ++i)
        lineTexts.push_back(randomRow(rng, i % 3 == 0 ? 9 : 0));
    std::vector<LineSigns> lines;
    for (const auto& t : lineTexts)
        lines.push_back(readRowSigns(t).first);
    BestHits best(lines);
    BestHits table(lines);
    table.useTable(true);
    ASSERT_TRUE(table.tableInUse());
    for (int t = 0; t < 400; ++t) {
        std::string row = t % 4 == 0 ? lineTexts[rng() % lineTexts.size()] : randomRow(rng, t % 5 == 0 ? 7 : 0);
        if (t % 4 == 0)
            row[2 * (rng() % 13)] = "1x2"[rng() % 3];  // one change at most
        int expected = 0;
        for (const auto& line : lineTexts)
            expected = std::max(expected, plainLineHits(row, line));
        const RowSigns signs = readRowSigns(row);
        EXPECT_EQ(best.bestPlain(signs), expected) << row;
        EXPECT_EQ(table.best(signs), expected) << row;
    }
}

TEST(BestHits, NoLinesNoHitsAndOnlyOddLinesNeedNoTable) {
    BestHits none({});
    none.useTable(true);
    EXPECT_FALSE(none.tableInUse());
    EXPECT_EQ(none.best(readRowSigns("1 1 1 1 1 1 1 1 1 1 1 1 1 1")), 0);
    BestHits odd({readRowSigns("? 1 1 1 1 1 1 1 1 1 1 1 1 1").first});
    odd.useTable(true);
    EXPECT_FALSE(odd.tableInUse());
    EXPECT_EQ(odd.best(readRowSigns("1 1 1 1 1 1 1 1 1 1 1 1 1 1")), 12);
    EXPECT_TRUE(BestHits::worthATable(98415, 32736));
    EXPECT_FALSE(BestHits::worthATable(100, 100));
}

}  // namespace
}  // namespace toto
