#include "drawreplay/kenoreplay.h"

#include <gtest/gtest.h>

#include <random>

#include "../common/core/temp_folder.h"
#include "common/core/numtext.h"
#include "keno_reference.h"

namespace drawreplay {
namespace {

// A keno line: the serial, then the numbers as " 07".
std::string kenoLine(int serial, const std::vector<int>& numbers) {
    std::string line = suite::format(serial, "0000");
    for (int n : numbers)
        line += " " + suite::format(n, "00");
    return line;
}

std::vector<int> span(int first, int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i)
        v.push_back(first + i);
    return v;
}

// Three draws: 1..20, 21..40, 41..60.
const std::vector<std::string> kThree = {kenoLine(1, span(1, 20)), kenoLine(2, span(21, 20)),
                                         kenoLine(3, span(41, 20))};

KenoDraws draws(const std::vector<std::string>& lines) { return KenoDraws(suite::DrawHistory{lines}); }

TEST(KenoReplay, ListsEachRowWithItsCountInBothOrders) {
    const std::vector<std::string> rows = {"21 22 23", "01 02 03", "02 03 41", "01 02 03 "};
    const KenoReplay r = replayKeno(draws(kThree), rows, 1, 3, 0);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.lastDraw, 3);
    EXPECT_EQ(r.counts, (std::vector<std::int32_t>{1, 1, 0, 1}));
    EXPECT_EQ(r.fileLines,
              (std::vector<std::string>{"  21 22 23   1", "  01 02 03   1", "  02 03 41   0", "  01 02 03    1"}));
    // Fewest counted draws first, equal counts by the row text.
    EXPECT_EQ(r.countLines,
              (std::vector<std::string>{"    0  02 03 41", "    1  01 02 03", "    1  01 02 03 ", "    1  21 22 23"}));
    EXPECT_EQ(r.rowsByCount, (std::vector<std::string>{"02 03 41", "01 02 03", "01 02 03 ", "21 22 23"}));
    EXPECT_EQ(r.total, 3);
}

TEST(KenoReplay, AllowedErrorsLowerTheHitsNeeded) {
    // Against the three draws the row has 3, 2 and 0 hits.
    const std::vector<std::string> row = {"01 02 03 21 22"};
    struct Case {
        int errors;
        std::int32_t count;
    };
    for (const Case& c :
         {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 2}, Case{5, 3}, Case{9, 3}, Case{-1, 0}})
        EXPECT_EQ(replayKeno(draws(kThree), row, 1, 3, c.errors).counts.at(0), c.count) << c.errors;
}

TEST(KenoReplay, RowPlacesAreReadAsDesigned) {
    struct Case {
        std::string row;
        int errors;
        std::int32_t count;  // over the three draws
    };
    for (const Case& c : {
             Case{"01 02 85", 0, 0},                             // above 80: a miss in every draw
             Case{"01 02 85", 1, 1}, Case{"01 00 02", 0, 0},     // 0 ends the row: its place and those after are misses
             Case{"01 00 02", 2, 1}, Case{"05 05", 0, 1},        // a repeated number counts twice
             Case{"-1 02", 1, 1},                                // below 1: a miss, never a flag outside the table
             Case{"01 02 0", 0, 1},                              // 7 characters: two numbers
             Case{"1 2 3", 1, 1},                                // 5 characters: the numbers 12 and 3
             Case{"5", 0, 3},                                    // no whole number: every draw counts
             Case{"01 02 03 04 05 06 07 08 09 10 11 12", 0, 1},  // more than 10 numbers still count here
         }) {
        const KenoReplay r = replayKeno(draws(kThree), {c.row}, 1, 3, c.errors);
        EXPECT_EQ(r.counts.at(0), c.count) << c.row << " E=" << c.errors;
        EXPECT_EQ(r.counts, test::plainReplay(test::PlainDraws(kThree), {c.row}, 1, 3, c.errors)) << c.row;
    }
}

TEST(KenoReplay, RangeFollowsTheLinesFromTheFromSerial) {
    const std::vector<std::string> history = {kenoLine(7, span(1, 20)), kenoLine(8, span(1, 20)),
                                              kenoLine(10, span(1, 20))};
    const std::vector<std::string> row = {"01 02"};
    struct Case {
        double from;
        int to;
        bool found;
        std::int32_t count;
        int lastDraw;
    };
    for (const Case& c : {
             Case{7, 7, true, 1, 7},    // a single draw
             Case{8, 9, true, 2, 9},    // the draw after 8 is the next line, whatever its serial
             Case{7, 20, true, 3, 9},   // lines run out: the replay ends with the last one
             Case{9, 10, false, 0, 0},  // no line carries 9
             Case{7.5, 10, false, 0, 0},
             Case{-7, 10, false, 0, 0},
         }) {
        const KenoReplay r = replayKeno(draws(history), row, c.from, c.to, 0);
        EXPECT_EQ(r.found, c.found) << c.from;
        EXPECT_EQ(r.lastDraw, c.lastDraw) << c.from;
        if (c.found)
            EXPECT_EQ(r.counts.at(0), c.count) << c.from;
        else
            EXPECT_TRUE(r.fileLines.empty() && r.countLines.empty());
    }
}

