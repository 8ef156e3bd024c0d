/*
 * Tests coverageCycles, which walks a draw history and closes a cycle on the line by which every
 * single, pair or triple (k = 1, 2, 3) of the pool has been drawn. The result lists each cycle as
 * the closing line's serial and its length, then the still open cycle, then a table of how many
 * cycles had each length. It also lists the k-sets the open cycle has not drawn yet. fitCycles
 * trims the oldest cycle rows to fit a list. The last test compares the results on random, damaged
 * histories with referenceCycles.
 */
#include "drawstats/cycles.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "common/core/drawline.h"
#include "common/core/numtext.h"
#include "fixtures.h"
#include "reference.h"

namespace drawstats {
namespace {

using test::drawLine;
using Lines = std::vector<std::string>;

std::vector<std::string> rows(const UndrawnList& u) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < u.rowCount(); ++i)
        out.push_back(u.row(i));
    return out;
}

CycleResult run(const Lines& lines, const RerunMember& m, int k) {
    // The quiet observer takes the progress reports that coverageCycles needs an observer for.
    suite::QuietObserver quiet;
    return coverageCycles(lines, m, k, quiet);
}

// A small game of our own, for cycles of chosen lengths.
RerunMember smallGame(int pool, int numbers, bool zeroCount = true, int range = 99) {
    // A copy of the lotto7 member with its pool, count of numbers and singles-table settings
    // replaced.
    RerunMember m = rerunMember(suite::Game::Lotto7);
    m.pool = pool;
    m.numbers = numbers;
    m.singlesZeroCount = zeroCount;
    m.singlesRange = range;
    return m;
}

// Both ends are included.
std::vector<int> upTo(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i)
        v.push_back(i);
    return v;
}

// Five 7/35 draws that cover every number once, then the first again.
Lines sevenThirtyFiveLines() {
    Lines lines;
    for (int d = 0; d < 5; ++d)
        lines.push_back(drawLine(d + 1, upTo(d * 7 + 1, d * 7 + 7)));
    lines.push_back(drawLine(6, upTo(1, 7)));
    return lines;
}

TEST(Cycles, SinglesOfSevenThirtyFive) {
    const Lines lines = sevenThirtyFiveLines();
    const CycleResult r = run(lines, rerunMember(suite::Game::Lotto7), 1);
    // Draws 1–5 cover all 35 numbers, so a cycle of 5 closes at serial 0005. Draw 6 opens a cycle
    // of length 1, which the length table leaves out. The table shows one cycle of length 5.
    EXPECT_EQ(r.cycles, (Lines{"  0005  05", "  0006  01", "", "", "  Cikl. db.", "", "  05     1"}));
    const Lines undrawn = rows(r.undrawn);
    // Two heading lines and the 28 numbers that draw 6 left undrawn.
    ASSERT_EQ(undrawn.size(), 30U);
    EXPECT_EQ(undrawn[0], " Húzatlanok");
    EXPECT_EQ(undrawn[1], "");
    EXPECT_EQ(undrawn[2], "   8");
    EXPECT_EQ(undrawn[29], "   35");
    EXPECT_EQ(r.undrawnCount(), 28);
}

// Fitting a list: the oldest cycle rows give way, the length table never.
TEST(Cycles, FittingAListDropsTheOldestCyclesOnly) {
    const Lines lines = sevenThirtyFiveLines();
    const CycleResult whole = run(lines, rerunMember(suite::Game::Lotto7), 1);
    ASSERT_EQ(whole.cycleRows, 2U);
    struct Case {
        std::size_t capacity, dropped;
        Lines cycles;
    };
    const Lines table{"", "", "  Cikl. db.", "", "  05     1"};
    const Case cases[] = {
        {7, 0, {"  0005  05", "  0006  01", "", "", "  Cikl. db.", "", "  05     1"}},
        {6, 1, {"  0006  01", "", "", "  Cikl. db.", "", "  05     1"}},
        {5, 2, table},
        {3, 2, table},
    };
    for (const Case& c : cases) {
        CycleResult r = whole;
        EXPECT_EQ(fitCycles(r, c.capacity), c.dropped) << c.capacity;
        EXPECT_EQ(r.cycles, c.cycles) << c.capacity;
        EXPECT_EQ(r.cycleRows, 2 - c.dropped) << c.capacity;
    }
}

