// The error-wheel generator, each pair in the same run:
// - 49 numbers, rows of 6, 3 errors, one pass: the indexed engine on one
//   thread against the plain position-count walk;
// - 90 numbers, rows of 9, 3 errors, one pass (it ends with the store
//   full): every core against one core.
#include <benchmark/benchmark.h>

#include <thread>

#include "../tests/errorwheel/plain_walk.h"
#include "errorwheel/generator.h"

namespace {

using namespace errorwheel;

const GenerationSettings kSmall{49, 6, 3, 1};
const GenerationSettings kLarge{90, 9, 3, 1};

void generateWith(benchmark::State& state, const GenerationSettings& settings, unsigned threads) {
    GenerationResult result;
    int rows = 0;
    for (auto _ : state) {
        WheelStore store;
        suite::QuietObserver quiet;
        result = generate(store, settings, quiet, {.threads = threads});
        rows = store.size();
    }
    state.counters["rows"] = rows;
    state.counters["candidates"] = static_cast<double>(result.counter);
    state.counters["threads"] = threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
    state.counters["blocks"] = static_cast<double>(result.blocks);
    state.counters["dense_blocks"] = static_cast<double>(result.denseBlocks);
}

void BM_IndexedEngine(benchmark::State& state) { generateWith(state, kSmall, 1); }
BENCHMARK(BM_IndexedEngine)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PlainWalk(benchmark::State& state) {
    int rows = 0;
    for (auto _ : state) {
        WheelStore store;
        test::plainWalk(store, kSmall);
        rows = store.size();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_PlainWalk)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AllCores(benchmark::State& state) { generateWith(state, kLarge, 0); }
BENCHMARK(BM_AllCores)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_OneCore(benchmark::State& state) { generateWith(state, kLarge, 1); }
BENCHMARK(BM_OneCore)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
