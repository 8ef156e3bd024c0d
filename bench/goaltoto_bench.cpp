// The goal-toto wheel editor's long runs against their plain references,
// same input, same run:
// - the coverage check on ranges 16,16,16,16,16,16 with 4,000 random rows
//   (arguments: allowed errors): the engine as it chooses, the count alone
//   (the method every space below 2^26 used to take), the engine's walk
//   alone and the plain walk that stops at the first covering row;
// - the check and the quick check of 800 random rows on ranges 20^6 with
//   4 allowed errors, where the count and the walk cost about alike in
//   their sizes: the engine against the plain walk;
// - the check, the quick check and the reduction of many random rows
//   (10,000 and 32,736, the list's capacity) over tiny spaces, ranges r^6
//   for r = 2, 3, 4 (arguments: rows, r, errors), where the plain walk
//   settles most outcomes within the first rows: the engine against the
//   plain walk and the plain reduction;
// - the greedy reduction on ranges 4,4,4,4,4,4 (arguments: rows, errors),
//   and on the wheels that many allowed errors reduce to a handful of rows
//   (full wheels, which a saved wheel lists sorted, and a three-column
//   wheel loaded with its columns 4 to 6 filled with 01): the engine
//   against the plain reduction;
// - the Tippmix import of one record of n groups "1234H " (argument: n):
//   the one-pass reading against the rule read group by group from the
//   record's start (the former reading).
#include <benchmark/benchmark.h>

#include <map>
#include <random>

#include "../tests/goaltoto/plain_check.h"
#include "../tests/goaltoto/plain_tippmix.h"
#include "goaltoto/coverage.h"
#include "goaltoto/tippmix.h"

