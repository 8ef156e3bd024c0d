#include "wheelgen/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "../support/identity_reference.h"
#include "../support/scripted_random.h"
#include "common/core/wheelfile.h"

namespace wheelgen {
namespace {

using suite::NumberSet;
using testing_support::ScriptedRandom;

// Marks numbers into a group with its limits (blank boxes: no limit).
void addGroup(MarkingState& m, int g, std::initializer_list<int> numbers, int min = 0, int max = -1, int identity = -1,
              int adjacency = -1) {
    for (int n : numbers) {
        m.marked[n] = 1;
        m.member[g][n] = 1;
    }
    const auto size = static_cast<std::int16_t>(numbers.size());
    m.groupSize[g] = size;
    m.groupMin[g] = static_cast<std::int16_t>(min);
    m.groupMax[g] = static_cast<std::int16_t>(max < 0 ? size : max);
    m.groupIdentity[g] = static_cast<std::int16_t>(identity < 0 ? m.groupMax[g] : identity);
    m.adjacency[g] = static_cast<std::int16_t>(adjacency < 0 ? m.groupMax[g] : adjacency);
    m.markedCount = 0;
    for (int n = 1; n <= kMaxNumber; ++n)
        m.markedCount += m.marked[n];
}

// Records what a run hands the window; can ask for a stop after a number of
// polls.
struct Recorder : suite::WorkObserver {
    std::vector<std::string> rows;
    // Each finished slot with the rows accepted by then.
    std::vector<std::pair<std::int64_t, std::int64_t>> slots;
    long polls = 0;
    long stopAfter = -1;
    bool stopRequested() override { return stopAfter >= 0 && ++polls > stopAfter; }
    void accepted(const std::string& row) override { rows.push_back(row); }
    void progress(std::int64_t slot) override { slots.emplace_back(slot, static_cast<std::int64_t>(rows.size())); }
};

Counts countsOf(const std::vector<std::string>& rows) {
    Counts c{};
    for (const auto& row : rows)
        for (int n : suite::rowNumbers(row.substr(1)))
            if (n >= 1 && n <= kMaxNumber)
                ++c[n];
    return c;
}

TEST(GroupRun, ScriptedDrawsBuildTheRowTexts) {
    MarkingState m;
    addGroup(m, 1, {3, 17, 45, 60});
    auto rng = ScriptedRandom::numbers({45, 3, 90 /* not marked */, 17, 3 /* in the row */, 60});
    Recorder rec;
    GroupRun run(m, RunSettings{1, 3, 2, false}, rng);
    EXPECT_EQ(run.run(rec), RunEnd::Full);
    EXPECT_EQ(rec.rows, (std::vector<std::string>{" 03 17 45 "}));
    EXPECT_EQ(rec.slots, (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 1}}));
    EXPECT_EQ(run.occurrences()[17], 1);
    EXPECT_EQ(suite::occurrenceLines(run.occurrences()), (std::vector<std::string>{"03   1", "17   1", "45   1"}));
}

TEST(GroupRun, AdjacencyLimitsRunsWithinAGroupOnly) {
    struct Case {
        int limit;
        std::vector<int> draws;
        const char* accepted;
    } cases[] = {
        {1, {4, 5, 4, 6}, " 04 06 "},   // 4,5 refused; 4,6 pass
        {0, {5, 4, 20, 6}, " 06 20 "},  // a limit of 0 acts as 1
        {2, {4, 5}, " 04 05 "},         // 4,5 pass under 2
        {1, {4, 30}, " 04 30 "},        // 30 is not in the group
    };
    for (const Case& c : cases) {
        MarkingState m;
        addGroup(m, 1, {4, 5, 6, 20}, 0, -1, -1, c.limit);
        m.marked[30] = 1;  // marked in no group
        ++m.markedCount;
        auto rng = ScriptedRandom::numbers(c.draws);
        Recorder rec;
        GroupRun(m, RunSettings{1, 2, 1, false}, rng).run(rec);
        EXPECT_EQ(rec.rows, (std::vector<std::string>{c.accepted})) << "limit " << c.limit;
    }
    // Three in a row under limit 2.
    MarkingState m;
    addGroup(m, 1, {4, 5, 6, 20}, 0, -1, -1, 2);
    auto rng = ScriptedRandom::numbers({4, 5, 6, 4, 5, 20});
    Recorder rec;
    GroupRun(m, RunSettings{1, 3, 2, false}, rng).run(rec);
    EXPECT_EQ(rec.rows, (std::vector<std::string>{" 04 05 20 "}));
}

TEST(GroupRun, GroupMaximumKeepsNumbersOutAndMinimumRefusesRows) {
    MarkingState m;
    addGroup(m, 1, {1, 2, 3}, 0, 1);  // at most one of 1..3
    addGroup(m, 2, {10, 11, 12}, 1);  // at least one of 10..12
    addGroup(m, 3, {40, 41}, 0, 0);   // never drawn
    // 2 is refused by group 1's maximum, 40 by group 3's; the row 1, 11
    // passes.
    auto rng = ScriptedRandom::numbers({1, 2, 40, 11});
    Recorder rec;
    GroupRun(m, RunSettings{1, 2, 1, false}, rng).run(rec);
    EXPECT_EQ(rec.rows, (std::vector<std::string>{" 01 11 "}));
}

