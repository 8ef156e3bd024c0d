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

// What the engine and its plain reference are both given: a wheel, the
// ranges and the allowed errors (and the engine's method).
struct Case {
    const std::vector<RowSigns>* rows = nullptr;
    test::Ranges ranges{};
    double errors = 0;
    CheckMethod method = CheckMethod::Choose;

    CheckInput input() const {
        CheckInput in;
        in.rows = *rows;
        in.space = outcomeSpace(ranges);
        in.need = agreementNeeded(errors);
        in.method = method;
        return in;
    }
};

const char* methodName(CheckMethod m) { return m == CheckMethod::Count ? "count" : "walk"; }

// The engine labels its figure with the method it chose.
void engineCheck(benchmark::State& state, const Case& c) {
    const CheckInput in = c.input();
    CoverageResult r;
    for (auto _ : state) {
        suite::QuietObserver quiet;
        r = coverageCheck(in, 32736, quiet);
    }
    state.counters["uncovered"] = static_cast<double>(r.uncoveredCount);
    if (c.method == CheckMethod::Choose)
        state.SetLabel(methodName(r.method));
}

void plainCheck(benchmark::State& state, const Case& c) {
    std::size_t uncovered = 0;
    for (auto _ : state)
        uncovered = test::plainWalk(*c.rows, c.ranges, c.errors, false).uncovered.size();
    state.counters["uncovered"] = static_cast<double>(uncovered);
}

void engineQuickCheck(benchmark::State& state, const Case& c) {
    const CheckInput in = c.input();
    QuickResult r;
    for (auto _ : state) {
        suite::QuietObserver quiet;
        r = quickCheck(in, quiet);
    }
    state.counters["covered"] = r.covered;
    if (c.method == CheckMethod::Choose)
        state.SetLabel(methodName(r.method));
}

void plainQuickCheck(benchmark::State& state, const Case& c) {
    bool covered = false;
    for (auto _ : state)
        covered = test::plainWalk(*c.rows, c.ranges, c.errors, true).covered;
    state.counters["covered"] = covered;
}

void engineReduce(benchmark::State& state, const Case& c) {
    const CheckInput in = c.input();
    std::size_t kept = 0;
    for (auto _ : state) {
        suite::QuietObserver quiet;
        kept = greedyReduce(in, quiet).kept.size();
    }
    state.counters["rows"] = static_cast<double>(c.rows->size());
    state.counters["kept"] = static_cast<double>(kept);
}

void plainReduce(benchmark::State& state, const Case& c) {
    std::size_t kept = 0;
    for (auto _ : state)
        kept = test::plainReduce(*c.rows, c.ranges, c.errors).size();
    state.counters["rows"] = static_cast<double>(c.rows->size());
    state.counters["kept"] = static_cast<double>(kept);
}

// ---- 16^6, 4,000 random rows (argument: allowed errors)

Case wide(const benchmark::State& state, CheckMethod method = CheckMethod::Choose) {
    return {&wheel(4000, 16), {16, 16, 16, 16, 16, 16}, static_cast<double>(state.range(0)), method};
}

void BM_Check16_Chosen(benchmark::State& state) { engineCheck(state, wide(state)); }
BENCHMARK(BM_Check16_Chosen)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Check16_CountOnly(benchmark::State& state) { engineCheck(state, wide(state, CheckMethod::Count)); }
BENCHMARK(BM_Check16_CountOnly)->DenseRange(4, 6)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Check16_WalkOnly(benchmark::State& state) { engineCheck(state, wide(state, CheckMethod::Walk)); }
BENCHMARK(BM_Check16_WalkOnly)->DenseRange(3, 6)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Check16_Plain(benchmark::State& state) { plainCheck(state, wide(state)); }
BENCHMARK(BM_Check16_Plain)->DenseRange(4, 6)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_QuickCheck16_Chosen(benchmark::State& state) { engineQuickCheck(state, wide(state)); }
BENCHMARK(BM_QuickCheck16_Chosen)->DenseRange(4, 6)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_QuickCheck16_Plain(benchmark::State& state) { plainQuickCheck(state, wide(state)); }
BENCHMARK(BM_QuickCheck16_Plain)->DenseRange(4, 6)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- 20^6, 800 random rows, 4 allowed errors

Case twenty() { return {&wheel(800, 20), {20, 20, 20, 20, 20, 20}, 4}; }

void BM_Check20_Engine(benchmark::State& state) { engineCheck(state, twenty()); }
BENCHMARK(BM_Check20_Engine)->Unit(benchmark::kMillisecond);

void BM_Check20_Plain(benchmark::State& state) { plainCheck(state, twenty()); }
BENCHMARK(BM_Check20_Plain)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_QuickCheck20_Engine(benchmark::State& state) { engineQuickCheck(state, twenty()); }
BENCHMARK(BM_QuickCheck20_Engine)->Unit(benchmark::kMillisecond);