namespace {

using namespace goaltoto;

const std::vector<RowSigns>& wheel(std::size_t rows, int signs) {
    static std::map<std::pair<std::size_t, int>, std::vector<RowSigns>> made;
    auto& w = made[{rows, signs}];
    if (w.empty()) {
        std::mt19937 rng(2010);
        std::uniform_int_distribution<int> sign(1, signs);
        w.resize(rows);
        for (RowSigns& r : w)
            for (auto& s : r)
                s = static_cast<std::int16_t>(sign(rng));
    }
    return w;
}

constexpr test::Ranges kWide{16, 16, 16, 16, 16, 16};
constexpr std::size_t kWideRows = 4000;

CheckInput wideInput(const benchmark::State& state, CheckMethod method) {
    CheckInput in;
    in.rows = wheel(kWideRows, 16);
    in.space = outcomeSpace(kWide);
    in.need = agreementNeeded(static_cast<double>(state.range(0)));
    in.method = method;
    return in;
}

void runCheck(benchmark::State& state, CheckMethod method) {
    const CheckInput in = wideInput(state, method);
    std::uint64_t uncovered = 0;
    for (auto _ : state) {
        suite::QuietObserver quiet;
        uncovered = coverageCheck(in, 32736, quiet).uncoveredCount;
    }
    state.counters["uncovered"] = static_cast<double>(uncovered);
}

const char* methodName(CheckMethod m) { return m == CheckMethod::Count ? "count" : "walk"; }

void BM_Check16_Chosen(benchmark::State& state) {
    runCheck(state, CheckMethod::Choose);
    const CheckInput in = wideInput(state, CheckMethod::Choose);
    suite::QuietObserver quiet;
    state.SetLabel(methodName(coverageCheck(in, 32736, quiet).method));
}
BENCHMARK(BM_Check16_Chosen)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Check16_CountOnly(benchmark::State& state) { runCheck(state, CheckMethod::Count); }
BENCHMARK(BM_Check16_CountOnly)->DenseRange(4, 6)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Check16_WalkOnly(benchmark::State& state) { runCheck(state, CheckMethod::Walk); }
BENCHMARK(BM_Check16_WalkOnly)->DenseRange(3, 6)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Check16_Plain(benchmark::State& state) {
    const std::vector<RowSigns>& rows = wheel(kWideRows, 16);
    std::size_t uncovered = 0;
    for (auto _ : state)
        uncovered = test::plainWalk(rows, kWide, static_cast<double>(state.range(0)), false).uncovered.size();
    state.counters["uncovered"] = static_cast<double>(uncovered);
}
BENCHMARK(BM_Check16_Plain)->DenseRange(4, 6)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_QuickCheck16_Chosen(benchmark::State& state) {
    const CheckInput in = wideInput(state, CheckMethod::Choose);
    bool covered = false;
    for (auto _ : state) {
        suite::QuietObserver quiet;
        covered = quickCheck(in, quiet).covered;
    }
    state.counters["covered"] = covered;
}
BENCHMARK(BM_QuickCheck16_Chosen)->DenseRange(4, 6)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_QuickCheck16_Plain(benchmark::State& state) {
    const std::vector<RowSigns>& rows = wheel(kWideRows, 16);
    bool covered = false;
    for (auto _ : state)
        covered = test::plainWalk(rows, kWide, static_cast<double>(state.range(0)), true).covered;
    state.counters["covered"] = covered;
}
BENCHMARK(BM_QuickCheck16_Plain)->DenseRange(4, 6)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- 20^6, 800 random rows, 4 allowed errors

constexpr test::Ranges kTwenty{20, 20, 20, 20, 20, 20};
constexpr std::size_t kTwentyRows = 800;
constexpr double kTwentyErrors = 4;

CheckInput twentyInput() {
    CheckInput in;
    in.rows = wheel(kTwentyRows, 20);
    in.space = outcomeSpace(kTwenty);
    in.need = agreementNeeded(kTwentyErrors);
    return in;
}

void BM_Check20_Engine(benchmark::State& state) {
    const CheckInput in = twentyInput();
    CoverageResult r;
    for (auto _ : state) {
        suite::QuietObserver quiet;
        r = coverageCheck(in, 32736, quiet);
    }
    state.counters["uncovered"] = static_cast<double>(r.uncoveredCount);
    state.SetLabel(methodName(r.method));
}
BENCHMARK(BM_Check20_Engine)->Unit(benchmark::kMillisecond);

void BM_Check20_Plain(benchmark::State& state) {
    const std::vector<RowSigns>& rows = wheel(kTwentyRows, 20);
    std::size_t uncovered = 0;
    for (auto _ : state)
        uncovered = test::plainWalk(rows, kTwenty, kTwentyErrors, false).uncovered.size();
    state.counters["uncovered"] = static_cast<double>(uncovered);
}
BENCHMARK(BM_Check20_Plain)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_QuickCheck20_Engine(benchmark::State& state) {
    const CheckInput in = twentyInput();
    QuickResult r;
    for (auto _ : state) {
        suite::QuietObserver quiet;
        r = quickCheck(in, quiet);
    }
    state.counters["covered"] = r.covered;
    state.SetLabel(methodName(r.method));
}
BENCHMARK(BM_QuickCheck20_Engine)->Unit(benchmark::kMillisecond);

void BM_QuickCheck20_Plain(benchmark::State& state) {
    const std::vector<RowSigns>& rows = wheel(kTwentyRows, 20);
    bool covered = false;
    for (auto _ : state)
        covered = test::plainWalk(rows, kTwenty, kTwentyErrors, true).covered;
    state.counters["covered"] = covered;
}
BENCHMARK(BM_QuickCheck20_Plain)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- Many rows over a tiny space: 10,000 and 32,736 random rows (the
// list's capacity) with their signs in the range, on ranges r^6 for r = 2,
// 3, 4 (arguments: rows, r, allowed errors). The plain walk finds a cover
// for most outcomes among the first few rows.

const std::vector<RowSigns>& tinyRows(const benchmark::State& state) {
    return wheel(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1)));
}

test::Ranges tinyRanges(const benchmark::State& state) {
    test::Ranges r{};
    r.fill(static_cast<double>(state.range(1)));
    return r;
}

CheckInput tinyInput(const benchmark::State& state) {
    CheckInput in;
    in.rows = tinyRows(state);
    in.space = outcomeSpace(tinyRanges(state));
    in.need = agreementNeeded(static_cast<double>(state.range(2)));
    return in;
}

void tinyArgs(benchmark::internal::Benchmark* b) {
    for (const int rows : {10000, 32736})
        for (const int r : {2, 3, 4})
            for (int errors = 0; errors <= 5; ++errors)
                b->Args({rows, r, errors});
}

void BM_TinyCheck_Engine(benchmark::State& state) {
    const CheckInput in = tinyInput(state);
    CoverageResult r;
    for (auto _ : state) {
        suite::QuietObserver quiet;
        r = coverageCheck(in, 32736, quiet);
    }
    state.counters["uncovered"] = static_cast<double>(r.uncoveredCount);
    state.SetLabel(methodName(r.method));
}
BENCHMARK(BM_TinyCheck_Engine)->Apply(tinyArgs)->Unit(benchmark::kMicrosecond);

