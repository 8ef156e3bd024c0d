// The keno count stores at full size: 24,040,016 5-sets (96 MB) and
// 300,500,200 6-sets (1.2 GB). The fast engine beside the plain one on the
// same input: rank and unrank against the design's double-precision
// routines, a draw's sets counted in memory against one record read and
// written per set, and the whole road of the store (rebuild, 10,000 draws
// added, then one draw at a time as a day's draws come, the most-drawn
// scan). The stores are made in a folder of their own (SUITE_BENCH_DIR,
// else the temporary folder) and deleted at the end.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "../tests/kenosets/store_reference.h"
#include "common/core/numtext.h"
#include "kenosets/countlists.h"
#include "kenosets/countstore.h"

namespace {

using namespace kenosets;
namespace fs = std::filesystem;

constexpr int kDraws = 10000;
// Draws added one at a time after the first kDraws.
constexpr int kLaterDraws = 3;
// Lines of the history past them, for the adds at the limit of in place.
constexpr int kSpareDraws = 2000;

std::vector<int> randomDraw(std::mt19937& rng) {
    std::vector<int> all(80);
    for (int i = 0; i < 80; ++i)
        all[static_cast<std::size_t>(i)] = i + 1;
    std::shuffle(all.begin(), all.end(), rng);
    all.resize(20);
    std::sort(all.begin(), all.end());
    return all;
}

const std::vector<std::string>& history() {
    static const std::vector<std::string> lines = [] {
        std::mt19937 rng(80);
        std::vector<std::string> out;
        for (int i = 1; i <= kDraws + kLaterDraws + kSpareDraws; ++i) {
            std::string line = suite::format(i, "0000");
            for (int n : randomDraw(rng))
                line += ' ' + suite::format(n, "00");
            out.push_back(line);
        }
        return out;
    }();
    return lines;
}

std::vector<std::vector<int>> randomSets(int k, int count) {
    std::mt19937 rng(static_cast<unsigned>(k));
    std::vector<std::vector<int>> sets;
    for (int i = 0; i < count; ++i) {
        std::vector<int> d = randomDraw(rng);
        d.resize(static_cast<std::size_t>(k));
        sets.push_back(d);
    }
    return sets;
}

void Rank_Fast(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    const SubsetRanker r({80, k});
    const auto sets = randomSets(k, 4096);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(r.rank(sets[i++ & 4095]));
}
void Rank_Reference(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    const auto sets = randomSets(k, 4096);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::rankRoutine(sets[i++ & 4095], 80));
}
void Unrank_Fast(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    const SubsetRanker r({80, k});
    std::mt19937_64 rng(1);
    std::uniform_int_distribution<std::int64_t> pick(1, r.records());
    for (auto _ : state)
        benchmark::DoNotOptimize(r.setText(pick(rng)));
}
void Unrank_Reference(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    std::mt19937_64 rng(1);
    std::uniform_int_distribution<std::int64_t> pick(1, reference::binomial(80, k));
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::unrank(pick(rng), 80, k));
}
BENCHMARK(Rank_Fast)->Arg(5)->Arg(6);
BENCHMARK(Rank_Reference)->Arg(5)->Arg(6);
BENCHMARK(Unrank_Fast)->Arg(5)->Arg(6);
BENCHMARK(Unrank_Reference)->Arg(5)->Arg(6);

// --- the full-size stores ------------------------------------------------------

fs::path benchFolder() {
    const char* env = std::getenv("SUITE_BENCH_DIR");
    fs::path dir = (env && *env ? fs::path(env) : fs::temp_directory_path()) / "kenosets-bench";
    fs::create_directories(dir);
    return dir;
}

bool roomFor(const fs::path& dir, std::uintmax_t bytes) {
    struct statvfs s {};
    if (::statvfs(dir.c_str(), &s) != 0)
        return false;
    return static_cast<std::uintmax_t>(s.f_bavail) * s.f_frsize > bytes;
}

// One draw's sets counted into the bytes of the whole store.
void CountOneDraw_Fast(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    const SubsetRanker r({80, k});
    std::vector<std::uint8_t> added(static_cast<std::size_t>(r.records()), 0);
    std::size_t i = 0;
    for (auto _ : state) {
        countDrawSets(r, *drawSet(history()[i++ % kDraws], 80), added);
        benchmark::ClobberMemory();
    }
    state.counters["sets/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * (k == 5 ? 15504 : 38760),
                                                  benchmark::Counter::kIsRate);
}

