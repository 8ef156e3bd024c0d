// Reading and sorting a large wheel: the work behind opening a wheel file
// and filling a sorted list with it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "common/core/fieldreader.h"
#include "common/core/listorder.h"

namespace {

constexpr int kRows = 30000;

// Builds the same 30000 rows on every call, because the seed is fixed at 2024. Each row holds 5
// distinct numbers from 1..90 in ascending order, each written as two digits and separated by
// single spaces. For example, the pick {3, 17, 42, 60, 88} becomes "03 17 42 60 88".
std::vector<std::string> randomRows() {
    std::mt19937 rng(2024);
    std::vector<int> pool(90);
    for (int i = 0; i < 90; ++i)
        pool[static_cast<std::size_t>(i)] = i + 1;
    std::vector<std::string> rows;
    rows.reserve(kRows);
    for (int r = 0; r < kRows; ++r) {
        // Reshuffling the pool left by the previous row is enough, since its first 5 entries are
        // always 5 distinct numbers.
        std::shuffle(pool.begin(), pool.end(), rng);
        std::vector<int> pick(pool.begin(), pool.begin() + 5);
        std::sort(pick.begin(), pick.end());
        std::string row;
        for (const int n : pick) {
            if (!row.empty())
                row += ' ';
            // Since n is at most 90, n / 10 is a single digit: 7 gives '0' and '7', and 90 gives
            // '9' and '0'.
            row += static_cast<char>('0' + n / 10);
            row += static_cast<char>('0' + n % 10);
        }
        rows.push_back(row);
    }
    return rows;
}

void BM_ReadWheelText(benchmark::State& state) {
    std::string text;
    // The text is joined with CRLF line ends before the timed loop, so only the reading is
    // measured.
    for (const auto& row : randomRows())
        text += row + "\r\n";
    for (auto _ : state) {
        // A new reader on each pass starts again at the beginning of the text.
        suite::FieldReader reader(text);
        std::size_t count = 0;
        while (!reader.atEnd()) {
            std::string field = reader.next();
            benchmark::DoNotOptimize(field);
            ++count;
        }
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadWheelText)->Unit(benchmark::kMillisecond);

void BM_SortWheelRows(benchmark::State& state) {
    const std::vector<std::string> rows = randomRows();
    for (auto _ : state) {
        // The copy is left out of the timing, and each pass sorts fresh unsorted rows rather than
        // the list the previous pass already sorted.
        state.PauseTiming();
        std::vector<std::string> list = rows;
        state.ResumeTiming();
        // The sort is stable, so rows that compare equal keep the order they had.
        std::stable_sort(list.begin(), list.end(), suite::listTextLess);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kRows);
}
BENCHMARK(BM_SortWheelRows)->Unit(benchmark::kMillisecond);

}  // namespace
