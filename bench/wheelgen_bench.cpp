// The grouped generator: one run building a large wheel, and the identity
// check of one candidate against a full wheel, bit sets against the plain
// text comparison.
#include <benchmark/benchmark.h>

#include <random>

#include "../tests/support/identity_reference.h"
#include "wheelgen/generator.h"

namespace {

using namespace wheelgen;

// 45 numbers in five groups of nine, no group limits.
MarkingState fiveGroups() {
    MarkingState m;
    for (int g = 1; g <= 5; ++g) {
        for (int i = 0; i < 9; ++i) {
            const int n = (g - 1) * 9 + i + 1;
            m.marked[n] = 1;
            m.member[g][n] = 1;
        }
        m.groupSize[g] = m.groupMax[g] = m.groupIdentity[g] = m.adjacency[g] = 9;
    }
    m.markedCount = 45;
    return m;
}

void BM_GroupRunLargeWheel(benchmark::State& state) {
    const MarkingState m = fiveGroups();
    std::int64_t rows = 0;
    for (auto _ : state) {
        suite::ClockRandom rng(2026);
        suite::QuietObserver hooks;
        GroupRun run(m, RunSettings{20000, 6, 3, false}, rng);
        run.run(hooks);
        rows = run.rows();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_GroupRunLargeWheel)->Unit(benchmark::kMillisecond)->Iterations(1);

// Identity limit 5 on rows of six: only an equal row is refused, so every
// check compares the whole wheel.
constexpr int kLimit = 5;

struct Wheel {
    std::vector<suite::NumberSet> sets;
    std::vector<std::string> texts;
    suite::NumberSet candidate;
    std::string candidateText;
};

const Wheel& wheel30000() {
    static const Wheel w = [] {
        Wheel out;
        std::mt19937 g(7);
        auto row = [&g] {
            suite::NumberSet s;
            while (s.count() < 6)
                s.set(static_cast<int>(g() % 45) + 1);
            return s;
        };
        for (int i = 0; i < 30000; ++i) {
            out.sets.push_back(row());
            out.texts.push_back(suite::candidateRowText(out.sets.back()));
        }
        // A candidate equal to no row passes: the whole wheel is compared.
        out.candidate = row();
        out.candidateText = suite::candidateRowText(out.candidate);
        return out;
    }();
    return w;
}

void BM_RowIdentityBitSets(benchmark::State& state) {
    const Wheel& w = wheel30000();
    for (auto _ : state)
        benchmark::DoNotOptimize(suite::rowIdentityExceeded(w.sets, w.candidate, kLimit));
}
BENCHMARK(BM_RowIdentityBitSets)->Unit(benchmark::kMicrosecond);

void BM_RowIdentityIndex(benchmark::State& state) {
    const Wheel& w = wheel30000();
    suite::IdentityIndex index(kLimit);
    for (const suite::NumberSet& row : w.sets)
        index.add(row);
    for (auto _ : state)
        benchmark::DoNotOptimize(index.exceeded(w.candidate));
}
BENCHMARK(BM_RowIdentityIndex)->Unit(benchmark::kMicrosecond);

void BM_RowIdentityText(benchmark::State& state) {
    const Wheel& w = wheel30000();
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::rowIdentityExceeded(w.texts, w.candidateText, 6, kLimit));
}
BENCHMARK(BM_RowIdentityText)->Unit(benchmark::kMicrosecond);

}  // namespace