// One draw as designed: each set's record read and written back in the
// file, at its own place.
void CountOneDraw_RecordByRecord(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    const SubsetRanker r({80, k});
    const fs::path dir = benchFolder();
    if (!roomFor(dir, static_cast<std::uintmax_t>(r.records()) * 4 + (1u << 30))) {
        state.SkipWithError("no room for the store");
        return;
    }
    const StoreFiles files(dir / (k == 5 ? "keno5.tx5" : "keno6.tx6"), dir / "marker.txt");
    const fs::path& store = files.store;
    {
        suite::QuietObserver quiet;
        const StoreLock lock(files);
        rebuildStore(files, lock, r.records(), quiet);
    }
    const int fd = ::open(store.c_str(), O_RDWR);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::vector<int> n = suite::drawLineNumbers(history()[i++ % kDraws], 20);
        std::vector<int> p(static_cast<std::size_t>(k)), pick(static_cast<std::size_t>(k));
        for (int j = 0; j < k; ++j)
            p[static_cast<std::size_t>(j)] = j;
        for (;;) {
            for (int j = 0; j < k; ++j)
                pick[static_cast<std::size_t>(j)] = n[static_cast<std::size_t>(p[static_cast<std::size_t>(j)])];
            const off_t at = static_cast<off_t>(reference::rankRoutine(pick, 80) - 1) * 4;
            unsigned char rec[4];
            if (::pread(fd, rec, 4, at) != 4)
                break;
            const Record next = countRecord(std::min(99, recordCount(rec) + 1));
            if (::pwrite(fd, next.data(), 4, at) != 4)
                break;
            int j = k - 1;
            while (j >= 0 && p[static_cast<std::size_t>(j)] == 20 - k + j)
                --j;
            if (j < 0)
                break;
            ++p[static_cast<std::size_t>(j)];
            for (int m = j + 1; m < k; ++m)
                p[static_cast<std::size_t>(m)] = p[static_cast<std::size_t>(m - 1)] + 1;
        }
    }
    ::close(fd);
    fs::remove(store);
    fs::remove(dir / "marker.txt");
    std::error_code ec;
    fs::remove(dir, ec);  // when empty
    state.counters["sets/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * (k == 5 ? 15504 : 38760),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(CountOneDraw_Fast)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(CountOneDraw_RecordByRecord)->Arg(5)->Arg(6)->Iterations(20)->Unit(benchmark::kMillisecond);

// The road of a full store: rebuild, 10,000 draws added in one go, then
// single draws one after the other, the most-drawn scan; each stage timed
// on its own, the files deleted after. For the choice between the two ways
// of adding, the most draws that still go in place are added both ways.
void FullStore(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int k = static_cast<int>(state.range(0));
    const SubsetRanker r({80, k});
    const fs::path dir = benchFolder();
    const auto bytes = static_cast<std::uintmax_t>(r.records()) * 4;
    // The old store and the new one side by side while draws are added.
    if (!roomFor(dir, 2 * bytes + (1u << 30))) {
        state.SkipWithError("no room for two stores");
        return;
    }
    const StoreFiles files(dir / (k == 5 ? "keno5.tx5" : "keno6.tx6"), dir / (k == 5 ? "othet.txt" : "hathet.txt"));
    const auto& all = history();
    const auto firstLines = [&](std::size_t n) {
        return std::vector<std::string>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
    };
    const auto seconds = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double>(b - a).count();
    };
    const std::int64_t setsPerDraw = r.binomial(20, k);
    std::size_t limit = 1;
    while (chooseAddWay(limit + 1, setsPerDraw, r.records()) == AddWay::Patch)
        ++limit;
    double rebuildSeconds = 0, addSeconds = 0, scanSeconds = 0;
    double oneMin = 1e9, oneMax = 0, oneSum = 0;
    double patchLimit = 0, rewriteLimit = 0;
    for (auto _ : state) {
        suite::QuietObserver quiet;
        const StoreLock lock(files);
        bool ok = lock.held();
        auto t0 = Clock::now();
        ok = ok && rebuildStore(files, lock, r.records(), quiet) == StoreStatus::Done;
        auto t1 = Clock::now();
        ok = ok && addDraws(files, lock, r, firstLines(kDraws), quiet).status == StoreStatus::Done;
        auto t2 = Clock::now();
        rebuildSeconds += seconds(t0, t1);
        addSeconds += seconds(t1, t2);
        std::size_t lines = kDraws;
        for (int i = 1; i <= kLaterDraws; ++i) {
            const auto a = Clock::now();
            ok = ok && addDraws(files, lock, r, firstLines(++lines), quiet).status == StoreStatus::Done;
            const double s = seconds(a, Clock::now());
            oneMin = std::min(oneMin, s);
            oneMax = std::max(oneMax, s);
            oneSum += s;
        }
        for (const AddWay way : {AddWay::Patch, AddWay::Rewrite}) {
            lines += limit;
            const auto a = Clock::now();
            ok = ok && addDraws(files, lock, r, firstLines(lines), quiet, {way}).status == StoreStatus::Done;
            (way == AddWay::Patch ? patchLimit : rewriteLimit) += seconds(a, Clock::now());
        }
        auto t3 = Clock::now();
        const MostDrawn most = scanMostDrawn(files.store, r, k == 5 ? 10 : 6, 32736, quiet);
        auto t4 = Clock::now();
        if (!ok || !most.opened)
            state.SkipWithError("the store could not be written");
        scanSeconds += seconds(t3, t4);
        benchmark::DoNotOptimize(most.rows.size());
    }
    fs::remove(files.store);
    fs::remove(files.marker);
    std::error_code ec;
    fs::remove(dir, ec);  // when empty
    const double n = static_cast<double>(state.iterations());
    state.counters["rebuild_s"] = rebuildSeconds / n;
    state.counters["add10000_s"] = addSeconds / n;
    state.counters["add1_mean_s"] = oneSum / (n * kLaterDraws);
    state.counters["add1_min_s"] = oneMin;
    state.counters["add1_max_s"] = oneMax;
    state.counters["inplace_limit"] = static_cast<double>(limit);
    state.counters["limit_patch_s"] = patchLimit / n;
    state.counters["limit_rewrite_s"] = rewriteLimit / n;
    state.counters["scan_s"] = scanSeconds / n;
}
BENCHMARK(FullStore)->Arg(5)->Arg(6)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
