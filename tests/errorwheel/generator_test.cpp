#include "errorwheel/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "common/core/wheelfile.h"
#include "plain_walk.h"

namespace errorwheel {
namespace {

using test::Interruption;
using test::plainWalk;

// An observer that never stops, or does what a test asks at a tick: a
// progress report and the stop question right after it.
struct Hooks : suite::WorkObserver {
    std::function<bool(int pass, std::int64_t counter)> onTick;
    int pass = 0;
    std::vector<std::pair<int, std::int64_t>> ticks;
    // Stop questions asked without a progress report before them.
    int unreportedPolls = 0;
    bool reported = false;
    void stageStarted(int p) override { pass = p; }
    void progress(std::int64_t counter) override {
        ticks.emplace_back(pass, counter);
        reported = true;
    }
    bool stopRequested() override {
        if (!std::exchange(reported, false)) {
            ++unreportedPolls;
            return false;
        }
        return onTick ? onTick(pass, ticks.back().second) : false;
    }
};

std::vector<std::string> lines(const WheelStore& store, int k) { return listingLines(store, k); }

// How a generation shares out its passes. The lockstep modes test every
// block of a window against the same rows, so which blocks leave
// survivors does not depend on timing; the last one sizes its blocks as
// they go, as the window runs it.
struct Mode {
    const char* name;
    EngineOptions options;
};
const Mode kModes[] = {
    {"one thread", {.threads = 1}},
    {"two threads, blocks of 5", {.threads = 2, .blockSize = 5, .lockstep = true}},
    {"eight threads, blocks of 3", {.threads = 8, .blockSize = 3, .lockstep = true}},
    {"eight threads, blocks of 400", {.threads = 8, .blockSize = 400, .lockstep = true}},
    {"eight threads", {.threads = 8}},
};

EngineOptions with(const Mode& mode, IndexKind kind) {
    EngineOptions options = mode.options;
    options.index = kind;
    return options;
}

GenerationResult run(WheelStore& store, const GenerationSettings& s, const EngineOptions& options = {.threads = 1}) {
    suite::QuietObserver quiet;
    return generate(store, s, quiet, options);
}

std::string describe(const GenerationSettings& s) {
    return "n=" + std::to_string(s.n) + " k=" + std::to_string(s.k) + " e=" + std::to_string(s.errors) +
           " m=" + std::to_string(s.passes);
}

TEST(GeneratorInput, RefusalsInTheirOrder) {
    // A refused input is refused whatever the errors; only a good one can
    // leave nothing to do.
    struct Case {
        std::optional<std::int16_t> n;
        int k, errors;
        std::optional<Message> refusal;
        bool nothingToDo;
    };
    const std::optional<Message> good;
    for (const Case& c : {Case{std::nullopt, 5, 1, Message::BadNumber, false}, Case{0, 5, 1, Message::BadNumber, false},
                          Case{91, 5, 1, Message::BadNumber, false}, Case{-3, 3, 4, Message::BadNumber, true},
                          Case{5, 5, 1, Message::BadRowSize, false}, Case{4, 5, 4, Message::BadRowSize, false},
                          Case{10, 3, 3, good, true}, Case{10, 3, 4, good, true}, Case{10, 4, 4, good, true},
                          Case{10, 4, 3, good, false}, Case{90, 10, 1, good, false}, Case{11, 10, 4, good, false}}) {
        EXPECT_EQ(checkInput(c.n, c.k), c.refusal) << (c.n ? *c.n : -999) << " " << c.k;
        EXPECT_EQ(nothingToDo(c.k, c.errors), c.nothingToDo) << c.k << " " << c.errors;
    }
}

TEST(GeneratorInput, SuggestedFileNameAndThresholds) {
    EXPECT_EQ(suggestedFileName(30, 5, 1), "30_5_1h.txt");
    EXPECT_EQ(suggestedFileName(44, 10, 2), "44_10_2h.txt");
    EXPECT_EQ(suggestedFileName(9, 3, 1), "09_3_1h.txt");
    // Three passes of row size 6 with two errors: 2, 3, 4.
    EXPECT_EQ(passThreshold(6, 2, 3, 1), 2);
    EXPECT_EQ(passThreshold(6, 2, 3, 3), 4);
    EXPECT_EQ(passThreshold(3, 2, 2, 1), 0);
}

TEST(GeneratorListing, FirstKPositionsAsTwoDigits) {
    EXPECT_EQ(listingLine(makeRow({3, 4, 5}), 3), "03 04 05");
    EXPECT_EQ(listingLine(makeRow({1, 2, 3, 4, 5, 6}), 4), "01 02 03 04");
    EXPECT_EQ(listingLine(makeRow({7, 91}), 4), "07 91 00 00");
    EXPECT_EQ(listingLine(makeRow({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 10), "01 02 03 04 05 06 07 08 09 10");
}

TEST(Generator, DesignedExamplesFromAnEmptyStore) {
    struct Case {
        int n, k, errors, passes;
        std::vector<std::string> want;
    };
    const std::vector<std::string> six{"04 05 06", "02 03 06", "01 03 05", "01 02 04"};
    const std::vector<Case> cases{
        {5, 3, 1, 1, {"03 04 05", "01 02 05"}},
        {4, 3, 1, 1, {"02 03 04"}},
        {6, 3, 1, 1, six},
        {6, 3, 1, 2, {"04 05 06", "01 02 03"}},
        // A pass of threshold 0 or below stores nothing.
        {6, 3, 1, 3, {"04 05 06", "01 02 03"}},
        {6, 3, 2, 1, {"04 05 06", "01 02 03"}},
        {6, 3, 2, 3, {"04 05 06", "01 02 03"}},
    };
    for (const Case& c : cases) {
        for (const Mode& mode : kModes) {
            for (IndexKind kind : {IndexKind::Bitmap, IndexKind::HashSet}) {
                WheelStore store;
                const GenerationResult r = run(store, {c.n, c.k, c.errors, c.passes}, with(mode, kind));
                EXPECT_EQ(r.end, GenerationEnd::Finished);
                EXPECT_EQ(r.pass, c.passes);
                EXPECT_EQ(lines(store, c.k), c.want)
                    << c.n << " " << c.k << " " << c.errors << " " << c.passes << ", " << mode.name;
            }
        }
    }
}

TEST(Generator, GoldenWheelsFromAnEmptyStore) {
    // Wheels as the window saves them, made once by the plain walk.
    struct Case {
        const char* file;
        GenerationSettings s;
    };
    for (const Case& c : {Case{"12_4_1h.txt", {12, 4, 1, 1}}, Case{"14_6_2h.txt", {14, 6, 2, 2}},
                          Case{"16_5_2h.txt", {16, 5, 2, 3}}, Case{"20_7_3h.txt", {20, 7, 3, 1}}}) {
        const std::optional<std::vector<std::string>> golden =
            suite::readWheelFile(std::filesystem::path(SUITE_TEST_DATA) / "golden" / c.file);
        ASSERT_TRUE(golden && !golden->empty()) << c.file;
        for (const Mode& mode : kModes) {
            WheelStore store;
            const GenerationResult r = run(store, c.s, mode.options);
            EXPECT_EQ(r.end, GenerationEnd::Finished);
            EXPECT_EQ(lines(store, c.s.k), *golden) << c.file << ", " << mode.name;
        }
    }
}

TEST(Generator, LoadedWiderRowCountsWithItsFirstK) {
    for (const Mode& mode : kModes) {
        WheelStore seeded;
        seeded.add(makeRow({3, 4, 5, 1, 2}));
        run(seeded, {5, 3, 1, 1}, mode.options);
        EXPECT_EQ(lines(seeded, 3), (std::vector<std::string>{"03 04 05", "01 02 05"})) << mode.name;
    }
}

// A store seeded like loaded files can be: repeated numbers, zeros,
// numbers above N or negative, rows shorter or longer than k.
WheelStore randomSeed(std::mt19937& rng, int n) {
    WheelStore store;
    const int rows = std::uniform_int_distribution<int>(0, 4)(rng);
    for (int r = 0; r < rows; ++r) {
        Row row{};
        const int len = std::uniform_int_distribution<int>(1, kRowPositions)(rng);
        for (int j = 0; j < len; ++j) {
            const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
            int v = std::uniform_int_distribution<int>(1, n)(rng);
            if (kind == 0)
                v = 0;
            if (kind == 1)
                v = n + std::uniform_int_distribution<int>(1, 5)(rng);
            if (kind == 2)
                v = -v;
            if (kind == 3 && j > 0)
                v = row[static_cast<std::size_t>(j - 1)];  // a repeat
            row[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(v);
        }
        store.add(row);
    }
    return store;
}

GenerationSettings randomSettings(std::mt19937& rng) {
    const int k = std::uniform_int_distribution<int>(3, 6)(rng);
    const int n = std::uniform_int_distribution<int>(k + 1, k + 8)(rng);
    const int errors = std::uniform_int_distribution<int>(1, k - 1)(rng);
    const int passes = std::uniform_int_distribution<int>(1, 3)(rng);
    return {n, k, errors, passes};
}

TEST(Generator, MatchesThePlainWalkOnRandomSeededCases) {
    // Every mode with blocks of a set size settles blocks from their
    // survivors; the blocks of 400 also meet blocks with too many of them,
    // walked on the calling thread. (Self-sized blocks are handed out only
    // once a pass has run a while: these passes end before.)
    std::map<std::string, GenerationResult> shared;
    std::mt19937 rng(20260501);
    for (int i = 0; i < 300; ++i) {
        const GenerationSettings s = randomSettings(rng);
        const WheelStore seed = randomSeed(rng, s.n);
        WheelStore want = seed;
        const test::PlainEnd plain = plainWalk(want, s);
        for (const Mode& mode : kModes) {
            // Both indexes on one thread; with workers, each in turn.
            for (IndexKind kind : {IndexKind::Bitmap, IndexKind::HashSet}) {
                if (mode.options.threads != 1 && (kind == IndexKind::Bitmap) != (i % 2 == 0))
                    continue;
                WheelStore got = seed;
                const GenerationResult r = run(got, s, with(mode, kind));
                ASSERT_EQ(got.rows(), want.rows()) << "case " << i << " " << describe(s) << ", " << mode.name;
                EXPECT_EQ(r.end, plain.end);
                EXPECT_EQ(r.counter, plain.counter);
                shared[mode.name].blocks += r.blocks;
                shared[mode.name].denseBlocks += r.denseBlocks;
            }
        }
    }
    for (const Mode& mode : kModes) {
        const GenerationResult& r = shared[mode.name];
        if (mode.options.threads == 1) {
            EXPECT_EQ(r.blocks, 0);
        }
        if (mode.options.blockSize == 0)
            continue;
        EXPECT_GT(r.blocks, r.denseBlocks) << mode.name;
        if (mode.options.blockSize == 400) {
            EXPECT_GT(r.denseBlocks, 0);
        }
    }
}

TEST(Generator, MatchesThePlainWalkOnWideRows) {
    // Rows of 7 to 10 over up to 16 numbers: large subsets in both indexes.
    std::mt19937 rng(7);
    for (int i = 0; i < 12; ++i) {
        const int k = std::uniform_int_distribution<int>(7, 10)(rng);
        const GenerationSettings s{std::uniform_int_distribution<int>(k + 1, 16)(rng), k,
                                   std::uniform_int_distribution<int>(1, 4)(rng), 1};
        const WheelStore seed = randomSeed(rng, s.n);
        WheelStore want = seed;
        plainWalk(want, s);
        for (const Mode& mode : kModes) {
            WheelStore got = seed;
            run(got, s, with(mode, i % 2 ? IndexKind::HashSet : IndexKind::Bitmap));
            ASSERT_EQ(got.rows(), want.rows()) << describe(s) << ", " << mode.name;
        }
    }
}

TEST(Generator, EveryThreadCountBuildsTheSameLargerWheels) {
    // Passes of a hundred thousand candidates and more, where blocks are
    // sized as they go and rows are settled while workers test the blocks
    // after them; the one-thread walk is the reference.
    const Mode modes[] = {
        {"two threads", {.threads = 2}},
        {"eight threads", {.threads = 8}},
        {"eight threads, blocks of 400", {.threads = 8, .blockSize = 400, .lockstep = true}},
    };
    for (const GenerationSettings& s : {GenerationSettings{24, 6, 2, 2}, GenerationSettings{30, 5, 1, 1},
                                        GenerationSettings{20, 8, 3, 3}, GenerationSettings{26, 7, 4, 1}}) {
        for (IndexKind kind : {IndexKind::Bitmap, IndexKind::HashSet}) {
            WheelStore want;
            const GenerationResult one = run(want, s, {.threads = 1, .index = kind});
            for (const Mode& mode : modes) {
                WheelStore got;
                const GenerationResult r = run(got, s, with(mode, kind));
                ASSERT_EQ(got.rows(), want.rows()) << describe(s) << ", " << mode.name;
                EXPECT_EQ(r.counter, one.counter);
            }
        }
    }
}

TEST(Generator, TicksAsTheCounterPassesEachStep) {
    // On one thread a tick comes each time the counter passes another
    // multiple of the step, and a pass of fewer candidates than a step
    // never ticks. With workers, ticks also come while the calling thread
    // waits; the counter of a pass never goes back, never passes the pass's
    // candidates and reaches its last step. The stop question comes only
    // at a tick.
    const GenerationSettings s{20, 5, 1, 2};
    const std::int64_t candidates = 15504;  // per pass
    for (const Mode& mode : kModes) {
        Hooks hooks;
        WheelStore store;
        generate(store, s, hooks, mode.options);
        EXPECT_EQ(hooks.unreportedPolls, 0) << mode.name;
        std::map<int, std::vector<std::int64_t>> byPass;
        for (const auto& [pass, counter] : hooks.ticks)
            byPass[pass].push_back(counter);
        ASSERT_EQ(byPass.size(), 2u) << mode.name;
        for (const auto& [pass, counters] : byPass) {
            EXPECT_TRUE(std::is_sorted(counters.begin(), counters.end())) << mode.name;
            EXPECT_LE(counters.back(), candidates) << mode.name;
            EXPECT_GE(counters.back(), candidates / kProgressStep * kProgressStep) << mode.name;
            if (mode.options.threads != 1)
                continue;
            for (std::size_t i = 1; i < counters.size(); ++i)
                EXPECT_GT(counters[i] / kProgressStep, counters[i - 1] / kProgressStep);
        }
    }
    Hooks small;
    WheelStore other;
    generate(other, {9, 4, 1, 3}, small, {.threads = 1});  // 126 candidates per pass
    EXPECT_TRUE(small.ticks.empty());
}

TEST(Generator, StopAndClearAtATickMatchThePlainWalk) {
    struct Case {
        GenerationSettings s;
        int pass;  // the pass whose n-th tick interrupts
        int nth;
        bool clear;
    };
    const Case cases[] = {
        {{20, 5, 1, 1}, 1, 1, false}, {{20, 5, 1, 3}, 2, 2, false}, {{18, 6, 2, 2}, 2, 1, false},
        {{20, 5, 1, 1}, 1, 3, true},  {{19, 5, 2, 3}, 3, 1, true},  {{16, 7, 2, 1}, 1, 2, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        for (const Mode& mode : kModes) {
            // Both indexes on one thread; with workers, each in turn.
            for (IndexKind kind : {IndexKind::Bitmap, IndexKind::HashSet}) {
                if (mode.options.threads != 1 && (kind == IndexKind::Bitmap) != (i % 2 == 0))
                    continue;
                WheelStore got;
                Hooks hooks;
                int seen = 0;
                std::int64_t at = -1;
                hooks.onTick = [&](int pass, std::int64_t counter) {
                    if (pass != c.pass || ++seen != c.nth)
                        return false;
                    at = counter;
                    if (!c.clear)
                        return true;
                    got.clear();
                    return false;
                };
                const GenerationResult r = generate(got, c.s, hooks, with(mode, kind));
                ASSERT_GE(at, 0) << "no such tick, " << mode.name;
                WheelStore want;
                const test::PlainEnd plain = plainWalk(want, c.s, Interruption{c.pass, at, c.clear});
                EXPECT_EQ(got.rows(), want.rows()) << describe(c.s) << " pass " << c.pass << ", " << mode.name;
                EXPECT_EQ(r.end, plain.end);
                EXPECT_EQ(r.counter, plain.counter);
                EXPECT_EQ(r.pass, plain.pass);
            }
        }
    }
}

TEST(Generator, FullStoreDropsTheCandidateAndEnds) {
    // 29999 rows that match nothing: the generation stores row 30000 and
    // then finds the store full at its next uncovered candidate.
    for (const Mode& mode : kModes) {
        WheelStore store;
        for (int i = 1; i < kMaxRows; ++i)
            store.add(makeRow({0, 0, 0}));
        const GenerationResult r = run(store, {5, 3, 1, 1}, mode.options);
        EXPECT_EQ(r.end, GenerationEnd::StoreFull) << mode.name;
        EXPECT_EQ(store.size(), kMaxRows);
        EXPECT_EQ(listingLine(store[kMaxRows - 1], 3), "03 04 05");
        // 03 04 05 and the six covered candidates after it; 01 02 05 is not counted.
        EXPECT_EQ(r.counter, 7) << mode.name;
        EXPECT_FALSE(store.add(makeRow({1, 2, 3})));
    }
}

TEST(Generator, StoreFillsAtTheSameRowWhateverTheThreads) {
    // Room for 40 more rows in a generation that wants more: the store is
    // full at the same candidate in every mode (the one-thread end is held
    // to the plain walk above).
    WheelStore seed;
    for (int i = 0; i < kMaxRows - 40; ++i)
        seed.add(makeRow({0, 0, 0}));
    for (const GenerationSettings& s : {GenerationSettings{16, 5, 1, 2}, GenerationSettings{22, 4, 1, 1}}) {
        WheelStore want = seed;
        const GenerationResult one = run(want, s);
        ASSERT_EQ(one.end, GenerationEnd::StoreFull) << describe(s);
        ASSERT_EQ(want.size(), kMaxRows);
        for (const Mode& mode : kModes) {
            WheelStore got = seed;
            const GenerationResult r = run(got, s, mode.options);
            EXPECT_EQ(r.end, GenerationEnd::StoreFull) << describe(s) << ", " << mode.name;
            EXPECT_EQ(r.counter, one.counter) << describe(s) << ", " << mode.name;
            EXPECT_EQ(r.pass, one.pass);
            EXPECT_EQ(got.rows(), want.rows()) << describe(s) << ", " << mode.name;
        }
    }
}

TEST(Generator, LastPassGuaranteesEveryDrawAndARerunAddsNothing) {
    // Every k-subset shares at least k - e numbers with some row: a plain
    // one-pass walk finds nothing to add, nor does the same generation again.
    for (const GenerationSettings& s : {GenerationSettings{11, 5, 2, 3}, GenerationSettings{10, 4, 1, 2}}) {
        WheelStore store;
        run(store, s);
        const std::vector<Row> built = store.rows();
        WheelStore probe = store;
        plainWalk(probe, {s.n, s.k, s.errors, 1});
        EXPECT_EQ(probe.rows(), built);
        for (const Mode& mode : kModes) {
            run(store, s, mode.options);
            EXPECT_EQ(store.rows(), built) << mode.name;
        }
    }
}

}  // namespace
}  // namespace errorwheel