TEST(KenoReplay, BoxesAreCorrectedInTheDesignedOrder) {
    struct Case {
        const char *errors, *from, *to;
        int previousTo;
        ReplaySettings expected;
    };
    const int newest = 40;
    for (const Case& c : {
             Case{"0", " 1", "40 ", 0, {0, 1, 40, false, false}},
             Case{"", "", "12", 0, {0, 1, 12, false, false}},          // empty boxes: 0 errors, draw 1
             Case{" 2 ", "abc", "99", 0, {2, 1, 40, true, false}},     // above the newest: lowered
             Case{"99999", "5", "", 0, {0, 5, 0, false, true}},        // too many errors: 0; empty to: 0
             Case{"2.5", "3", "70000", 33, {2, 3, 33, false, false}},  // no 16-bit to: the previous one
             Case{"-1", "9", "7", 0, {-1, 9, 7, false, true}},
             Case{"1", "2.5", "2", 0, {1, 2.5, 2, false, true}},
         }) {
        const ReplaySettings s = replaySettings(c.errors, c.from, c.to, c.previousTo, newest);
        EXPECT_EQ(s.allowedErrors, c.expected.allowedErrors) << c.errors;
        EXPECT_EQ(s.from, c.expected.from) << c.from;
        EXPECT_EQ(s.to, c.expected.to) << c.to;
        EXPECT_EQ(s.toLowered, c.expected.toLowered) << c.to;
        EXPECT_EQ(s.nothing, c.expected.nothing) << c.from << ".." << c.to;
    }
}

TEST(KenoReplay, RowsPastTheListCapacityAreNeitherCountedNorListed) {
    std::vector<std::string> rows(32737, "01 02");
    rows.back() = "01";
    const KenoReplay r = replayKeno(draws(kThree), rows, 1, 3, 0);
    EXPECT_EQ(r.fileLines.size(), 32736u);
    EXPECT_EQ(r.countLines.size(), 32736u);
    EXPECT_EQ(r.total, 32736);
}

using KenoHistoryFile = suite::test::TempFolder;

// The history as the window reads it, from "keno.old".
KenoDraws readDraws(const std::filesystem::path& folder) {
    const auto history = suite::readDrawHistory(folder, suite::kKenoCopyName);
    return history ? KenoDraws(*history) : KenoDraws{};
}

TEST_F(KenoHistoryFile, HistoryKeepsItsDrawsWithoutTrailingEmptyLines) {
    put("keno.old", kenoLine(5, span(1, 20)) + "\r\n0006 80 81 00 01\r\n\r\n  \r\n");
    const KenoDraws d = readDraws(dir_);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d.newestText(), "0006");
    EXPECT_TRUE(d.draw(1).test(80));
    EXPECT_FALSE(d.draw(1).test(0));
    EXPECT_EQ(d.findSerial(5), std::optional<std::size_t>{0});
    EXPECT_FALSE(d.findSerial(6.5));
    put("keno.old", kenoLine(12, {1}) + "\n\n");
    EXPECT_EQ(readDraws(dir_).newestText(), "0012");
    EXPECT_EQ(draws({}).newestText(), "");
}

// Past draw 9999 the serials grow a digit: "10000 01 02 ...".
std::vector<std::string> longKenoHistory(int count) {
    std::vector<std::string> lines;
    for (int serial = 1; serial <= count; ++serial) {
        std::vector<int> numbers = span(1 + serial % 60, 19);  // 19 numbers drifting over 1..79
        numbers.push_back(80);                                 // and 80 in every draw
        lines.push_back(kenoLine(serial, numbers));
    }
    return lines;
}

