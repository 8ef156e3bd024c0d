#include "goaltoto/coverage.h"

#include <gtest/gtest.h>

#include <random>

#include "stop_after.h"

#include "plain_check.h"

namespace goaltoto {
namespace {

using test::Ranges;
using Lines = std::vector<std::string>;

CheckInput inputOf(const Lines& rows, const Ranges& ranges, double errors) {
    CheckInput in;
    for (const std::string& row : rows)
        in.rows.push_back(rowSigns(row));
    in.space = outcomeSpace(ranges);
    in.need = agreementNeeded(errors);
    return in;
}

CoverageResult coverage(const CheckInput& in, std::size_t limit = 1'000'000) {
    suite::QuietObserver quiet;
    return coverageCheck(in, limit, quiet);
}

TEST(OutcomeSpace, RangesRunFromOneUpToTheTypedNumber) {
    struct Case {
        Ranges ranges;
        std::uint64_t count;
        double product;
    };
    const Case cases[] = {
        {{3, 3, 3, 3, 3, 3}, 729, 729}, {{2, 1, 1, 1, 1, 2}, 4, 4},   {{2.5, 1, 1, 1, 1, 1}, 2, 2.5},  // signs 1 and 2
        {{3, 0, 3, 3, 3, 3}, 0, 0},                                    // an empty box: no outcome at all
        {{0.5, 2, 2, 2, 2, 2}, 0, 16},  {{-2, -2, 1, 1, 1, 1}, 0, 4},  // the product as computed, no outcome
    };
    for (const Case& c : cases) {
        const OutcomeSpace s = outcomeSpace(c.ranges);
        EXPECT_EQ(s.count, c.count) << c.ranges[0];
        EXPECT_DOUBLE_EQ(s.product, c.product) << c.ranges[0];
    }
    const OutcomeSpace huge = outcomeSpace({1e300, 1e300, 1e300, 1e300, 1e300, 1e300});
    EXPECT_EQ(huge.count, std::numeric_limits<std::uint64_t>::max()) << "saturates, never wraps";
}

TEST(OutcomeSpace, AgreementNeededIsSixLessTheErrorsRoundedUp) {
    const std::pair<double, int> cases[] = {{0, 6}, {1, 5}, {2, 4},  {1.5, 5},  {5.9, 1},
                                            {6, 0}, {9, 0}, {-1, 7}, {-0.5, 7}, {1e300, 0}};
    for (const auto& [errors, need] : cases)
        EXPECT_EQ(agreementNeeded(errors), need) << errors;
}

TEST(OutcomeSpace, CheckInputReadsTheBoxesAsTyped) {
    const CheckInput in = checkInput({"01 02 03", "abc"}, {"3", " 2 ", "", "x", "1", "4"}, "");
    EXPECT_EQ(in.space.signs, (std::array<std::int64_t, 6>{3, 2, 0, 0, 1, 4}));
    EXPECT_EQ(in.space.count, 0u);
    EXPECT_EQ(in.need, 6) << "an empty error box reads 0";
    EXPECT_EQ(in.rows[0], (RowSigns{1, 2, 3, 0, 0, 0}));
    EXPECT_EQ(in.rows[1], (RowSigns{0, 0, 0, 0, 0, 0}));
}

TEST(CoverageCheck, ListsTheUncoveredOutcomesInWalkOrder) {
    // Column 1 slowest, column 6 fastest.
    const CoverageResult r = coverage(inputOf({}, {2, 1, 1, 1, 1, 2}, 0));
    EXPECT_EQ(r.uncovered, (Lines{"01 01 01 01 01 01", "01 01 01 01 01 02", "02 01 01 01 01 01", "02 01 01 01 01 02"}));
    EXPECT_EQ(r.examined, 4u);
    EXPECT_FALSE(r.stopped);
}

TEST(CoverageCheck, TableOfSmallWheels) {
    struct Case {
        const char* name;
        Lines rows;
        Ranges ranges;
        double errors;
        Lines uncovered;
    };
    const Case cases[] = {
        {"all ranges 1, no row agrees", {"02 02 02 02 02 02"}, {1, 1, 1, 1, 1, 1}, 0, {"01 01 01 01 01 01"}},
        {"no error: exactly the outcomes that are no rows",
         {"01 01 01 01 01 01", "02 01 01 01 01 01"},
         {3, 1, 1, 1, 1, 1},
         0,
         {"03 01 01 01 01 01"}},
        {"six errors: every row covers everything", {"09 09 09 09 09 09"}, {2, 2, 2, 2, 2, 2}, 6, {}},
        // Columns 5 and 6 filled with 1 by loading, ranges 1: three of the
        // first four must agree with one error.
        {"four-column wheel, one error", {"01 01 01 01 01 01"}, {2, 2, 1, 1, 1, 1}, 1, {"02 02 01 01 01 01"}},
        // A typed three-column row reads 0 in columns 4 to 6: it agrees in at
        // most three columns.
        {"short typed row never agrees past its end", {"01 01 01"}, {1, 1, 1, 1, 1, 1}, 2, {"01 01 01 01 01 01"}},
        {"short typed row, three errors", {"01 01 01"}, {1, 1, 1, 1, 1, 1}, 3, {}},
        {"a sign outside its range agrees with nothing",
         {"05 01 01 01 01 01"},
         {2, 1, 1, 1, 1, 1},
         0,
         {"01 01 01 01 01 01", "02 01 01 01 01 01"}},
        {"a range below 1 leaves no outcome", {}, {3, 3, 0, 3, 3, 3}, 0, {}},
        {"negative errors: nothing covers", {"01 01 01 01 01 01"}, {1, 1, 1, 1, 1, 1}, -1, {"01 01 01 01 01 01"}},
    };
    for (const Case& c : cases) {
        const CoverageResult r = coverage(inputOf(c.rows, c.ranges, c.errors));
        EXPECT_EQ(r.uncovered, c.uncovered) << c.name;
        EXPECT_EQ(r.uncoveredCount, c.uncovered.size()) << c.name;
        EXPECT_EQ(r.examined, outcomeSpace(c.ranges).count) << c.name;
    }
}

TEST(CoverageCheck, ListStopsAtItsLimitButTheCountGoesOn) {
    const CoverageResult r = coverage(inputOf({}, {3, 3, 3, 3, 3, 3}, 0), 10);
    EXPECT_EQ(r.uncovered.size(), 10u);
    EXPECT_EQ(r.uncoveredCount, 729u);
    EXPECT_EQ(r.examined, 729u);
}

const CheckMethod kMethods[] = {CheckMethod::Choose, CheckMethod::Walk, CheckMethod::Count};

std::string nameOf(CheckMethod m) {
    return m == CheckMethod::Walk ? "walk" : m == CheckMethod::Count ? "count" : "chosen";
}

TEST(CoverageCheck, ObserverStopsTheCountAndTheWalk) {
    for (const CheckMethod method : kMethods) {
        CheckInput in = inputOf({"01 01 01 01 01 01", "02 02 02 02 02 02"}, {8, 8, 8, 8, 8, 8}, 1);
        in.method = method;
        test::StopAfter stop(1);
        const CoverageResult r = coverageCheck(in, 1000, stop);
        EXPECT_TRUE(r.stopped) << nameOf(method);
        EXPECT_LT(r.examined, in.space.count) << nameOf(method);
        test::StopAfter stopQuick(0);
        EXPECT_TRUE(quickCheck(in, stopQuick).stopped) << nameOf(method);
        test::StopAfter stopReduce(0);
        const ReduceResult reduced = greedyReduce(in, stopReduce);
        EXPECT_TRUE(reduced.stopped) << nameOf(method);
        EXPECT_EQ(reduced.kept.size(), 2u) << "rows not yet tried stay";
    }
}

// The choice follows the sizes: few allowed errors make small balls and
// long scans (the count wins), many make balls as large as the space and
// short scans (the walk wins). The same space and wheel, errors 0 to 5. A
// reduction runs a quick check per row, so the count wins it much sooner.
TEST(CheckMethodChoice, FollowsTheBallsAgainstTheScans) {
    std::mt19937 rng(27);
    std::uniform_int_distribution<int> sign(1, 8);
    std::vector<RowSigns> rows(300);
    for (RowSigns& row : rows)
        for (auto& s : row)
            s = static_cast<std::int16_t>(sign(rng));
    const std::pair<double, CheckMethod> cases[] = {
        {0, CheckMethod::Count}, {1, CheckMethod::Count}, {4, CheckMethod::Walk}, {5, CheckMethod::Walk}};
    for (const auto& [errors, method] : cases) {
        CheckInput in;
        in.rows = rows;
        in.space = outcomeSpace({8, 8, 8, 8, 8, 8});
        in.need = agreementNeeded(errors);
        const CheckCosts costs = checkCosts(in);
        EXPECT_TRUE(costs.countable);
        EXPECT_EQ(nameOf(checkMethod(in, costs)), nameOf(method)) << errors << " errors";
        if (errors < 5) {
            EXPECT_EQ(nameOf(reduceMethod(in, costs)), "count") << errors << " errors";
        }
    }
    // A space too large to count in memory is walked, also when the count
    // is asked for.
    CheckInput huge;
    huge.rows = rows;
    huge.space = outcomeSpace({99, 99, 99, 99, 99, 99});
    huge.need = 6;
    huge.method = CheckMethod::Count;
    EXPECT_FALSE(checkCosts(huge).countable);
    Reduction reduction(huge);
    EXPECT_EQ(nameOf(reduction.method()), "walk");
}

TEST(QuickCheck, StopsAtTheFirstUncoveredOutcomeWithoutCountingIt) {
    // Rows cover every outcome with column 1 at 1; the first gap is
    // 02 01 01 01 01 01, the 244th outcome of 3^6.
    Lines rows;
    const CheckInput all = inputOf({}, {1, 3, 3, 3, 3, 3}, 0);
    for (const std::string& line : coverage(all).uncovered)
        rows.push_back(line);
    const QuickResult r = [&] {
        suite::QuietObserver quiet;
        return quickCheck(inputOf(rows, {3, 3, 3, 3, 3, 3}, 0), quiet);
    }();
    EXPECT_FALSE(r.covered);
    EXPECT_EQ(r.examined, 243u);
    suite::QuietObserver quiet;
    const QuickResult full = quickCheck(inputOf(rows, {1, 3, 3, 3, 3, 3}, 0), quiet);
    EXPECT_TRUE(full.covered);
    EXPECT_EQ(full.examined, 243u);
}

TEST(GreedyReduce, TableOfWheels) {
    struct Case {
        const char* name;
        Lines rows;
        Ranges ranges;
        double errors;
        std::vector<std::size_t> kept;
    };
    const Case cases[] = {
        {"six errors leave the last row",
         {"01 01 01 01 01 01", "02 01 01 01 01 01", "03 01 01 01 01 01"},
         {3, 1, 1, 1, 1, 1},
         6,
         {2}},
        {"a one-row wheel stays", {"01 01 01 01 01 01"}, {2, 2, 2, 2, 2, 2}, 1, {0}},
        {"a wheel with a gap keeps every row",
         {"01 01 01 01 01 01", "02 01 01 01 01 01"},
         {3, 1, 1, 1, 1, 1},
         0,
         {0, 1}},
        {"a needed row twice: the later copy stays",
         {"01 01 01 01 01 01", "02 01 01 01 01 01", "01 01 01 01 01 01"},
         {2, 1, 1, 1, 1, 1},
         0,
         {1, 2}},
        {"one error: one row covers a whole column of three",
         {"01 01 01 01 01 01", "02 01 01 01 01 01", "03 01 01 01 01 01"},
         {3, 1, 1, 1, 1, 1},
         1,
         {2}},
    };
    for (const Case& c : cases) {
        suite::QuietObserver quiet;
        const ReduceResult r = greedyReduce(inputOf(c.rows, c.ranges, c.errors), quiet);
        EXPECT_EQ(r.kept, c.kept) << c.name;
        EXPECT_EQ(r.trials, c.rows.size()) << c.name;
        EXPECT_FALSE(r.stopped) << c.name;
    }
}

// Random small wheels: every method of the engine against the plain walk,
// for the check, the quick check and the reduction, trial by trial.
TEST(CoverageEngine, AgreesWithThePlainWalkOnRandomWheels) {
    std::mt19937 rng(20100);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const double errorChoices[] = {0, 1, 1, 2, 2, 3, 1.5, 5, 6, -1};
    const double rangeChoices[] = {1, 2, 2, 3, 3, 4};
    int reducedRounds = 0;
    for (int round = 0; round < 200; ++round) {
        Ranges ranges{};
        for (double& r : ranges)
            r = rangeChoices[pick(0, 5)];
        if (pick(0, 9) == 0)
            ranges[pick(0, 5)] = pick(0, 1) ? 0 : 2.5;
        const double errors = errorChoices[pick(0, 9)];
        std::vector<RowSigns> rows(static_cast<std::size_t>(pick(0, 14)));
        for (RowSigns& row : rows)
            for (int c = 0; c < kColumns; ++c) {
                const int top = static_cast<int>(std::max(1.0, ranges[c]));
                // Now and then a sign outside the range, or a missing column.
                row[c] = static_cast<std::int16_t>(pick(0, 9) == 0 ? pick(0, 6) : pick(1, top));
            }
        const test::PlainCoverage plain = test::plainWalk(rows, ranges, errors, false);
        const test::PlainCoverage plainQuick = test::plainWalk(rows, ranges, errors, true);
        std::vector<test::PlainTrial> plainTrials;
        const std::vector<std::size_t> plainKept = test::plainReduce(rows, ranges, errors, &plainTrials);
        if (plainKept.size() < rows.size())
            ++reducedRounds;
        for (const CheckMethod method : kMethods) {
            CheckInput in;
            in.rows = rows;
            in.space = outcomeSpace(ranges);
            in.need = agreementNeeded(errors);
            in.method = method;
            const std::string where = "round " + std::to_string(round) + " " + nameOf(method);
            const CoverageResult r = coverage(in);
            EXPECT_EQ(r.uncovered, plain.uncovered) << where;
            EXPECT_EQ(r.examined, plain.examined) << where;
            suite::QuietObserver quiet;
            const QuickResult quick = quickCheck(in, quiet);
            EXPECT_EQ(quick.covered, plainQuick.covered) << where;
            EXPECT_EQ(quick.examined, plainQuick.examined) << where;
            const ReduceResult reduced = greedyReduce(in, quiet);
            EXPECT_EQ(reduced.kept, plainKept) << where;
            EXPECT_EQ(reduced.trials, rows.size()) << where;
            // Trial by trial: the row tried, where it stands in the wheel
            // as it then is, and whether it left.
            Reduction stepwise(in);
            ASSERT_TRUE(stepwise.start(quiet));
            for (const test::PlainTrial& expected : plainTrials) {
                ASSERT_FALSE(stepwise.finished()) << where;
                EXPECT_EQ(stepwise.position(), expected.position) << where;
                const std::optional<Trial> trial = stepwise.step(quiet);
                ASSERT_TRUE(trial) << where;
                EXPECT_EQ(trial->row, expected.row) << where;
                EXPECT_EQ(trial->leftOut, expected.leftOut) << where;
                EXPECT_EQ(trial->checked, expected.checked) << where;
            }
            EXPECT_TRUE(stepwise.finished()) << where;
        }
    }
    // The rounds must reach the reduction's removals, not only wheels with gaps.
    EXPECT_GT(reducedRounds, 20);
}

}  // namespace
}  // namespace goaltoto
