// The filter by a result file at its largest: the 98415 rows of the
// 10-match wheel with three three-way marks against 32736 result lines.
// The table engine (one table of the least difference for all 3^13 sign
// words, then one look-up a row) against the plain walk over every line,
// on the same rows and lines in the same run. The plain walk is measured
// on the first rows only and counted per row: over all rows it takes
// hours.
#include <benchmark/benchmark.h>

#include <random>

#include "toto/hits.h"
#include "toto/shippedwheels.h"
#include "toto/substitution.h"

namespace {

using namespace toto;

const std::vector<RowSigns>& rows() {
    static const std::vector<RowSigns> out = [] {
        const auto words = codeWords(shippedCode(0));
        std::vector<std::string> wheel;
        const std::string text = wheelFileText(words, 10);
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            wheel.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        TotoMarks marks;
        for (int m : {2, 6, 11})
            for (int c = 1; c <= 3; ++c)
                marks.toggle(m, c);
        const SubstitutionCheck check = checkSubstitution(0, marks, "1");
        Ranges ranges;
        suite::QuietObserver quiet;
        std::vector<RowSigns> signs;
        expandWheel(
            wheel, check.plan, ranges, [&](std::string_view row) { signs.push_back(readRowSigns(row)); }, quiet);
        return signs;
    }();
    return out;
}

const std::vector<LineSigns>& lines() {
    static const std::vector<LineSigns> out = [] {
        std::mt19937 rng(13);
        std::vector<LineSigns> l(32736);
        for (auto& line : l)
            for (auto& c : line)
                c = U"1x2"[rng() % 3];
        return l;
    }();
    return out;
}

void TableEngine(benchmark::State& state) {
    const auto& r = rows();
    for (auto _ : state) {
        BestHits best(lines());
        best.useTable(true);
        long long sum = 0;
        for (const RowSigns& row : r)
            sum += best.best(row);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rows"] = static_cast<double>(r.size());
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(r.size()));
}
BENCHMARK(TableEngine)->Unit(benchmark::kMillisecond);

void PlainWalk(benchmark::State& state) {
    const auto& r = rows();
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    BestHits best(lines());
    for (auto _ : state) {
        long long sum = 0;
        for (std::size_t i = 0; i < n; ++i)
            sum += best.bestPlain(r[i]);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rows"] = static_cast<double>(n);
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(n));
}
BENCHMARK(PlainWalk)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