TEST(GroupRun, ANumberInTwoGroupsDoesNotLeaveACountBehind) {
    // 1 sits in groups 1 and 2 (a wheel load, then a click). Group 2 refuses
    // it; group 1 must not count it, or 2 and 3 no longer fit under its
    // maximum and the run dies at the draw limit.
    MarkingState m;
    addGroup(m, 1, {1, 2, 3}, 2, 2);
    addGroup(m, 2, {1}, 0, 0);
    auto rng = ScriptedRandom::numbers({1, 2, 3});
    Recorder rec;
    GroupRun run(m, RunSettings{1, 2, 1, false}, rng);
    EXPECT_EQ(run.run(rec), RunEnd::Full);
    EXPECT_EQ(rec.rows, (std::vector<std::string>{" 02 03 "}));
}

TEST(GroupRun, DrawLimitEndsTheWholeRunWithoutLabels) {
    // Group 1 allows one number, and only group 1 is marked: no row of two.
    MarkingState m;
    addGroup(m, 1, {1, 2, 3}, 0, 1);
    suite::ClockRandom rng(5);
    Recorder rec;
    GroupRun run(m, RunSettings{10, 2, 1, false}, rng);
    EXPECT_EQ(run.run(rec), RunEnd::DrawLimit);
    EXPECT_TRUE(rec.rows.empty());
    EXPECT_TRUE(rec.slots.empty());
    EXPECT_EQ(run.occurrences(), Counts{});
}

TEST(GroupRun, EmptySlotsAndNegativeTickets) {
    // Identity limit 1 over 1..3 with rows of two: every second row clashes.
    MarkingState m;
    addGroup(m, 1, {1, 2, 3});
    suite::ClockRandom rng(9);
    Recorder rec;
    GroupRun run(m, RunSettings{2, 2, 0, false}, rng);
    EXPECT_EQ(run.run(rec), RunEnd::SlotsTried);
    EXPECT_EQ(rec.rows.size(), 1u);
    EXPECT_EQ(rec.slots.size(), 10u);  // 5 x T slots, all tried
    EXPECT_EQ(rec.slots.back(), (std::pair<std::int64_t, std::int64_t>{10, 1}));

    Recorder none;
    GroupRun negative(m, RunSettings{-3, 2, 1, false}, rng);
    EXPECT_EQ(negative.run(none), RunEnd::SlotsTried);
    EXPECT_TRUE(none.slots.empty());
}

TEST(GroupRun, StopTakesBackTheHalfDrawnRow) {
    MarkingState m;
    addGroup(m, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    suite::ClockRandom rng(3);
    Recorder rec;
    rec.stopAfter = 300;
    GroupRun run(m, RunSettings{50, 4, 3, false}, rng);
    EXPECT_EQ(run.run(rec), RunEnd::Stopped);
    EXPECT_LT(rec.rows.size(), 50u);
    EXPECT_EQ(run.occurrences(), countsOf(rec.rows));
    EXPECT_EQ(run.rows(), static_cast<std::int64_t>(rec.rows.size()));
}

TEST(GroupRun, FileModeSkipsTheIdentityChecks) {
    MarkingState m;
    addGroup(m, 1, {1, 2});
    auto rng = ScriptedRandom::numbers({1, 2, 2, 1, 1, 2});
    Recorder rec;
    GroupRun run(m, RunSettings{3, 2, 0, true}, rng);
    EXPECT_EQ(run.run(rec), RunEnd::Full);
    EXPECT_EQ(rec.rows, (std::vector<std::string>(3, " 01 02 ")));
    EXPECT_TRUE(run.wheel().empty());
}

// Whatever the draws, every accepted row keeps every limit, held against
// the plain text checks.
TEST(GroupRun, EveryAcceptedRowKeepsEveryLimit) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        MarkingState m;
        addGroup(m, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1, 3, 2, 1);
        addGroup(m, 2, {20, 21, 22, 23, 24, 25, 26, 27}, 1, 2, 1, 2);
        addGroup(m, 3, {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51}, 0, 3, 2);
        const int k = 5 + static_cast<int>(seed % 2);
        const int a = 2 + static_cast<int>(seed % 3);
        suite::ClockRandom rng(seed);
        Recorder rec;
        GroupRun run(m, RunSettings{120, k, a, false}, rng);
        run.run(rec);
        ASSERT_FALSE(rec.rows.empty());
        EXPECT_EQ(run.occurrences(), countsOf(rec.rows));

        std::vector<std::vector<int>> groups;
        std::vector<int> limits;
        for (int g = 1; g <= 3; ++g) {
            groups.emplace_back(m.member[g].begin(), m.member[g].end());
            limits.push_back(m.groupIdentity[g]);
        }
        std::vector<std::string> earlier;
        for (const std::string& row : rec.rows) {
            ASSERT_EQ(row.size(), static_cast<std::size_t>(3 * k + 1)) << row;
            const std::vector<int> ns = suite::rowNumbers(row.substr(1));
            for (int g = 1; g <= 3; ++g) {
                std::vector<int> in;
                for (int n : ns)
                    if (m.member[g][n] == 1)
                        in.push_back(n);
                EXPECT_GE(static_cast<int>(in.size()), m.groupMin[g]) << row;
                EXPECT_LE(static_cast<int>(in.size()), m.groupMax[g]) << row;
                int runLength = 1;
                for (std::size_t i = 1; i < in.size(); ++i) {
                    runLength = in[i] == in[i - 1] + 1 ? runLength + 1 : 1;
                    EXPECT_LE(runLength, std::max<int>(1, m.adjacency[g])) << row;
                }
            }
            EXPECT_FALSE(reference::rowIdentityExceeded(earlier, row, k, a)) << row;
            EXPECT_FALSE(reference::groupIdentityExceeded(earlier, row, k, groups, limits)) << row;
            earlier.push_back(row);
        }
    }
}

}  // namespace
}  // namespace wheelgen