TEST_F(KenoHistoryFile, HistoryPastDraw9999IsReplayedOverItsWholeRange) {
    const std::vector<std::string> lines = longKenoHistory(12000);
    ASSERT_EQ(lines[9999].substr(0, 9), "10000 41 ");
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    put("keno.old", bytes);
    const KenoDraws d = readDraws(dir_);
    ASSERT_EQ(d.size(), 12000u);
    EXPECT_EQ(d.newestText(), "12000");
    EXPECT_EQ(d.findSerial(10500), std::optional<std::size_t>{10499});

    // The to box starts at the newest draw and keeps it.
    const int newest = suite::toInt16(suite::val(d.newestText() + " ")).value_or(0);
    const ReplaySettings s = replaySettings("0", "1", d.newestText(), newest, newest);
    EXPECT_EQ(s.to, 12000);
    EXPECT_FALSE(s.toLowered);
    EXPECT_FALSE(s.nothing);

    // 80 is in every draw, 1 in the draws whose serial is a multiple of 60,
    // 60 in 19 draws of every 60.
    const std::vector<std::string> rows = {"80", "01", "80 60"};
    const KenoReplay r = replayKeno(d, rows, s.from, s.to, s.allowedErrors);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.lastDraw, 12000);
    EXPECT_EQ(r.counts, (std::vector<std::int32_t>{12000, 200, 3800}));
    EXPECT_EQ(r.counts, test::plainReplay(test::PlainDraws(lines), rows, 1, 12000, 0));
    // A late draw's numbers stand where its longer serial leaves them.
    EXPECT_TRUE(d.draw(11999).test(80));
    EXPECT_TRUE(d.draw(11999).test(1));  // 12000 % 60 == 0: 1..19
    EXPECT_TRUE(d.draw(11999).test(19));
    EXPECT_FALSE(d.draw(11999).test(20));
    EXPECT_EQ(d.serial(11999), 12000);
}

TEST(KenoReplay, MatchesThePlainWalkOnRandomWheels) {
    std::mt19937 rng(2024);
    const auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 40; ++round) {
        // Up to 200 draws, serials rising with an occasional gap.
        std::vector<std::string> history;
        int serial = uniform(0, 3);
        for (int i = uniform(1, 200); i > 0; --i) {
            serial += uniform(0, 9) == 0 ? 2 : 1;
            std::vector<int> pool = span(1, 80);
            std::shuffle(pool.begin(), pool.end(), rng);
            pool.resize(20);
            std::sort(pool.begin(), pool.end());
            if (uniform(0, 20) == 0)
                pool.back() = 0;  // a short line
            history.push_back(kenoLine(serial, pool));
        }
        std::vector<std::string> rows;
        for (int i = uniform(1, 30); i > 0; --i) {
            std::string row;
            for (int j = uniform(1, 12); j > 0; --j) {
                int n = uniform(1, 20);  // few numbers: repeats and hits are common
                if (uniform(0, 25) == 0)
                    n = uniform(0, 1) ? 0 : 81 + uniform(0, 18);
                row += (row.empty() ? "" : " ") + suite::format(n, "00");
            }
            if (uniform(0, 8) == 0)
                row += " ";
            rows.push_back(row);
        }
        const KenoDraws d = draws(history);
        const test::PlainDraws plainDraws(history);
        const int from =
            suite::drawSerial(history[static_cast<std::size_t>(uniform(0, static_cast<int>(history.size()) - 1))]);
        const int to = from + uniform(0, 250);
        const int errors = uniform(-1, 11);
        const KenoReplay r = replayKeno(d, rows, from, to, errors);
        ASSERT_TRUE(r.found);
        ASSERT_EQ(r.counts, test::plainReplay(plainDraws, rows, from, to, errors)) << "round " << round;
        for (const std::string& row : rows) {
            const test::PlainGap plain = test::plainGap(plainDraws, row);
            const FullHitGap gap = fullHitGap(d, readKenoRow(row));
            ASSERT_EQ(gap.longest, plain.longest) << row;
            ASSERT_EQ(gap.current, plain.current) << row;
            ASSERT_EQ(lifePathLines(d, row).size(), plain.fullHitSerials.size() + 1) << row;
        }
    }
}

// Twenty draws; the row 01 02 03 is fully drawn in draws 5 and 12 only.
std::vector<std::string> twentyDraws(int fullHitEnd = 0) {
    std::vector<std::string> history;
    for (int k = 1; k <= 20; ++k) {
        const bool full = k == 5 || k == 12 || k == fullHitEnd;
        history.push_back(kenoLine(k, full ? span(1, 20) : span(3, 20)));
    }
    return history;
}

TEST(KenoGaps, LifePathAndGapsOfARow) {
    const KenoDraws d = draws(twentyDraws());
    EXPECT_EQ(lifePathLines(d, "01 02 03"), (std::vector<std::string>{"    5  5", "   12  7", "*  2   8"}));
    const FullHitGap gap = fullHitGap(d, readKenoRow("01 02 03"));
    EXPECT_EQ(gapColumns(gap), "   0008  0007");

    // Fully drawn in the last draw: current gap 0.
    EXPECT_EQ(gapColumns(fullHitGap(draws(twentyDraws(20)), readKenoRow("01 02 03"))), "   0000  0008");
    // Gaps are differences of serials, not of line positions.
    std::vector<std::string> gapped = twentyDraws();
    gapped.erase(gapped.begin() + 7);  // no draw 8
    EXPECT_EQ(lifePathLines(draws(gapped), "01 02 03"), (std::vector<std::string>{"    5  5", "   12  7", "*  2   8"}));
}

