// The keno replay of a 32736-row wheel over a 10000-draw history, and
// "Teljes" (the full-hit gaps of every row over the whole history): the
// indexed engine against the plain per-row, per-draw walk, same input,
// same run. The indexed figures include reading the history into its
// per-number bitsets.
#include <benchmark/benchmark.h>

#include <random>

#include "../tests/drawreplay/keno_reference.h"
#include "common/core/numtext.h"
#include "drawreplay/kenoreplay.h"

namespace {

using namespace drawreplay;

constexpr int kDraws = 10000;
constexpr int kRows = 32736;

// Random draws of 20 out of 80; the four-digit serial runs 1..9999 and
// starts again, and the replay walks lines, not serials, after the first.
const std::vector<std::string>& history() {
    static const std::vector<std::string> lines = [] {
        std::mt19937 rng(80);
        std::vector<std::string> out;
        std::vector<int> pool(80);
        for (int i = 0; i < kDraws; ++i) {
            for (int n = 0; n < 80; ++n)
                pool[static_cast<std::size_t>(n)] = n + 1;
            std::shuffle(pool.begin(), pool.end(), rng);
            std::sort(pool.begin(), pool.begin() + 20);
            std::string line = suite::format(i % 9999 + 1, "0000");
            for (int j = 0; j < 20; ++j) {
                line += ' ';
                line += suite::format(pool[static_cast<std::size_t>(j)], "00");
            }
            out.push_back(line);
        }
        return out;
    }();
    return lines;
}

// Rows of 2 to 10 numbers over 1..80, ascending.
const std::vector<std::string>& wheel() {
    static const std::vector<std::string> rows = [] {
        std::mt19937 rng(90);
        std::vector<std::string> out;
        std::vector<int> pool(80);
        for (int r = 0; r < kRows; ++r) {
            for (int n = 0; n < 80; ++n)
                pool[static_cast<std::size_t>(n)] = n + 1;
            std::shuffle(pool.begin(), pool.end(), rng);
            const int size = 2 + r % 9;
            std::sort(pool.begin(), pool.begin() + size);
            std::string row;
            for (int j = 0; j < size; ++j) {
                if (j)
                    row += ' ';
                row += suite::format(pool[static_cast<std::size_t>(j)], "00");
            }
            out.push_back(row);
        }
        return out;
    }();
    return rows;
}

void BM_IndexedReplay(benchmark::State& state) {
    const int errors = static_cast<int>(state.range(0));
    std::int64_t total = 0;
    for (auto _ : state) {
        const KenoDraws draws(suite::DrawHistory{history()});
        total = replayKeno(draws, wheel(), 1, kDraws, errors).total;
    }
    state.counters["total"] = static_cast<double>(total);
}
BENCHMARK(BM_IndexedReplay)->Arg(0)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PlainReplay(benchmark::State& state) {
    const int errors = static_cast<int>(state.range(0));
    std::int64_t total = 0;
    for (auto _ : state) {
        const test::PlainDraws draws(history());
        total = 0;
        for (std::int32_t c : test::plainReplay(draws, wheel(), 1, kDraws, errors))
            total += c;
    }
    state.counters["total"] = static_cast<double>(total);
}
BENCHMARK(BM_PlainReplay)->Arg(0)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(1);

// "Teljes": every row's longest and current gap.
void BM_IndexedGaps(benchmark::State& state) {
    std::int64_t sum = 0;
    for (auto _ : state) {
        const KenoDraws draws(suite::DrawHistory{history()});
        sum = 0;
        for (const std::string& row : wheel())
            sum += fullHitGap(draws, readKenoRow(row)).longest;
    }
    state.counters["longest_sum"] = static_cast<double>(sum);
}
BENCHMARK(BM_IndexedGaps)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PlainGaps(benchmark::State& state) {
    std::int64_t sum = 0;
    for (auto _ : state) {
        const test::PlainDraws draws(history());
        sum = 0;
        for (const std::string& row : wheel())
            sum += test::plainGap(draws, row).longest;
    }
    state.counters["longest_sum"] = static_cast<double>(sum);
}
BENCHMARK(BM_PlainGaps)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
