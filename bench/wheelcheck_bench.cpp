// The guarantee check of 200 random rows of 10 over 1..40, same wheel in
// every run: the walk engine on every core and on one, with and without
// skipping branches, against the plain one-set-at-a-time check of the
// design and a one-set-at-a-time popcount check. At 10 hits
// (C(40, 10) = 847,660,528 sets) only the engine runs; the one-set checks
// run at 6 hits, beside the engine on one core. Last, a wheel where nothing
// can be skipped. Sets per second in each line's "sets/s" counter, the
// worst set's counts in "levelN".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "../tests/wheelcheck/plain_check.h"
#include "common/core/numberset.h"
#include "wheelcheck/guarantee.h"

namespace {

using namespace wheelcheck;

constexpr int kNumbers = 40;
constexpr int kRows = 200;

// Each row 10 different numbers of 1..40; every number used.
const CheckWheel& wheel() {
    static const CheckWheel w = [] {
        std::mt19937 random(40);
        std::vector<std::vector<int>> rows;
        std::vector<int> pool(kNumbers);
        for (;;) {
            rows.clear();
            for (int r = 0; r < kRows; ++r) {
                std::iota(pool.begin(), pool.end(), 1);
                std::shuffle(pool.begin(), pool.end(), random);
                std::vector<int> row(pool.begin(), pool.begin() + 10);
                std::sort(row.begin(), row.end());
                rows.push_back(row);
            }
            CheckWheel made = test::makeWheel(rows);
            if (made.numberCount == kNumbers)
                return made;
        }
    }();
    return w;
}

void report(benchmark::State& state, std::int64_t sets, const HitHistogram& worst) {
    state.counters["sets/s"] = benchmark::Counter(static_cast<double>(sets), benchmark::Counter::kIsRate);
    for (int h = 1; h <= 10; ++h)
        if (worst[static_cast<std::size_t>(h)] != 0)
            state.counters["level" + std::to_string(h)] = static_cast<double>(worst[static_cast<std::size_t>(h)]);
}

// Args: k, threads (0: every core), skipping branches (1) or not (0).
void BM_Engine(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    const CheckOptions options{static_cast<unsigned>(state.range(1)), state.range(2) != 0};
    GuaranteeResult result;
    std::int64_t sets = 0;
    for (auto _ : state) {
        suite::QuietObserver quiet;
        result = checkGuarantee(wheel(), k, quiet, options);
        sets += result.counter;
    }
    report(state, sets, result.worst);
}
BENCHMARK(BM_Engine)
    ->ArgNames({"k", "threads", "skip"})
    ->Args({10, 0, 1})
    ->Args({10, 0, 0})
    ->Args({10, 1, 1})
    ->Args({10, 1, 0})
    ->Args({6, 1, 1})
    ->Args({6, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

void BM_PlainCheck(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    test::PlainResult result;
    std::int64_t sets = 0;
    for (auto _ : state) {
        result = test::plainCheck(wheel(), k);
        sets += result.counter;
    }
    report(state, sets, result.worst);
}
BENCHMARK(BM_PlainCheck)->ArgNames({"k"})->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// A stronger baseline than the design's flags: still one set at a time,
// but each row a two-word bitset, its hits one AND and a popcount.
void BM_PopcountPerSet(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    std::vector<suite::NumberSet> rows;
    for (const Row& row : wheel().rows) {
        suite::NumberSet set;
        for (int v : row)
            if (v >= 1 && v <= kNumbers)
                set.set(v);
        rows.push_back(set);
    }
    HitHistogram worst{};
    std::int64_t sets = 0;
    for (auto _ : state) {
        bool have = false;
        std::vector<int> a(static_cast<std::size_t>(k));
        std::iota(a.begin(), a.end(), 1);
        for (;;) {
            suite::NumberSet set;
            for (int v : a)
                set.set(v);
            HitHistogram h{};
            for (const suite::NumberSet& row : rows)
                ++h[static_cast<std::size_t>(suite::shared(row, set))];
            if (!have || std::lexicographical_compare(h.rbegin(), h.rend(), worst.rbegin(), worst.rend())) {
                worst = h;
                have = true;
            }
            ++sets;
            int i = k - 1;
            while (i >= 0 && a[static_cast<std::size_t>(i)] == kNumbers - k + 1 + i)
                --i;
            if (i < 0)
                break;
            ++a[static_cast<std::size_t>(i)];
            for (int j = i + 1; j < k; ++j)
                a[static_cast<std::size_t>(j)] = a[static_cast<std::size_t>(j) - 1] + 1;
        }
    }
    report(state, sets, worst);
}
BENCHMARK(BM_PopcountPerSet)->ArgNames({"k"})->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Every 3-set of 1..30 as a row (4060 rows): every 8-set has the same
// counts, so no branch can be skipped and every leaf ties with the worst.
const CheckWheel& everyTriple() {
    static const CheckWheel w = [] {
        std::vector<std::vector<int>> rows;
        for (int a = 1; a <= 30; ++a)
            for (int b = a + 1; b <= 30; ++b)
                for (int c = b + 1; c <= 30; ++c)
                    rows.push_back({a, b, c});
        return test::makeWheel(rows);
    }();
    return w;
}

// Args: threads (0: every core).
void BM_EngineEveryTriple(benchmark::State& state) {
    const CheckOptions options{static_cast<unsigned>(state.range(0)), true};
    GuaranteeResult result;
    std::int64_t sets = 0;
    for (auto _ : state) {
        suite::QuietObserver quiet;
        result = checkGuarantee(everyTriple(), 8, quiet, options);
        sets += result.counter;
    }
    report(state, sets, result.worst);
}
BENCHMARK(BM_EngineEveryTriple)
    ->ArgNames({"threads"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