TEST(Cycles, TheLastLineClosingACycleLeavesNoOpenRowAndEverythingUndrawn) {
    const Lines lines = {drawLine(1, upTo(1, 7)), drawLine(2, upTo(1, 7))};
    for (int k : {1, 2, 3}) {
        const CycleResult r = run(lines, smallGame(7, 7), k);
        EXPECT_EQ(r.cycles[0], "  0001  01");
        EXPECT_EQ(r.cycles[1], "  0002  01");
        EXPECT_EQ(r.cycles[2], "");
        // Every line draws the whole pool of 7, so each closes a cycle of 1 and none is left open.
        // The undrawn list then holds every set: 7 singles, 21 pairs or 35 triples.
        EXPECT_EQ(r.undrawnCount(), k == 1 ? 7 : k == 2 ? 21 : 35);
    }
    const CycleResult pairs = run(lines, smallGame(7, 7), 2);
    EXPECT_EQ(pairs.undrawn.row(2), "  01  02");
    EXPECT_EQ(pairs.undrawn.row(22), "  06  07");
    const CycleResult triples = run(lines, smallGame(7, 7), 3);
    EXPECT_EQ(triples.undrawn.row(2), "  01  02  03");
    EXPECT_EQ(triples.cycles.at(4), "    Cikl.   db.");
    EXPECT_EQ(triples.cycles.at(6), "  0001      2");
}

TEST(Cycles, AShortHistoryHasOnlyItsOpenCycle) {
    const Lines lines = {drawLine(1, {1, 2, 3, 4, 5, 6}), drawLine(2, {1, 2, 3, 4, 5, 7})};
    const CycleResult r = run(lines, rerunMember(suite::Game::Lotto6), 2);
    // Draw 1 gives 15 pairs and draw 2 adds 5 more with 7, so of the 990 pairs of 45 numbers, 970
    // stay undrawn. With no closed cycle, the table has only its heading.
    EXPECT_EQ(r.cycles, (Lines{"  0002  02", "", "", "   Cikl.  db.", ""}));
    EXPECT_EQ(r.undrawnCount(), 990 - 20);
}

// Cycles of singles of lengths 14 and 17 over a pool of 14: numbers 1..13
// one a draw (13 repeated), then 14 closes the cycle.
Lines singlesOf14And17() {
    // With len 17, i runs to 16 and min(i, 13) draws 13 four times, so the cycle lasts 17 lines
    // before 14 closes it.
    Lines lines;
    int serial = 0;
    for (int len : {14, 17}) {
        for (int i = 1; i < len; ++i)
            lines.push_back(drawLine(++serial, {std::min(i, 13)}));
        lines.push_back(drawLine(++serial, {14}));
    }
    return lines;
}

TEST(Cycles, SinglesLengthTablesShowZeroCountsPerMember) {
    const CycleResult withZeros = run(singlesOf14And17(), smallGame(14, 1, true, 99), 1);
    // With zero counts on, every length from 14 to 17 gets a line, and 15 and 16 show 0. With them
    // off, those lengths stay bare.
    EXPECT_EQ(Lines(withZeros.cycles.end() - 4, withZeros.cycles.end()),
              (Lines{"  14     1", "  15     0", "  16     0", "  17     1"}));
    const CycleResult bare = run(singlesOf14And17(), smallGame(14, 1, false, 999), 1);
    EXPECT_EQ(Lines(bare.cycles.end() - 4, bare.cycles.end()), (Lines{"  14     1", "  15", "  16", "  17     1"}));
    // The members as built.
    EXPECT_TRUE(rerunMember(suite::Game::Keno).singlesZeroCount);
    EXPECT_TRUE(rerunMember(suite::Game::Luxor).singlesZeroCount);
    EXPECT_TRUE(rerunMember(suite::Game::Lotto7).singlesZeroCount);
    EXPECT_FALSE(rerunMember(suite::Game::Lotto6).singlesZeroCount);
    EXPECT_FALSE(rerunMember(suite::Game::Lotto5).singlesZeroCount);
}