void BM_TinyCheck_Plain(benchmark::State& state) {
    const std::vector<RowSigns>& rows = tinyRows(state);
    const test::Ranges ranges = tinyRanges(state);
    std::size_t uncovered = 0;
    for (auto _ : state)
        uncovered = test::plainWalk(rows, ranges, static_cast<double>(state.range(2)), false).uncovered.size();
    state.counters["uncovered"] = static_cast<double>(uncovered);
}
BENCHMARK(BM_TinyCheck_Plain)->Apply(tinyArgs)->Unit(benchmark::kMicrosecond);

void BM_TinyQuickCheck_Engine(benchmark::State& state) {
    const CheckInput in = tinyInput(state);
    QuickResult r;
    for (auto _ : state) {
        suite::QuietObserver quiet;
        r = quickCheck(in, quiet);
    }
    state.counters["covered"] = r.covered;
    state.SetLabel(methodName(r.method));
}
BENCHMARK(BM_TinyQuickCheck_Engine)->Apply(tinyArgs)->Unit(benchmark::kMicrosecond);

void BM_TinyQuickCheck_Plain(benchmark::State& state) {
    const std::vector<RowSigns>& rows = tinyRows(state);
    const test::Ranges ranges = tinyRanges(state);
    bool covered = false;
    for (auto _ : state)
        covered = test::plainWalk(rows, ranges, static_cast<double>(state.range(2)), true).covered;
    state.counters["covered"] = covered;
}
BENCHMARK(BM_TinyQuickCheck_Plain)->Apply(tinyArgs)->Unit(benchmark::kMicrosecond);

// The plain reduction copies the wheel for each trial: 10,000 rows only.
void tinyReduceArgs(benchmark::internal::Benchmark* b) {
    for (const int r : {2, 3, 4})
        for (const int errors : {1, 3, 5})
            b->Args({10000, r, errors});
}

void BM_TinyReduce_Engine(benchmark::State& state) {
    const CheckInput in = tinyInput(state);
    std::size_t kept = 0;
    for (auto _ : state) {
        suite::QuietObserver quiet;
        kept = greedyReduce(in, quiet).kept.size();
    }
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_TinyReduce_Engine)->Apply(tinyReduceArgs)->Unit(benchmark::kMillisecond);

void BM_TinyReduce_Plain(benchmark::State& state) {
    const std::vector<RowSigns>& rows = tinyRows(state);
    const test::Ranges ranges = tinyRanges(state);
    std::size_t kept = 0;
    for (auto _ : state)
        kept = test::plainReduce(rows, ranges, static_cast<double>(state.range(2))).size();
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_TinyReduce_Plain)->Apply(tinyReduceArgs)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- The reduction

constexpr test::Ranges kNarrow{4, 4, 4, 4, 4, 4};

void BM_Reduce_Chosen(benchmark::State& state) {
    CheckInput in;
    in.rows = wheel(static_cast<std::size_t>(state.range(0)), 4);
    in.space = outcomeSpace(kNarrow);
    in.need = agreementNeeded(static_cast<double>(state.range(1)));
    std::size_t kept = 0;
    for (auto _ : state) {
        suite::QuietObserver quiet;
        kept = greedyReduce(in, quiet).kept.size();
    }
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_Reduce_Chosen)->Args({2000, 2})->Args({2000, 1})->Unit(benchmark::kMillisecond);

void BM_Reduce_Plain(benchmark::State& state) {
    const std::vector<RowSigns>& rows = wheel(static_cast<std::size_t>(state.range(0)), 4);
    std::size_t kept = 0;
    for (auto _ : state)
        kept = test::plainReduce(rows, kNarrow, static_cast<double>(state.range(1))).size();
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_Reduce_Plain)->Args({2000, 2})->Args({2000, 1})->Unit(benchmark::kMillisecond)->Iterations(1);

// Every outcome of `signs` in the first columns as a row, in the order a
// saved wheel lists them; the other columns hold 01, as the loader fills
// them.
std::vector<RowSigns> fullWheel(std::vector<int> signs) {
    signs.resize(kColumns, 1);
    std::vector<RowSigns> rows;
    std::array<int, kColumns> o{};
    o.fill(1);
    while (true) {
        RowSigns row{};
        for (int c = 0; c < kColumns; ++c)
            row[c] = static_cast<std::int16_t>(o[c]);
        rows.push_back(row);
        int c = kColumns - 1;
        while (c >= 0 && o[c] == signs[static_cast<std::size_t>(c)])
            o[c--] = 1;
        if (c < 0)
            return rows;
        ++o[c];
    }
}