TEST(KenoGaps, RowsThatCannotBeFullyHit) {
    const KenoDraws d = draws(twentyDraws());
    for (const char* row : {"01 02 03 04 05 06 07 08 09 10 11",  // more than 10 numbers
                            "01 00 02", "01 02 81", "03 04 99"}) {
        EXPECT_EQ(lifePathLines(d, row), std::vector<std::string>{"*  0   20"}) << row;
        const FullHitGap gap = fullHitGap(d, readKenoRow(row));
        EXPECT_EQ(gap.longest, 0) << row;
        EXPECT_EQ(gap.current, 20) << row;
    }
    // Ten numbers are still a full-hit row.
    EXPECT_EQ(lifePathLines(d, "01 02 03 04 05 06 07 08 09 10").back(), "*  2   8");
    // No history: the summary alone.
    EXPECT_EQ(lifePathLines(draws({}), "01 02 03"), std::vector<std::string>{"*  0   0"});
}

TEST(KenoGaps, TeljesAppendsTheGapsOfCountedRows) {
    const KenoDraws d = draws(twentyDraws());
    const std::vector<std::string> rows = {"41 42", "01 02 03", "03 04", "01 02 90"};
    const std::vector<std::string> lines = {"    0  41 42", "    2  01 02 03", "   20  03 04", "    1  01 02 90"};
    const std::vector<std::string> once = appendGaps(d, lines, rows);
    EXPECT_EQ(once, (std::vector<std::string>{
                        "    0  41 42",  // count 0: as it was
                        "    2  01 02 03   0008  0007",
                        "   20  03 04   0000  0001",     // drawn every time
                        "    1  01 02 90   0020  0000",  // counted with errors, never fully hit
                    }));
    // A second run appends a second pair with the same values.
    EXPECT_EQ(appendGaps(d, once, rows)[1], "    2  01 02 03   0008  0007   0008  0007");
    // Both gaps 0 (no history): unchanged.
    EXPECT_EQ(appendGaps(draws({}), lines, rows), lines);
}

// Past draw 9999 the serials and gaps have five digits: the life path's
// serial column and both gap columns of "Teljes" widen for every line, so
// each gap keeps its column.
TEST(KenoGaps, FiveDigitSerialsWidenTheirColumns) {
    std::vector<std::string> history;
    for (int k = 1; k <= 10020; ++k)
        history.push_back(kenoLine(k, k == 5 || k == 9999 || k == 10003 ? span(1, 20) : span(3, 20)));
    const KenoDraws d = draws(history);
    EXPECT_EQ(lifePathLines(d, "01 02 03"),
              (std::vector<std::string>{"     5  5", "  9999  9994", " 10003  4", "*  3   17"}));
    // Only serials below 10000 listed: the designed four characters.
    EXPECT_EQ(lifePathLines(draws(twentyDraws()), "01 02 03").front(), "    5  5");

    const std::vector<std::string> rows = {"77 78", "01 02 03"};
    EXPECT_EQ(appendGaps(d, {"    1  77 78", "    3  01 02 03"}, rows),
              (std::vector<std::string>{"    1  77 78   10020  00000", "    3  01 02 03   00017  09994"}));
}

TEST(KenoGaps, SortingKeepsRowsBesideTheirLines) {
    std::vector<std::string> lines = {"    2  05", "    1  07", "    1  03", "    1  07"};
    std::vector<std::string> rows = {"r05", "r07a", "r03", "r07b"};
    sortCountLines(lines, rows);
    EXPECT_EQ(lines, (std::vector<std::string>{"    1  03", "    1  07", "    1  07", "    2  05"}));
    EXPECT_EQ(rows, (std::vector<std::string>{"r03", "r07a", "r07b", "r05"}));
}

TEST(KenoRows, NonEmptyFieldsAreTheRows) {
    EXPECT_EQ(kenoWheelRows({"01 02", "", "03 04", ""}), (std::vector<std::string>{"01 02", "03 04"}));
    const KenoRow row = readKenoRow("01 05 05 90 00 07");
    EXPECT_EQ(row.size, 6);
    EXPECT_EQ(row.counted, (std::vector<std::uint8_t>{1, 5, 5}));
    EXPECT_FALSE(row.fullHitPossible);
}

}  // namespace
}  // namespace drawreplay