void BM_QuickCheck20_Plain(benchmark::State& state) { plainQuickCheck(state, twenty()); }
BENCHMARK(BM_QuickCheck20_Plain)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- Many rows over a tiny space: 10,000 and 32,736 random rows (the
// list's capacity) with their signs in the range, on ranges r^6 for r = 2,
// 3, 4 (arguments: rows, r, allowed errors). The plain walk finds a cover
// for most outcomes among the first few rows.

Case tiny(const benchmark::State& state) {
    test::Ranges ranges{};
    ranges.fill(static_cast<double>(state.range(1)));
    return {&wheel(static_cast<std::size_t>(state.range(0)), static_cast<int>(state.range(1))), ranges,
            static_cast<double>(state.range(2))};
}

void tinyArgs(benchmark::internal::Benchmark* b) {
    for (const int rows : {10000, 32736})
        for (const int r : {2, 3, 4})
            for (int errors = 0; errors <= 5; ++errors)
                b->Args({rows, r, errors});
}

void BM_TinyCheck_Engine(benchmark::State& state) { engineCheck(state, tiny(state)); }
BENCHMARK(BM_TinyCheck_Engine)->Apply(tinyArgs)->Unit(benchmark::kMicrosecond);

void BM_TinyCheck_Plain(benchmark::State& state) { plainCheck(state, tiny(state)); }
BENCHMARK(BM_TinyCheck_Plain)->Apply(tinyArgs)->Unit(benchmark::kMicrosecond);

void BM_TinyQuickCheck_Engine(benchmark::State& state) { engineQuickCheck(state, tiny(state)); }
BENCHMARK(BM_TinyQuickCheck_Engine)->Apply(tinyArgs)->Unit(benchmark::kMicrosecond);

void BM_TinyQuickCheck_Plain(benchmark::State& state) { plainQuickCheck(state, tiny(state)); }
BENCHMARK(BM_TinyQuickCheck_Plain)->Apply(tinyArgs)->Unit(benchmark::kMicrosecond);

// The plain reduction copies the wheel for each trial: 10,000 rows only.
void tinyReduceArgs(benchmark::internal::Benchmark* b) {
    for (const int r : {2, 3, 4})
        for (const int errors : {1, 3, 5})
            b->Args({10000, r, errors});
}

void BM_TinyReduce_Engine(benchmark::State& state) { engineReduce(state, tiny(state)); }
BENCHMARK(BM_TinyReduce_Engine)->Apply(tinyReduceArgs)->Unit(benchmark::kMillisecond);

void BM_TinyReduce_Plain(benchmark::State& state) { plainReduce(state, tiny(state)); }
BENCHMARK(BM_TinyReduce_Plain)->Apply(tinyReduceArgs)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- The reduction

// Random rows on ranges 4^6 (arguments: rows, allowed errors).
Case narrow(const benchmark::State& state) {
    return {
        &wheel(static_cast<std::size_t>(state.range(0)), 4), {4, 4, 4, 4, 4, 4}, static_cast<double>(state.range(1))};
}

void BM_Reduce_Chosen(benchmark::State& state) { engineReduce(state, narrow(state)); }
BENCHMARK(BM_Reduce_Chosen)->Args({2000, 2})->Args({2000, 1})->Unit(benchmark::kMillisecond);

void BM_Reduce_Plain(benchmark::State& state) { plainReduce(state, narrow(state)); }
BENCHMARK(BM_Reduce_Plain)->Args({2000, 2})->Args({2000, 1})->Unit(benchmark::kMillisecond)->Iterations(1);

// Every outcome of `signs` in the first columns as a row, in the order a
// saved wheel lists them; the other columns hold 01, as the loader fills
// them. Made once for each `signs`.
const std::vector<RowSigns>& fullWheel(std::vector<int> signs) {
    signs.resize(kColumns, 1);
    static std::map<std::vector<int>, std::vector<RowSigns>> made;
    std::vector<RowSigns>& rows = made[signs];
    if (!rows.empty())
        return rows;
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

enum class Shape { Full4, Random4, Full5, Wide3, ThreeColumns };

Case reduceCase(Shape shape) {
    switch (shape) {
        case Shape::Full4:
            return {&fullWheel({4, 4, 4, 4, 4, 4}), {4, 4, 4, 4, 4, 4}, 5};
        case Shape::Random4:
            return {&wheel(2000, 4), {4, 4, 4, 4, 4, 4}, 5};
        case Shape::Full5:
            return {&fullWheel({5, 5, 5, 5, 5, 5}), {5, 5, 5, 5, 5, 5}, 5};
        case Shape::Wide3:
            return {&fullWheel({9, 9, 9}), {99, 99, 99, 1, 1, 1}, 5};
        case Shape::ThreeColumns:
            return {&fullWheel({20, 20, 20}), {20, 20, 20, 1, 1, 1}, 3};
    }
    return {};
}

void BM_ReduceMany_Engine(benchmark::State& state, Shape shape) { engineReduce(state, reduceCase(shape)); }

void BM_ReduceMany_Plain(benchmark::State& state, Shape shape) { plainReduce(state, reduceCase(shape)); }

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