struct ReduceCase {
    std::vector<RowSigns> rows;
    test::Ranges ranges{};
    double errors = 0;
};

enum class Shape { Full4, Random4, Full5, Wide3, ThreeColumns };

const ReduceCase& reduceCase(Shape shape) {
    static std::map<Shape, ReduceCase> made;
    auto it = made.find(shape);
    if (it != made.end())
        return it->second;
    ReduceCase c;
    switch (shape) {
        case Shape::Full4:
            c = {fullWheel({4, 4, 4, 4, 4, 4}), {4, 4, 4, 4, 4, 4}, 5};
            break;
        case Shape::Random4:
            c = {wheel(2000, 4), {4, 4, 4, 4, 4, 4}, 5};
            break;
        case Shape::Full5:
            c = {fullWheel({5, 5, 5, 5, 5, 5}), {5, 5, 5, 5, 5, 5}, 5};
            break;
        case Shape::Wide3:
            c = {fullWheel({9, 9, 9}), {99, 99, 99, 1, 1, 1}, 5};
            break;
        case Shape::ThreeColumns:
            c = {fullWheel({20, 20, 20}), {20, 20, 20, 1, 1, 1}, 3};
            break;
    }
    return made.emplace(shape, std::move(c)).first->second;
}

void BM_ReduceMany_Engine(benchmark::State& state, Shape shape) {
    const ReduceCase& c = reduceCase(shape);
    CheckInput in;
    in.rows = c.rows;
    in.space = outcomeSpace(c.ranges);
    in.need = agreementNeeded(c.errors);
    std::size_t kept = 0;
    for (auto _ : state) {
        suite::QuietObserver quiet;
        kept = greedyReduce(in, quiet).kept.size();
    }
    state.counters["rows"] = static_cast<double>(c.rows.size());
    state.counters["kept"] = static_cast<double>(kept);
}

void BM_ReduceMany_Plain(benchmark::State& state, Shape shape) {
    const ReduceCase& c = reduceCase(shape);
    std::size_t kept = 0;
    for (auto _ : state)
        kept = test::plainReduce(c.rows, c.ranges, c.errors).size();
    state.counters["rows"] = static_cast<double>(c.rows.size());
    state.counters["kept"] = static_cast<double>(kept);
}

#define REDUCE_MANY(name, shape)                                                         \
    BENCHMARK_CAPTURE(BM_ReduceMany_Engine, name, shape)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(BM_ReduceMany_Plain, name, shape)->Unit(benchmark::kMillisecond)->Iterations(1)

REDUCE_MANY(full_4x6_5errors, Shape::Full4);
REDUCE_MANY(random2000_4x6_5errors, Shape::Random4);
REDUCE_MANY(full_5x6_5errors, Shape::Full5);
REDUCE_MANY(full9x3_ranges99_5errors, Shape::Wide3);
REDUCE_MANY(three_columns_20x3_3errors, Shape::ThreeColumns);

std::string signRecord(std::int64_t groups) {
    std::string record;
    record.reserve(static_cast<std::size_t>(groups) * 6);
    for (std::int64_t i = 0; i < groups; ++i)
        record += "1234H ";
    return record;
}

void BM_Tippmix_OnePass(benchmark::State& state) {
    const std::string record = signRecord(state.range(0));
    std::size_t length = 0;
    for (auto _ : state)
        length = tippmixRows(record).front().size();
    state.counters["row chars"] = static_cast<double>(length);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(record.size()));
}
BENCHMARK(BM_Tippmix_OnePass)->Arg(20000)->Arg(40000)->Arg(80000)->Arg(350000)->Unit(benchmark::kMillisecond);

void BM_Tippmix_GroupByGroup(benchmark::State& state) {
    const std::string record = signRecord(state.range(0));
    std::size_t length = 0;
    for (auto _ : state)
        length = test::plainTippmixRow(record).size();
    state.counters["row chars"] = static_cast<double>(length);
}
BENCHMARK(BM_Tippmix_GroupByGroup)->Arg(20000)->Arg(40000)->Arg(80000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
