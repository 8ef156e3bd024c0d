// The goal-toto coverage check and greedy reduction on ranges 4,4,4,4,4,4
// with random rows (arguments: rows, allowed errors): the counting engine
// against the plain walk outcome by outcome, same input, same run.
#include <benchmark/benchmark.h>

#include <map>
#include <random>

#include "../tests/goaltoto/plain_check.h"
#include "goaltoto/coverage.h"

namespace {

using namespace goaltoto;

constexpr test::Ranges kRanges{4, 4, 4, 4, 4, 4};

const std::vector<RowSigns>& wheel(std::size_t rows) {
    static std::map<std::size_t, std::vector<RowSigns>> made;
    auto& w = made[rows];
    if (w.empty()) {
        std::mt19937 rng(2010);
        std::uniform_int_distribution<int> sign(1, 4);
        w.resize(rows);
        for (RowSigns& r : w)
            for (auto& s : r)
                s = static_cast<std::int16_t>(sign(rng));
    }
    return w;
}

CheckInput input(const benchmark::State& state) {
    CheckInput in;
    in.rows = wheel(static_cast<std::size_t>(state.range(0)));
    in.space = outcomeSpace(kRanges);
    in.need = agreementNeeded(static_cast<double>(state.range(1)));
    return in;
}

void BM_CountedCheck(benchmark::State& state) {
    const CheckInput in = input(state);
    std::uint64_t uncovered = 0;
    for (auto _ : state) {
        suite::QuietObserver quiet;
        uncovered = coverageCheck(in, 32736, quiet).uncoveredCount;
    }
    state.counters["uncovered"] = static_cast<double>(uncovered);
}
BENCHMARK(BM_CountedCheck)->Args({2000, 2})->Args({200, 2})->Args({2000, 1})->Unit(benchmark::kMillisecond);

void BM_PlainCheck(benchmark::State& state) {
    const std::vector<RowSigns>& rows = wheel(static_cast<std::size_t>(state.range(0)));
    std::size_t uncovered = 0;
    for (auto _ : state)
        uncovered = test::plainWalk(rows, kRanges, static_cast<double>(state.range(1)), false).uncovered.size();
    state.counters["uncovered"] = static_cast<double>(uncovered);
}
BENCHMARK(BM_PlainCheck)->Args({2000, 2})->Args({200, 2})->Args({2000, 1})->Unit(benchmark::kMillisecond);

void BM_CountedReduce(benchmark::State& state) {
    const CheckInput in = input(state);
    std::size_t kept = 0;
    for (auto _ : state) {
        suite::QuietObserver quiet;
        kept = greedyReduce(in, quiet).kept.size();
    }
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_CountedReduce)->Args({2000, 2})->Args({2000, 1})->Unit(benchmark::kMillisecond);

void BM_PlainReduce(benchmark::State& state) {
    const std::vector<RowSigns>& rows = wheel(static_cast<std::size_t>(state.range(0)));
    std::size_t kept = 0;
    for (auto _ : state)
        kept = test::plainReduce(rows, kRanges, static_cast<double>(state.range(1))).size();
    state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_PlainReduce)->Args({2000, 2})->Args({2000, 1})->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
