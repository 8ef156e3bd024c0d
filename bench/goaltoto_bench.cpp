// The goal-toto wheel editor's long runs against their plain references,
// same input, same run:
// - the coverage check on ranges 16,16,16,16,16,16 with 4,000 random rows
//   (arguments: allowed errors): the engine as it chooses, the count alone
//   (the method every space below 2^26 used to take), the engine's walk
//   alone and the plain walk that stops at the first covering row;
// - the greedy reduction on ranges 4,4,4,4,4,4 (arguments: rows, errors):
//   the engine against the plain reduction;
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

void BM_Check16_Chosen(benchmark::State& state) {
    runCheck(state, CheckMethod::Choose);
    const CheckInput in = wideInput(state, CheckMethod::Choose);
    state.SetLabel(checkMethod(in, checkCosts(in)) == CheckMethod::Walk ? "walk" : "count");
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
