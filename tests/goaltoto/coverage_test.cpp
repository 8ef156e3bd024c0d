#include "goaltoto/coverage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "stop_after.h"

#include "plain_check.h"

namespace goaltoto {
namespace {

using test::Ranges;
using Lines = std::vector<std::string>;

CheckInput inputOfSigns(std::vector<RowSigns> rows, const Ranges& ranges, double errors,
                        CheckMethod method = CheckMethod::Choose) {
    CheckInput in;
    in.rows = std::move(rows);
    in.space = outcomeSpace(ranges);
    in.need = agreementNeeded(errors);
    in.method = method;
    return in;
}

CheckInput inputOf(const Lines& rows, const Ranges& ranges, double errors) {
    std::vector<RowSigns> signs;
    for (const std::string& row : rows)
        signs.push_back(rowSigns(row));
    return inputOfSigns(std::move(signs), ranges, errors);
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

std::vector<RowSigns> randomRows(std::size_t n, int signs, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> sign(1, signs);
    std::vector<RowSigns> rows(n);
    for (RowSigns& row : rows)
        for (auto& s : row)
            s = static_cast<std::int16_t>(sign(rng));
    return rows;
}

// Every outcome of the ranges as a row, in walk order.
std::vector<RowSigns> fullWheel(const Ranges& ranges) {
    std::vector<RowSigns> rows;
    const OutcomeSpace space = outcomeSpace(ranges);
    std::array<std::int64_t, kColumns> o{};
    o.fill(1);
    for (std::uint64_t i = 0; i < space.count; ++i) {
        RowSigns row{};
        for (int c = 0; c < kColumns; ++c)
            row[c] = static_cast<std::int16_t>(o[c]);
        rows.push_back(row);
        for (int c = kColumns - 1; c >= 0 && ++o[c] > space.signs[c]; --c)
            o[c] = 1;
    }
    return rows;
}

TEST(CoverageCheck, ObserverStopsTheCountAndTheWalk) {
    for (const CheckMethod method : kMethods) {
        CheckInput in = inputOfSigns(randomRows(300, 8, 5), {8, 8, 8, 8, 8, 8}, 2, method);
        test::StopAfter stop(1);
        const CoverageResult r = coverageCheck(in, 1000, stop);
        EXPECT_TRUE(r.stopped) << nameOf(method);
        EXPECT_LT(r.examined, in.space.count) << nameOf(method);
        test::StopAfter stopQuick(0);
        EXPECT_TRUE(quickCheck(in, stopQuick).stopped) << nameOf(method);
        test::StopAfter stopReduce(0);
        const ReduceResult reduced = greedyReduce(in, stopReduce);
        EXPECT_TRUE(reduced.stopped) << nameOf(method);
        EXPECT_EQ(reduced.kept.size(), 300u) << "rows not yet tried stay";
    }
}

// The engine starts with the walk and hands over to the count where the
// walk shows that it would cost clearly more: few allowed errors on a large
// wheel. Many allowed errors keep the walk, whose subtrees are covered
// whole at once. The result is the same either way.
TEST(CheckMethodChoice, TheWalkHandsOverWhereTheCountIsCheaper) {
    struct Case {
        const char* name;
        std::vector<RowSigns> rows;
        Ranges ranges;
        double errors;
        CheckMethod check;
    };
    const Case cases[] = {
        {"one error, a large random wheel", randomRows(2000, 8, 27), {8, 8, 8, 8, 8, 8}, 1, CheckMethod::Count},
        {"four errors, the same wheel", randomRows(2000, 8, 27), {8, 8, 8, 8, 8, 8}, 4, CheckMethod::Walk},
        {"four errors, 20^6", randomRows(800, 20, 3), {20, 20, 20, 20, 20, 20}, 4, CheckMethod::Walk},
    };
    for (const Case& c : cases) {
        CheckInput in = inputOfSigns(c.rows, c.ranges, c.errors);
        const CoverageResult chosen = coverage(in, 100);
        EXPECT_EQ(nameOf(chosen.method), nameOf(c.check)) << c.name;
        if (c.check == CheckMethod::Count) {
            // Handing over changes nothing in the result.
            in.method = CheckMethod::Walk;
            const CoverageResult walked = coverage(in, 100);
            EXPECT_EQ(chosen.uncovered, walked.uncovered) << c.name;
            EXPECT_EQ(chosen.uncoveredCount, walked.uncoveredCount) << c.name;
            EXPECT_EQ(chosen.examined, walked.examined) << c.name;
        }
    }
    // The reduction of a full wheel: with few errors every row needs a
    // look at a large part of the wheel, with many one row covers nearly
    // everything.
    const std::pair<double, CheckMethod> reductions[] = {
        {0, CheckMethod::Count}, {1, CheckMethod::Count}, {4, CheckMethod::Walk}, {5, CheckMethod::Walk}};
    for (const auto& [errors, method] : reductions) {
        CheckInput in = inputOfSigns(fullWheel({3, 3, 3, 3, 3, 3}), {3, 3, 3, 3, 3, 3}, errors);
        Reduction reduction(in);
        suite::QuietObserver quiet;
        ASSERT_TRUE(reduction.start(quiet));
        while (!reduction.finished())
            ASSERT_TRUE(reduction.step(quiet));
        EXPECT_EQ(nameOf(reduction.method()), nameOf(method)) << errors << " errors";
    }
    // A space too large to count in memory is walked, also when the count
    // is asked for.
    CheckInput huge;
    huge.rows = randomRows(300, 8, 27);
    huge.space = outcomeSpace({99, 99, 99, 99, 99, 99});
    huge.need = 6;
    huge.method = CheckMethod::Count;
    EXPECT_TRUE(std::isinf(countWork(huge.rows, huge)));
    Reduction reduction(huge);
    suite::QuietObserver quiet;
    ASSERT_TRUE(reduction.start(quiet));
    EXPECT_EQ(nameOf(reduction.method()), "walk");
    EXPECT_EQ(nameOf(quickCheck(huge, quiet).method), "walk");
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
            CheckInput in = inputOfSigns(rows, ranges, errors, method);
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

// Larger wheels and odd shapes: wheels that outnumber the outcomes below a
// node (scanned pass by pass rather than carried down), rows repeated,
// signs outside their ranges, columns of range 1, a range past every
// row's sign, and lists cut short; at most 6000 outcomes.
struct OddWheel {
    Ranges ranges{};
    double errors = 0;
    std::vector<RowSigns> rows;
    std::size_t limit = 0;  // of the list
    double outcomes = 1;
};

OddWheel oddWheel(std::mt19937& rng) {
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const double errorChoices[] = {0, 1, 2, 3, 4, 5, 6, -1, 1.5, 2, 3, 4};
    while (true) {
        OddWheel w;
        for (double& r : w.ranges) {
            const int k = pick(0, 9);
            r = k < 3 ? 1 : k < 8 ? pick(2, 6) : k < 9 ? pick(7, 12) : 2.5;
        }
        if (pick(0, 7) == 0)
            w.ranges[pick(0, 5)] = 120;
        for (const double r : w.ranges)
            w.outcomes *= std::floor(r);
        if (w.outcomes > 6000)
            continue;
        w.errors = errorChoices[pick(0, 11)];
        w.rows.resize(static_cast<std::size_t>(pick(0, 3) == 0 ? pick(0, 20) : pick(20, 300)));
        for (RowSigns& row : w.rows)
            for (int c = 0; c < kColumns; ++c) {
                const int top = static_cast<int>(std::clamp(w.ranges[c], 1.0, 99.0));
                row[c] = static_cast<std::int16_t>(pick(0, 12) == 0 ? pick(-2, 99) : pick(1, top));
            }
        for (std::size_t i = 1; i < w.rows.size(); ++i)
            if (pick(0, 10) == 0)
                w.rows[i] = w.rows[static_cast<std::size_t>(pick(0, static_cast<int>(i) - 1))];
        w.limit = pick(0, 2) == 0 ? static_cast<std::size_t>(pick(0, 10)) : 1'000'000;
        return w;
    }
}

Lines firstLines(const Lines& lines, std::size_t limit) {
    return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(limit, lines.size()))};
}

// The walk and the chosen method against the plain walk.
TEST(CoverageEngine, AgreesWithThePlainWalkOnLargerWheels) {
    std::mt19937 rng(2718);
    for (int round = 1; round <= 120; ++round) {
        const OddWheel w = oddWheel(rng);
        const test::PlainCoverage plain = test::plainWalk(w.rows, w.ranges, w.errors, false);
        const test::PlainCoverage plainQuick = test::plainWalk(w.rows, w.ranges, w.errors, true);
        for (const CheckMethod method : {CheckMethod::Choose, CheckMethod::Walk}) {
            CheckInput in = inputOfSigns(w.rows, w.ranges, w.errors, method);
            const std::string where = "round " + std::to_string(round) + " " + nameOf(method);
            const CoverageResult r = coverage(in, w.limit);
            EXPECT_EQ(r.uncovered, firstLines(plain.uncovered, w.limit)) << where;
            EXPECT_EQ(r.uncoveredCount, plain.uncovered.size()) << where;
            EXPECT_EQ(r.examined, plain.examined) << where;
            suite::QuietObserver quiet;
            const QuickResult quick = quickCheck(in, quiet);
            EXPECT_EQ(quick.covered, plainQuick.covered) << where;
            EXPECT_EQ(quick.examined, plainQuick.examined) << where;
            if (w.rows.size() <= 60 && w.outcomes <= 2000) {
                EXPECT_EQ(greedyReduce(in, quiet).kept, test::plainReduce(w.rows, w.ranges, w.errors)) << where;
            }
        }
    }
}

// What the observer heard: the progress reports in order.
class Heard final : public suite::WorkObserver {
public:
    void progress(std::int64_t done) override { reports.push_back(done); }
    std::vector<std::int64_t> reports;
};

// A check starts with the plain walk, goes on with the walk and may end
// with the count. Wherever each hands over (the plain walk after any
// number of looks, the walk after any amount of work), the results are the
// plain walk's, and the outcomes examined as the observer hears them never
// go back and end at the last one.
TEST(CoverageEngine, EveryHandOverAgreesWithThePlainWalk) {
    std::mt19937 rng(4471);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int counted = 0;
    int walked = 0;
    for (int round = 1; round <= 100; ++round) {
        const OddWheel w = oddWheel(rng);
        const test::PlainCoverage plain = test::plainWalk(w.rows, w.ranges, w.errors, false);
        const test::PlainCoverage plainQuick = test::plainWalk(w.rows, w.ranges, w.errors, true);
        for (int k = 0; k < 6; ++k) {
            CheckInput in = inputOfSigns(w.rows, w.ranges, w.errors);
            in.plainLooks = pick(0, 3) == 0 ? 0 : pick(1, 400);
            if (pick(0, 2) > 0)
                in.walkWork = pick(0, 3000);
            const std::string where = "round " + std::to_string(round) + " plain " + std::to_string(*in.plainLooks) +
                                      " walk " + (in.walkWork ? std::to_string(*in.walkWork) : "-");
            Heard heard;
            const CoverageResult r = coverageCheck(in, w.limit, heard);
            EXPECT_EQ(r.uncovered, firstLines(plain.uncovered, w.limit)) << where;
            EXPECT_EQ(r.uncoveredCount, plain.uncovered.size()) << where;
            EXPECT_EQ(r.examined, plain.examined) << where;
            EXPECT_TRUE(std::is_sorted(heard.reports.begin(), heard.reports.end())) << where;
            ASSERT_FALSE(heard.reports.empty()) << where;
            EXPECT_EQ(heard.reports.back(), static_cast<std::int64_t>(plain.examined)) << where;
            ++(r.method == CheckMethod::Count ? counted : walked);

            Heard heardQuick;
            const QuickResult quick = quickCheck(in, heardQuick);
            EXPECT_EQ(quick.covered, plainQuick.covered) << where;
            EXPECT_EQ(quick.examined, plainQuick.examined) << where;
            EXPECT_TRUE(std::is_sorted(heardQuick.reports.begin(), heardQuick.reports.end())) << where;
            ASSERT_FALSE(heardQuick.reports.empty()) << where;
            EXPECT_LE(heardQuick.reports.back(), static_cast<std::int64_t>(quick.examined)) << where;
        }
    }
    // Both ends are reached: checks the walk ends, and checks the count ends.
    EXPECT_GT(counted, 100);
    EXPECT_GT(walked, 100);
}

// Few errors on a large wheel: the walk hands over to the count once it
// has examined part of the space. The outcomes examined that the window
// shows go on from there, up to the whole space.
TEST(CoverageCheck, ProgressGoesOnAcrossTheHandOverToTheCount) {
    CheckInput in = inputOfSigns(randomRows(2000, 8, 27), {8, 8, 8, 8, 8, 8}, 1);
    Heard heard;
    const CoverageResult r = coverageCheck(in, 100, heard);
    ASSERT_EQ(nameOf(r.method), "count");
    EXPECT_EQ(r.examined, in.space.count);
    ASSERT_FALSE(heard.reports.empty());
    EXPECT_TRUE(std::is_sorted(heard.reports.begin(), heard.reports.end()));
    EXPECT_EQ(heard.reports.back(), static_cast<std::int64_t>(in.space.count));
    // The walk had got somewhere before it handed over.
    EXPECT_GT(
        std::count_if(heard.reports.begin(), heard.reports.end(), [&](std::int64_t n) { return n > 0 && n < 32768; }),
        2);
}

// Full wheels, sorted as a saved wheel is, trial by trial against the
// plain reduction: with few errors the reduction hands over from the walk
// to the count after its first trials, with many it keeps the walk.
TEST(GreedyReduce, FullWheelsTrialByTrial) {
    const Ranges ranges{2, 2, 2, 2, 2, 2};
    const std::vector<RowSigns> rows = fullWheel(ranges);
    for (int errors = 0; errors <= 5; ++errors) {
        std::vector<test::PlainTrial> plainTrials;
        const std::vector<std::size_t> plainKept = test::plainReduce(rows, ranges, errors, &plainTrials);
        EXPECT_EQ(plainKept.size(), 64u >> errors) << errors << " errors";
        for (const CheckMethod method : kMethods) {
            CheckInput in = inputOfSigns(rows, ranges, errors, method);
            const std::string where = std::to_string(errors) + " errors " + nameOf(method);
            suite::QuietObserver quiet;
            Reduction reduction(in);
            ASSERT_TRUE(reduction.start(quiet));
            for (const test::PlainTrial& expected : plainTrials) {
                EXPECT_EQ(reduction.position(), expected.position) << where;
                const std::optional<Trial> trial = reduction.step(quiet);
                ASSERT_TRUE(trial) << where;
                EXPECT_EQ(trial->row, expected.row) << where;
                EXPECT_EQ(trial->leftOut, expected.leftOut) << where;
            }
            EXPECT_TRUE(reduction.finished()) << where;
            EXPECT_EQ(reduction.keptPositions(), plainKept) << where;
            if (method == CheckMethod::Choose) {
                EXPECT_EQ(nameOf(reduction.method()), errors <= 2 ? "count" : "walk") << where;
            }
        }
    }
}

}  // namespace
}  // namespace goaltoto