// Pair and triple cycles of lengths 140 and 170 over a pool of 7: draws of
// 1..6 until one draw of 1..7 closes the cycle.
Lines longCycles() {
    // Number 7 is drawn only on each closing line, so every pair or triple with 7 waits for it,
    // giving cycles of exactly 140 and 170.
    Lines lines;
    int serial = 0;
    for (int len : {140, 170}) {
        for (int i = 1; i < len; ++i)
            lines.push_back(drawLine(++serial, upTo(1, 6)));
        lines.push_back(drawLine(++serial, upTo(1, 7)));
    }
    return lines;
}

TEST(Cycles, PairAndTripleLengthTablesSkipZeroCounts) {
    const CycleResult pairs = run(longCycles(), smallGame(7, 7), 2);
    // Pair and triple tables list only the lengths that occurred; the triple table writes them in
    // four digits.
    EXPECT_EQ(Lines(pairs.cycles.end() - 3, pairs.cycles.end()), (Lines{"", "  140     1", "  170     1"}));
    EXPECT_EQ(pairs.cycles[0], "  0140  140");
    const CycleResult triples = run(longCycles(), smallGame(7, 7), 3);
    EXPECT_EQ(Lines(triples.cycles.end() - 3, triples.cycles.end()), (Lines{"", "  0140      1", "  0170      1"}));
}

TEST(Cycles, ACycleLongerThanTheRangeIsListedButHasNoTableRow) {
    Lines lines;
    for (int i = 1; i < 100; ++i)
        lines.push_back(drawLine(i, {1}));
    lines.push_back(drawLine(100, {2}));
    const CycleResult r = run(lines, smallGame(2, 1, true, 99), 1);
    EXPECT_EQ(r.cycles, (Lines{"  0100  100", "", "", "  Cikl. db.", ""}));
}

TEST(Cycles, LuxorTakesEveryNumberOfALine) {
    const RerunMember& lux = rerunMember(suite::Game::Luxor);
    const Lines lines = {drawLine(1, upTo(1, 40))};
    // Luxor's pool of 75 has 2775 pairs. Numbers 1–40 draw 780 of them, and numbers 21–75 (55
    // numbers) draw 1485 and leave 20 singles.
    EXPECT_EQ(run(lines, lux, 2).undrawnCount(), 2775 - 780);
    const Lines longer = {drawLine(1, upTo(21, 75))};
    EXPECT_EQ(run(longer, lux, 2).undrawnCount(), 2775 - 1485);
    EXPECT_EQ(run(longer, lux, 1).undrawnCount(), 20);
}

TEST(Cycles, ALuxorLineOfMoreNumbersThanTheGameCoversNothing) {
    // 80 numbers: its first 75 would close a singles cycle on their own.
    const std::string tooLong = drawLine(1, upTo(1, 80));
    const std::string full = drawLine(2, upTo(1, 75));
    struct Case {
        Lines lines;
        int k;
        std::string firstRow;
        long long undrawn;
    };
    const Case cases[] = {
        // Nothing covered: not even an open cycle to show.
        {{tooLong}, 1, "", 75},
        {{tooLong}, 2, "", 2775},
        // Still a line read: the next line closes a cycle of two.
        {{tooLong, full}, 1, "  0002  02", 75},
        // 75 numbers are the most a line may hold.
        {{full}, 1, "  0002  01", 75},
        {{full}, 3, "  0002  01", 67525},
    };
    const RerunMember& lux = rerunMember(suite::Game::Luxor);
    for (const Case& c : cases) {
        const CycleResult r = run(c.lines, lux, c.k);
        EXPECT_EQ(r.cycles.front(), c.firstRow) << c.lines.size() << " lines, k " << c.k;
        EXPECT_EQ(r.undrawnCount(), c.undrawn) << c.lines.size() << " lines, k " << c.k;
    }
}

