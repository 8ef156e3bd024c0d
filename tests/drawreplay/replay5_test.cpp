/*
 * Tests the five-number wheel replay: reading box texts as whole numbers, correcting the from and
 * to bounds against the newest draw, and replaying each wheel row against each draw of a history.
 * A replay yields hit lines, a distribution of hits from 0 to 5, the listed wheel rows and the
 * count of different wheel numbers. Small fixed histories pin single cases, while referenceReplay
 * restates the replay number by number and is compared with replayWheel on random wheels and
 * histories. Draw progress goes to a WorkObserver: tests that judge only results pass quiet, and
 * DrawsSeen records the reported draws in order.
 */
#include "drawreplay/replay5.h"

#include <gtest/gtest.h>

#include <random>

#include "common/core/wheelfile.h"

namespace drawreplay {
namespace {

// Builds a history straight from text lines, kept in the order given, so a test needs no history
// file.
suite::DrawHistory history(std::vector<std::string> lines) { return {std::move(lines)}; }

// Four draws, serials 0001..0004.
const suite::DrawHistory kHistory = history({
    "0001 01 02 03 04 05",
    "0002 10 20 30 40 50",
    "0003 05 12 33 48 90",
    "0004 01 12 40 41 42",
});

// The replays below are judged by their results alone.
suite::QuietObserver quiet;

// The draws a replay reports as it starts each.
struct DrawsSeen final : suite::WorkObserver {
    // Appends in call order, so a case can compare the whole sequence of reported draws at once.
    void progress(std::int64_t draw) override { draws.push_back(draw); }
    std::vector<std::int64_t> draws;
};

// Blanks and leading zeros are passed over and text without digits gives 0. A fraction is cut to
// its whole part (2.7 gives 2), a blank between digits joins them ("1 2" gives 12), and an
// eleven-digit run of nines gives 999999999.
TEST(Replay5, BoxValuesAreWholeNumbers) {
    struct Case {
        std::string_view text;
        long long value;
    };
    for (const Case& c : {Case{" 12 ", 12}, Case{"0003 ", 3}, Case{"", 0}, Case{"2.7", 2}, Case{"-3", -3},
                          Case{"abc", 0}, Case{"1 2", 12}, Case{"99999999999", 999999999}})
        EXPECT_EQ(wholeValue(c.text), c.value) << c.text;
}

// The to bound is corrected first: 0, or a value past the newest, becomes the newest. Then a to
// below from sets nothing, and only otherwise does an emptied from become 1. So 0..-2 keeps from
// at 0, and 50..0 first turns to into 40 and then finds it below 50.
TEST(Replay5, BoundsAreCorrectedInTheDesignedOrder) {
    struct Case {
        long long from, to;
        ReplayBounds expected;
    };
    const int newest = 40;
    for (const Case& c : {
             Case{40, 40, {40, 40, false, false, false}},
             Case{5, 0, {5, 40, true, false, false}},   // to emptied: the newest draw
             Case{5, 99, {5, 40, true, false, false}},  // past the newest
             Case{0, 7, {1, 7, false, true, false}},    // from emptied: draw 1
             Case{9, 7, {9, 7, false, false, true}},    // to below from: nothing
             Case{0, -2, {0, -2, false, false, true}},  // checked before from becomes 1
             Case{50, 0, {50, 40, true, false, true}},
         }) {
        const ReplayBounds b = replayBounds(c.from, c.to, newest);
        EXPECT_EQ(b.from, c.expected.from) << c.from << ".." << c.to;
        EXPECT_EQ(b.to, c.expected.to) << c.from << ".." << c.to;
        EXPECT_EQ(b.toReset, c.expected.toReset) << c.from << ".." << c.to;
        EXPECT_EQ(b.fromReset, c.expected.fromReset) << c.from << ".." << c.to;
        EXPECT_EQ(b.nothing, c.expected.nothing) << c.from << ".." << c.to;
    }
}

// Row 1 matches draw 1 fully, row 3 shares 10 and 20 with draw 2, and row 2 matches draw 3. Only
// two or more hits make a line: serial, marker, three blanks and row number, where a hit of 2 has
// a bare marker. The 12 row-draw pairs split 4, 5, 1, 0, 0, 2 by hits.
TEST(Replay5, ReplayOverARangeCountsAndListsHits) {
    const Wheel5 wheel({"01 02 03 04 05", "05 12 33 48 90", "10 20 31 41 51"});
    const ReplayResult r = replayWheel(kHistory, wheel, 1, 4, quiet);
    ASSERT_EQ(r.outcome, ReplayOutcome::Done);
    EXPECT_EQ(r.hitLines, (std::vector<std::string>{"1 ****5   1", "2 **   3", "3 ****5   2"}));
    // Draw 1: 5,1,0 hits; draw 2: 0,0,2; draw 3: 1,5,0; draw 4: 1,1,1.
    EXPECT_EQ(distributionLines(r.distribution),
              (std::vector<std::string>{"0  4", "1  5", "2  1", "3  0", "4  0", "5  2"}));
    // Rows are listed as read, each after two blanks.
    EXPECT_EQ(r.wheelLines, (std::vector<std::string>{"  01 02 03 04 05", "  05 12 33 48 90", "  10 20 31 41 51"}));
    EXPECT_EQ(r.lastDraw, 4);
    // 14 different numbers: row 1 gives 5, row 2 adds 4 since 05 repeats, and row 3 adds 5.
    EXPECT_EQ(r.wheelNumberCount, 14);
    EXPECT_FALSE(r.singleDraw);
    // hitLine builds the same text directly from serial, hit count and row number.
    EXPECT_EQ(hitLine(1234, 4, 17), "1234 ***4   17");
    EXPECT_EQ(hitLine(9, 3, 2), "9 **3   2");
}

// Serials reach five digits past 9999, and the replay finds and steps through them like four-digit
// ones.
TEST(Replay5, HistoryPastDraw9999ReplaysItsLongSerials) {
    // 10,500 draws: draw k holds k % 86 + 1 .. k % 86 + 5.
    std::vector<std::string> lines;
    for (int k = 1; k <= 10500; ++k) {
        // Serials below 10000 are zero-padded to four digits; later ones are written bare.
        std::string line = k < 10000 ? std::string(4 - std::to_string(k).size(), '0') : std::string();
        line += std::to_string(k);
        for (int i = 1; i <= 5; ++i)
            line += (k % 86 + i < 10 ? " 0" : " ") + std::to_string(k % 86 + i);
        lines.push_back(line);
    }
    const suite::DrawHistory h = history(lines);
    // 10500 % 86 is 8, so the last draw holds 09 to 13.
    ASSERT_EQ(h.lines[10499], "10500 09 10 11 12 13");
    EXPECT_EQ(h.newestSerial(), 10500);
    EXPECT_EQ(suite::drawSerialText(h.lines.back()), "10500");
    // Serial 10000 sits at line index 9999, since lines are numbered from 0.
    EXPECT_EQ(h.findSerial(10000), std::optional<std::size_t>{9999});

    // An emptied to (0) becomes the newest serial, 10500.
    const ReplayBounds b = replayBounds(10001, 0, h.newestSerial());
    EXPECT_EQ(b.to, 10500);
    // Row 1 is draw 10492's (10492 % 86 == 0), row 2 draw 10500's.
    const Wheel5 wheel({"01 02 03 04 05", "09 10 11 12 13"});
    const ReplayResult r = replayWheel(h, wheel, b.from, b.to, quiet);
    ASSERT_EQ(r.outcome, ReplayOutcome::Done);
    // Draws 10001 to 10500 are replayed, 500 in all.
    EXPECT_EQ(r.lastDraw, 10500);
    EXPECT_EQ(r.distribution[5], 12);  // each row fully hit every 86th draw: 6 times in 500
    EXPECT_EQ(r.hitLines.back(), "10500 ****5   2");
    // A single draw's numbers come back as text, each after a blank.
    EXPECT_EQ(replayWheel(h, wheel, 10500, 10500, quiet).drawnText, " 09 10 11 12 13");
}

// The wheel numbers 05 11 33 47 89 01 12 13 14 15 meet draw 3 (05 12 33 48 90) in 05, 12 and 33,
// which are listed ascending after a blank each. Row 1 has two hits and gets a line; row 2 hits
// only 12 and gets none. Row 1's leading blank is accepted.
TEST(Replay5, SingleDrawShowsTheDrawAndTheWheelsShareOfIt) {
    const Wheel5 wheel({" 05 11 33 47 89", "01 12 13 14 15"});
    const ReplayResult r = replayWheel(kHistory, wheel, 3, 3, quiet);
    ASSERT_EQ(r.outcome, ReplayOutcome::Done);
    EXPECT_TRUE(r.singleDraw);
    EXPECT_EQ(r.commonCount, 3);
    EXPECT_EQ(r.commonNumbers, " 05 12 33");
    EXPECT_EQ(r.drawnText, " 05 12 33 48 90");
    EXPECT_EQ(r.hitLines, (std::vector<std::string>{"3 **   1"}));
}

TEST(Replay5, RowNumbersOutsideTheGameAreSkippedAndZeroEndsARow) {
    struct Case {
        std::string row;
        int hits;  // against draw 1: 01 02 03 04 05
    };
    for (const Case& c : {Case{"01 02 00 04 05", 2},  // 00 cuts the row short
                          Case{"01 95 03 99 05", 3},  // above 90: passed over
                          Case{"01 01 02 02 60", 4},  // a number written twice counts twice
                          Case{"-1 02 03 04 05", 4},  // below 1: passed over
                          Case{"01 02 03 04 05", 5}}) {
        // With one draw and one row, the distribution holds a single 1, at that row's hit count.
        const ReplayResult r = replayWheel(kHistory, Wheel5({c.row}), 1, 1, quiet);
        ASSERT_EQ(r.outcome, ReplayOutcome::Done) << c.row;
        EXPECT_EQ(r.distribution[static_cast<std::size_t>(c.hits)], 1) << c.row;
    }
}

// The replay stops at the first row whose trimmed text is not five numbers, keeping the hit lines
// already made. Rows are listed only on the to draw, which is never reached here, so the wheel
// list stays empty and lastDraw is 1.
TEST(Replay5, AnyRowThatIsNotAFiveNumberRowStopsTheReplay) {
    struct Case {
        std::vector<std::string> rows;
        std::size_t hitLines;  // added before the bad row
    };
    for (const Case& c : {Case{{"01 02 03 04"}, 0},                           // four numbers
                          Case{{}, 0},                                        // empty file
                          Case{{"01 02 03 04 05", "", "01 02 03 04 05"}, 1},  // blank line
                          Case{{"01 02 03 04 05", "01 02 03 04 05 06"}, 1}}) {
        const ReplayResult r = replayWheel(kHistory, Wheel5(c.rows), 1, 4, quiet);
        EXPECT_EQ(r.outcome, ReplayOutcome::MalformedRow);
        EXPECT_EQ(r.hitLines.size(), c.hitLines);
        EXPECT_TRUE(r.wheelLines.empty()) << "rows are listed at the to draw only";
        EXPECT_EQ(r.lastDraw, 1);
    }
    // A single draw lists the rows before the bad one.
    const ReplayResult single = replayWheel(kHistory, Wheel5({"01 02 03 04 05", "1 2 3"}), 1, 1, quiet);
    // From 1 to 1, the first draw is the to draw, so row 1 is listed before "1 2 3" stops the
    // replay.
    EXPECT_EQ(single.outcome, ReplayOutcome::MalformedRow);
    EXPECT_EQ(single.wheelLines, (std::vector<std::string>{"  01 02 03 04 05"}));
}

TEST(Replay5, MissingFromDrawAndShortHistories) {
    // A from serial absent from the history, or an empty history, gives NoFromDraw.
    EXPECT_EQ(replayWheel(kHistory, Wheel5({"01 02 03 04 05"}), 7, 9, quiet).outcome, ReplayOutcome::NoFromDraw);
    EXPECT_EQ(replayWheel(history({}), Wheel5({"01 02 03 04 05"}), 1, 1, quiet).outcome, ReplayOutcome::NoFromDraw);

    // Serials with a gap: the draws are taken line by line and the replay
    // ends with the last line.
    const suite::DrawHistory gapped = history({"0001 01 02 03 04 05", "0005 01 02 03 04 05"});
    // Range 1..5 over serials 0001 and 0005: draw numbers count lines from the from draw, so the
    // second line is draw 2. Both lines hit fully, and the rows are listed at the last line.
    const ReplayResult r = replayWheel(gapped, Wheel5({"01 02 03 04 05"}), 1, 5, quiet);
    EXPECT_EQ(r.outcome, ReplayOutcome::Done);
    EXPECT_EQ(r.distribution[5], 2);
    EXPECT_EQ(r.lastDraw, 2);
    EXPECT_EQ(r.wheelLines.size(), 1u);
}

// The replay as the window's steps describe it, number by number over the
// texts.
ReplayResult referenceReplay(const std::vector<std::string>& lines, std::vector<std::string> rows, long long from,
                             long long to) {
    ReplayResult r;
    // An empty wheel is taken as one empty row, so it fails the length check like a blank line.
    if (rows.empty())
        rows.emplace_back();
    std::size_t at = 0;
    // The from draw is found by its serial, scanning from the first line.
    while (at < lines.size() && suite::drawSerial(lines[at]) != from)
        ++at;
    if (at == lines.size()) {
        r.outcome = ReplayOutcome::NoFromDraw;
        return r;
    }
    // Cleared for each draw and counted after the last one, so the count covers the rows read on
    // the final draw.
    bool wheelFlags[91] = {};
    // k and the line index move together, so a gap in serials skips no line. The replay ends at
    // the to draw or at the last line, whichever comes first.
    for (long long k = from; k <= to && at < lines.size(); ++k, ++at) {
        r.lastDraw = k;
        bool drawn[91] = {};
        for (int j = 1; j <= 5; ++j) {
            // Drawn numbers outside 1..90 are ignored.
            const int n = suite::drawLineNumber(lines[at], j);
            if (n >= 1 && n <= 90)
                drawn[n] = true;
        }
        std::fill(std::begin(wheelFlags), std::end(wheelFlags), false);
        long long rowNo = 0;
        for (const std::string& row : rows) {
            const std::size_t a = row.find_first_not_of(' ');
            const std::size_t b = row.find_last_not_of(' ');
            // A row, with blanks trimmed at both ends, must span 14 characters: five two-character
            // numbers and four blanks. An all-blank row has no first character and fails too.
            if (a == std::string::npos || b - a + 1 != 14) {
                r.outcome = ReplayOutcome::MalformedRow;
                return r;
            }
            ++rowNo;
            int hits = 0;
            for (int j = 1; j <= 5; ++j) {
                const int v = suite::rowNumber(row, j);
                // Numbers above 90 or below 0 are skipped, and a 0 ends the row, so "01 02 00 04
                // 05" counts only 01 and 02.
                if (v > 90 || v < 0)
                    continue;
                if (v == 0)
                    break;
                wheelFlags[v] = true;
                if (drawn[v])
                    ++hits;
            }
            // Indexed by hit count; 0 and 1 make no line.
            static const char* markers[] = {"", "", " **", " **3", " ***4", " ****5"};
            if (hits >= 2)
                r.hitLines.push_back(std::to_string(k) + markers[hits] + "   " + std::to_string(rowNo));
            // Counted for every row, whether it hits or not.
            ++r.distribution[static_cast<std::size_t>(hits)];
            // Rows are listed on the to draw, or on the last line when the history ends first.
            if (k == to || at + 1 == lines.size())
                r.wheelLines.push_back("  " + row);
        }
    }
    // Counts the set flags among 1..90; index 0 is never set.
    r.wheelNumberCount = static_cast<int>(std::count(std::begin(wheelFlags), std::end(wheelFlags), true));
    return r;
}

// Sixty rounds of random histories and wheels are replayed by both replayWheel and
// referenceReplay, and the results must agree. The fixed seed makes a failing round repeatable.
TEST(Replay5, AgreesWithTheReferenceOnRandomWheelsAndHistories) {
    std::mt19937 gen(20240611);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    for (int round = 0; round < 60; ++round) {
        std::vector<std::string> lines;
        const int draws = pick(1, 40);
        for (int d = 1; d <= draws; ++d) {
            std::string line = (d < 1000 ? std::string(4 - std::to_string(d).size(), '0') : "") + std::to_string(d);
            for (int j = 0; j < 5; ++j)
                line += " " + two(pick(1, 12));
            lines.push_back(line);
        }
        std::vector<std::string> rows;
        const int count = pick(0, 30);
        for (int i = 0; i < count; ++i) {
            std::string row;
            for (int j = 0; j < 5; ++j)
                row += (j ? " " : "") + two(pick(0, 20) == 0 ? 0 : pick(1, pick(0, 9) ? 12 : 99));
            if (pick(0, 40) == 0)
                row.pop_back();  // now and then a bad row
            // A leading blank, which the trim accepts.
            if (pick(0, 5) == 0)
                row = " " + row;
            rows.push_back(row);
        }
        // About one round in seven asks for a from draw past the last line, which gives
        // NoFromDraw.
        const long long from = pick(0, 6) == 0 ? draws + 1 : pick(1, draws);
        // to is never below from.
        const long long to = std::max<long long>(from, pick(1, draws));
        const ReplayResult fast = replayWheel(history(lines), Wheel5(rows), from, to, quiet);
        const ReplayResult ref = referenceReplay(lines, rows, from, to);
        SCOPED_TRACE(round);
        ASSERT_EQ(fast.outcome, ref.outcome);
        EXPECT_EQ(fast.hitLines, ref.hitLines);
        EXPECT_EQ(fast.wheelLines, ref.wheelLines);
        EXPECT_EQ(fast.lastDraw, ref.lastDraw);
        // The distribution and the number count are compared only for a completed replay.
        if (ref.outcome == ReplayOutcome::Done) {
            EXPECT_EQ(fast.distribution, ref.distribution);
            EXPECT_EQ(fast.wheelNumberCount, ref.wheelNumberCount);
            std::int64_t total = 0;
            for (auto n : fast.distribution)
                total += n;
            // Each replayed draw adds one entry per row, so the entries total draws replayed times
            // rows. For example, from 3 to lastDraw 7 with 4 rows gives 20.
            EXPECT_EQ(total, static_cast<std::int64_t>(fast.lastDraw - from + 1) * std::max<std::int64_t>(1, count));
        }
    }
}

// The window counts the draws in its from box: each draw is reported as it
// starts, up to the to draw or the history's last line, and up to the
// draw whose malformed row ends the replay.
TEST(Replay5, EachDrawIsReportedAsItStarts) {
    const suite::DrawHistory gapped = history({"0001 01 02 03 04 05", "0003 05 12 33 48 90", "0004 01 12 40 41 42"});
    const struct {
        const char* what;
        const suite::DrawHistory& history;
        std::vector<std::string> rows;
        long long from, to;
        std::vector<std::int64_t> reported;
    } cases[] = {
        {"a range", kHistory, {"01 02 03 04 05"}, 2, 4, {2, 3, 4}},
        {"one draw", kHistory, {"01 02 03 04 05"}, 3, 3, {3}},
        {"past the last line", kHistory, {"01 02 03 04 05"}, 3, 9, {3, 4}},
        {"counted by lines, not serials", gapped, {"01 02 03 04 05"}, 1, 3, {1, 2, 3}},
        {"a malformed row ends the first draw", kHistory, {"01 02 03 04 05", "1 2 3"}, 1, 4, {1}},
        {"no from draw", kHistory, {"01 02 03 04 05"}, 7, 9, {}},
    };
    // A fresh observer per case, so each records only its own replay.
    for (const auto& c : cases) {
        DrawsSeen seen;
        replayWheel(c.history, Wheel5(c.rows), c.from, c.to, seen);
        EXPECT_EQ(seen.draws, c.reported) << c.what;
    }
}

// 40000 full-hit rows on one draw: hitLines and wheelLines stop at 32736 entries, while
// hitLineCount and the distribution count all 40000.
TEST(Replay5, ListsStopAtTheCapacityButCountsGoOn) {
    std::vector<std::string> rows(40000, "01 02 03 04 05");
    const ReplayResult r = replayWheel(kHistory, Wheel5(rows), 1, 1, quiet);
    EXPECT_EQ(r.hitLines.size(), 32736u);
    EXPECT_EQ(r.hitLineCount, 40000);
    EXPECT_EQ(r.wheelLines.size(), 32736u);
    EXPECT_EQ(r.distribution[5], 40000);
}

}  // namespace
}  // namespace drawreplay
