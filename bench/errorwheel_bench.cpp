// The error-wheel generator on 49 numbers, rows of 6, 3 errors, one pass:
// the indexed engine against the plain position-count walk, same input,
// same run.
#include <benchmark/benchmark.h>

#include "../tests/errorwheel/plain_walk.h"
#include "errorwheel/generator.h"

namespace {

using namespace errorwheel;

const GenerationSettings kSettings{49, 6, 3, 1};

void BM_IndexedEngine(benchmark::State& state) {
    int rows = 0;
    for (auto _ : state) {
        WheelStore store;
        suite::QuietObserver quiet;
        generate(store, kSettings, quiet);
        rows = store.size();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_IndexedEngine)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PlainWalk(benchmark::State& state) {
    int rows = 0;
    for (auto _ : state) {
        WheelStore store;
        test::plainWalk(store, kSettings);
        rows = store.size();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_PlainWalk)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