TEST(Cycles, EmptyFieldsBigNumbersAndDisorderCoverNothing) {
    // 1..34 drawn, then lines with an empty field, a number above 35 and a
    // repeated number: 35 stays undrawn, so no cycle closes.
    Lines lines;
    for (int d = 0; d < 5; ++d)
        lines.push_back(drawLine(d + 1, upTo(d * 7 + 1, std::min(d * 7 + 7, 34))));
    lines.push_back("0006 01    02");
    lines.push_back(drawLine(7, {36, 99, 5, 5, 3, 2, 1}));
    const CycleResult singles = run(lines, rerunMember(suite::Game::Lotto7), 1);
    EXPECT_EQ(singles.cycles.front(), "  0007  07");
    EXPECT_EQ(singles.undrawnCount(), 1);
    EXPECT_EQ(singles.undrawn.row(2), "   35");
    // Pairs only in ascending order: (5, 5), (5, 3) and (3, 2) cover nothing.
    const CycleResult pairs = run({drawLine(1, {5, 5, 3, 2, 1, 0, 0})}, rerunMember(suite::Game::Lotto7), 2);
    // No ascending pair survives the out-of-order line, so all C(35,2) = 595 pairs stay undrawn.
    EXPECT_EQ(pairs.undrawnCount(), 595);
}

TEST(Cycles, MatchTheSetCountOnRandomHistories) {
    std::mt19937 rng(35);
    for (int round = 0; round < 12; ++round) {
        // Pools from 6 to 12 and 2 to 5 numbers a draw vary over the rounds; even rounds turn zero
        // counts on with range 99, odd ones off with 999.
        const int pool = 6 + round % 7;
        const int numbers = 2 + round % 4;
        Lines lines = test::randomHistory(rng, 80, pool, numbers);
        // Some damage: a short line, a number above the pool, a line out of order.
        lines[7] = lines[7].substr(0, 8);
        lines[19] = drawLine(20, std::vector<int>(static_cast<std::size_t>(numbers), pool + 1));
        // Cut to 4 + 3·numbers characters, the line keeps its serial and its first numbers fields,
        // which begin with the pool's top number before 1, 2 and so on.
        lines[31] = drawLine(32, {pool, 1, 2, 3, 4, 5}).substr(0, static_cast<std::size_t>(4 + 3 * numbers));
        for (int k : {1, 2, 3}) {
            const RerunMember m = smallGame(pool, numbers, round % 2 == 0, round % 2 == 0 ? 99 : 999);
            const CycleResult fast = run(lines, m, k);
            const CycleResult plain = test::referenceCycles(lines, m, k);
            // ASSERT stops at the first mismatch, so one bad history does not flood the log.
            ASSERT_EQ(fast.cycles, plain.cycles) << "pool " << pool << " k " << k;
            ASSERT_EQ(rows(fast.undrawn), rows(plain.undrawn)) << "pool " << pool << " k " << k;
        }
    }
    // Luxor lines of varying length.
    const RerunMember lux = smallGame(12, 0);
    Lines lines;
    // Each line holds 1 to 11 random numbers of a pool of 12.
    for (int d = 0; d < 60; ++d)
        lines.push_back(test::randomHistory(rng, 1, 12, 1 + d % 11).front());
    lines[25] = drawLine(26, upTo(1, 13));  // more numbers than the game has
    for (int k : {1, 2, 3})
        EXPECT_EQ(run(lines, lux, k).cycles, test::referenceCycles(lines, lux, k).cycles) << k;
}

}  // namespace
}  // namespace drawstats
