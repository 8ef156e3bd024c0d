// The statistics engines on made-up histories of realistic length: keno
// triple cycles over 3000 draws (1140 triples a draw), the rolling top ten
// of the last 500 of 5000 keno draws, and 900 draw windows of 10 over
// 10000 6/45 draws; each against the plain reference (sets of
// combinations, a recount per draw, a rereading per window).
#include <benchmark/benchmark.h>

#include <map>
#include <random>

#include "../tests/drawstats/fixtures.h"
#include "../tests/drawstats/reference.h"

namespace {

using namespace drawstats;

// Makes one history for each draw count the first time it is asked for and keeps it for later
// calls. The returned reference stays valid after further entries are added, since std::map never
// moves its elements.
const test::Lines& kenoHistory(int draws) {
    static std::map<int, test::Lines> cache;
    auto it = cache.find(draws);
    if (it == cache.end()) {
        std::mt19937 rng(80);
        // Each count gets a generator seeded afresh with 80, so a history does not depend on which
        // count was requested first.
        it = cache.emplace(draws, test::randomHistory(rng, draws, 80, 20)).first;
    }
    return it->second;
}

const test::Lines& lotto6History() {
    // Made once, on the first call, for both window benchmarks.
    static const test::Lines lines = [] {
        std::mt19937 rng(45);
        return test::randomHistory(rng, 10000, 45, 6);
    }();
    return lines;
}

void BM_TripleCyclesFast(benchmark::State& state) {
    const auto& lines = kenoHistory(3000);
    // One observer is shared by all passes, built outside the timed loop.
    suite::QuietObserver quiet;
    for (auto _ : state)
        benchmark::DoNotOptimize(coverageCycles(lines, rerunMember(suite::Game::Keno), 3, quiet));
}
BENCHMARK(BM_TripleCyclesFast)->Unit(benchmark::kMillisecond);

void BM_TripleCyclesReference(benchmark::State& state) {
    const auto& lines = kenoHistory(3000);
    for (auto _ : state)
        benchmark::DoNotOptimize(test::referenceCycles(lines, rerunMember(suite::Game::Keno), 3));
}
// The reference runs only once, so its figure is a single pass.
BENCHMARK(BM_TripleCyclesReference)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TopTenFast(benchmark::State& state) {
    const auto& lines = kenoHistory(5000);
    suite::QuietObserver quiet;
    // Starting at draw 4501 of the 5000 covers 5000 - 4501 + 1 = 500 draws, the last 500 of the
    // history.
    for (auto _ : state)
        benchmark::DoNotOptimize(rollingTopTen(lines, toptenMember(suite::Game::Keno), 4501, quiet));
}
BENCHMARK(BM_TopTenFast)->Unit(benchmark::kMillisecond);

void BM_TopTenReference(benchmark::State& state) {
    const auto& lines = kenoHistory(5000);
    for (auto _ : state)
        benchmark::DoNotOptimize(test::referenceTopTen(lines, toptenMember(suite::Game::Keno), 4501));
}
BENCHMARK(BM_TopTenReference)->Unit(benchmark::kMillisecond)->Iterations(1);

// Both the fast table and the reference table take these same window settings, so their results
// stay comparable.
const SpanParameters kWindows{100, 10, 900};

void BM_DrawWindowsFast(benchmark::State& state) {
    const auto& lines = lotto6History();
    for (auto _ : state)
        benchmark::DoNotOptimize(spanTable(lines, 10000, spanfreqMember(suite::Game::Lotto6), kWindows));
}
BENCHMARK(BM_DrawWindowsFast)->Unit(benchmark::kMillisecond);

void BM_DrawWindowsReference(benchmark::State& state) {
    const auto& lines = lotto6History();
    for (auto _ : state)
        benchmark::DoNotOptimize(test::referenceSpanTable(lines, 10000, kWindows));
}
BENCHMARK(BM_DrawWindowsReference)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
