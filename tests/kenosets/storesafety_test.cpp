// Changing a count store safely: the lock between running copies, each
// failure point of a rebuild and an add, a process killed at each step of
// an action and the start after it, a folder that takes no new file,
// readers beside a copy that changes the store (or dies doing so), memory
// that runs short, the temporary files dead writers left, and a store that
// is a link.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <thread>

#include "common/core/textfile.h"
#include "kenosets/countlists.h"
#include "kenosets/countstore.h"
#include "store_children.h"
#include "store_fixture.h"

namespace kenosets {
namespace {

using test::drawLine;
using test::entries;
using test::fileBytes;
using test::HeldChild;
using test::Hook;
using test::pauseAt;
using test::putBytes;
using Names = std::vector<std::string>;

// Runs `body` in a child process; its exit code, or -1 when it was killed.
int inChild(const std::function<void()>& body) {
    const int status = test::childStatus(body);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

constexpr int kExited = 42;

// Ends the process just before one step, as a kill -9 or a power cut would.
Hook exitAt(StoreStep step) {
    return Hook([step](StoreStep s) {
        if (s == step)
            ::_exit(kExited);
        return true;
    });
}

// Ends the process as kill -9 does at the n-th step announced (from 0),
// whatever step it is.
Hook killAt(std::size_t n) {
    auto seen = std::make_shared<std::size_t>(0);
    return Hook([n, seen](StoreStep) {
        if ((*seen)++ == n)
            ::raise(SIGKILL);
        return true;
    });
}

// Runs `body` in a child process; whether it died by SIGKILL.
bool killedInChild(const std::function<void()>& body) {
    const int status = test::childStatus(body);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

enum class Action { Patch, Rewrite, Rebuild };

const char* name(Action a) { return a == Action::Patch ? "patch" : a == Action::Rewrite ? "rewrite" : "rebuild"; }

// A 5-set store over `pool` numbers that holds `counted` draws of a
// history; the new draws come on top of them.
class StoreSafety : public test::StoreFolder {
protected:
    void prepare(int counted, int total, std::uint32_t seed = 7, int pool = 30) {
        const std::array<int, 4> shape{counted, total, static_cast<int>(seed), pool};
        if (shape != prepared_) {
            prepared_ = shape;
            ranker = SubsetRanker({pool, 5});
            std::mt19937 rng(seed);
            history.clear();
            for (int i = 1; i <= total; ++i)
                history.push_back(drawLine(i, test::randomDraw(rng, pool)));
            reference::Counts counts(static_cast<std::size_t>(ranker.records()), 0);
            reference::addDraws(counts, {history.begin(), history.begin() + counted}, 0, pool, 5);
            none = {reference::bytesOf(counts), markerBytes(counted)};
            reference::addDraws(counts, history, counted, pool, 5);
            all = {reference::bytesOf(counts), markerBytes(total)};
            rebuilt = {reference::bytesOf(reference::Counts(counts.size(), 0)), "<missing>"};
        }
        putBytes(store, none.store);
        putBytes(marker, none.marker);
    }

    struct State {
        std::string store;
        std::string marker;
        bool operator==(const State&) const = default;
    };
    State now() const { return {fileBytes(store), fileBytes(marker)}; }

    // Runs an action with its own lock; the status as text, to hold adds
    // and rebuilds in one table.
    std::string run(Action a, StoreFaults* faults = nullptr) {
        suite::QuietObserver quiet;
        const StoreLock lock(files());
        if (!lock.held())
            return "no lock";
        if (a == Action::Rebuild)
            return statusText(rebuildStore(files(), lock, ranker.records(), quiet, faults));
        const AddWay way = a == Action::Patch ? AddWay::Patch : AddWay::Rewrite;
        return statusText(addDraws(files(), lock, ranker, history, quiet, {way, faults}).status);
    }
    Recovery recover() {
        const StoreLock lock(files());
        return recoverStore(files(), lock);
    }
    // What an action that reached its end leaves.
    const State& done(Action a) const { return a == Action::Rebuild ? rebuilt : all; }
    Names clean(const State& s) const {
        return s.marker == "<missing>" ? Names{"keno5.tx5"} : Names{"keno5.tx5", "othet.txt"};
    }

    static std::string statusText(StoreStatus s) {
        const char* names[] = {"Done",    "NothingNew", "StoreFailed", "MarkerFailed",
                               "Stopped", "Unsettled",  "Damaged",     "NoMemory"};
        return names[static_cast<int>(s)];
    }

    // The steps an action announces on its way, in order (the action runs).
    std::vector<StoreStep> stepsOf(Action a) {
        std::vector<StoreStep> steps;
        Hook look([&](StoreStep s) {
            steps.push_back(s);
            return true;
        });
        EXPECT_EQ(run(a, &look), "Done");
        return steps;
    }

    // A process killed at each step an action takes: the first of each
    // kind, and of a step taken again and again (a block, a span) also the
    // middle and the last one. The next start leaves store and marker as
    // they were before it or as they are after it, never between; in place
    // (no journal), where it died between marking the store and its last
    // record, it finds the store damaged, and a rebuild mends it.
    void killAtEachStep(bool inPlace) {
        for (const Action a : {Action::Patch, Action::Rewrite, Action::Rebuild}) {
            prepare(2, 4, 11, 45);  // 1,221,759 records: two blocks
            const std::vector<StoreStep> steps = stepsOf(a);
            const auto indexOf = [&](StoreStep step) {
                return static_cast<std::size_t>(std::find(steps.begin(), steps.end(), step) - steps.begin());
            };
            const std::size_t marked = indexOf(StoreStep::MarkStore);
            const std::size_t written = indexOf(StoreStep::WriteMarker);
            ASSERT_EQ(marked < steps.size(), inPlace);
            ASSERT_LT(written, steps.size());
            ASSERT_EQ(std::count(steps.begin(), steps.end(), StoreStep::WriteBlock), a == Action::Patch ? 0 : 2);
            std::vector<std::size_t> points;
            for (std::size_t i = 0; i < steps.size();) {
                std::size_t j = i;
                while (j < steps.size() && steps[j] == steps[i])
                    ++j;
                points.push_back(i);
                if (j - i > 2)
                    points.push_back((i + j) / 2);
                if (j - i > 1)
                    points.push_back(j - 1);
                i = j;
            }
            for (const std::size_t n : points) {
                SCOPED_TRACE(std::string(name(a)) + " killed at step " + std::to_string(n) + " of " +
                             std::to_string(steps.size()) + ", a step " + std::to_string(static_cast<int>(steps[n])));
                prepare(2, 4, 11, 45);
                ASSERT_TRUE(killedInChild([&] {
                    Hook kill = killAt(n);
                    run(a, &kill);
                }));
                if (inPlace && n > marked && n < written) {
                    EXPECT_EQ(recover(), Recovery::Damaged);
                    EXPECT_EQ(fileBytes(marker), none.marker);
                    EXPECT_EQ(entries(dir), clean(none));
                    continue;
                }
                const Recovery r = recover();
                EXPECT_TRUE(r == Recovery::Clean || r == Recovery::RolledBack || r == Recovery::Completed);
                const State s = now();
                EXPECT_TRUE(s == none || s == done(a));
                if (inPlace) {
                    EXPECT_TRUE(s == (n >= written ? done(a) : none));
                }
                EXPECT_EQ(entries(dir), clean(s));
            }
            // A damaged store is refused until a rebuild, which mends it.
            if (inPlace) {
                prepare(2, 4, 11, 45);
                ASSERT_TRUE(killedInChild([&] {
                    Hook kill = killAt(written - 1);
                    run(a, &kill);
                }));
                EXPECT_EQ(run(Action::Patch), "Damaged");
                EXPECT_EQ(fileBytes(marker), none.marker);
                EXPECT_EQ(run(Action::Rebuild), "Done");
                EXPECT_EQ(recover(), Recovery::Clean);
                EXPECT_TRUE(now() == rebuilt);
            }
        }
    }

    SubsetRanker ranker{{30, 5}};
    std::vector<std::string> history;
    State none, all, rebuilt;

private:
    std::array<int, 4> prepared_{};
};

// Each step made to fail as a full disk or a refused write would: store
// and marker stay as they were and no side file is left, except past the
// last change, where the add stands and only its journal is left for the
// next start to drop.
TEST_F(StoreSafety, EachFailurePointLeavesStoreAndMarkerTogether) {
    struct Case {
        Action action;
        StoreStep step;
        const char* status;
        bool changed;
    };
    const Case cases[] = {
        {Action::Patch, StoreStep::Reserve, "NoMemory", false},
        {Action::Patch, StoreStep::WriteJournal, "StoreFailed", false},
        {Action::Patch, StoreStep::PatchStore, "StoreFailed", false},
        {Action::Patch, StoreStep::WriteSpan, "StoreFailed", false},
        {Action::Patch, StoreStep::PatchHalfway, "StoreFailed", false},
        {Action::Patch, StoreStep::WriteMarker, "MarkerFailed", false},
        {Action::Patch, StoreStep::DropJournal, "Done", true},
        {Action::Rewrite, StoreStep::Reserve, "NoMemory", false},
        {Action::Rewrite, StoreStep::WriteBlock, "StoreFailed", false},
        {Action::Rewrite, StoreStep::FreshHalfway, "StoreFailed", false},
        {Action::Rewrite, StoreStep::WriteJournal, "StoreFailed", false},
        {Action::Rewrite, StoreStep::WriteMarker, "MarkerFailed", false},
        {Action::Rewrite, StoreStep::ReplaceStore, "StoreFailed", false},
        {Action::Rewrite, StoreStep::DropJournal, "Done", true},
        {Action::Rebuild, StoreStep::WriteBlock, "StoreFailed", false},
        {Action::Rebuild, StoreStep::FreshHalfway, "StoreFailed", false},
        {Action::Rebuild, StoreStep::WriteJournal, "StoreFailed", false},
        {Action::Rebuild, StoreStep::WriteMarker, "MarkerFailed", false},
        {Action::Rebuild, StoreStep::ReplaceStore, "StoreFailed", false},
        {Action::Rebuild, StoreStep::DropJournal, "Done", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(name(c.action)) + " step " + std::to_string(static_cast<int>(c.step)));
        prepare(3, 5);
        bool reached = false;
        std::string storeThen;
        Hook fail([&](StoreStep s) {
            if (s != c.step)
                return true;
            reached = true;
            storeThen = fileBytes(store);
            if (s == StoreStep::Reserve)
                throw std::bad_alloc();  // as the working memory would
            return false;
        });
        EXPECT_EQ(run(c.action, &fail), c.status);
        EXPECT_TRUE(reached);
        // Half way through a patch, half the records have changed.
        if (c.step == StoreStep::PatchHalfway) {
            EXPECT_TRUE(storeThen != none.store && storeThen != all.store);
        }
        const State& expected = c.changed ? done(c.action) : none;
        EXPECT_TRUE(now() == expected);
        if (c.changed) {
            EXPECT_TRUE(std::filesystem::exists(files().journalFile()));
            EXPECT_EQ(recover(), Recovery::Completed);
            EXPECT_TRUE(now() == expected);
        }
        EXPECT_EQ(entries(dir), clean(expected));
    }
}

// A process ended at each step of an add or a rebuild: the next start
// leaves store and marker as they were before it, or as they are after
// it, never between, and removes every side file it left.
TEST_F(StoreSafety, AnActionKilledAtAnyStepIsSettledAtTheNextStart) {
    struct Case {
        Action action;
        StoreStep step;
        Recovery recovery;
        bool changed;
    };
    const Case cases[] = {
        {Action::Patch, StoreStep::WriteJournal, Recovery::Clean, false},
        {Action::Patch, StoreStep::PatchStore, Recovery::RolledBack, false},
        {Action::Patch, StoreStep::PatchHalfway, Recovery::RolledBack, false},
        {Action::Patch, StoreStep::WriteMarker, Recovery::RolledBack, false},
        {Action::Patch, StoreStep::DropJournal, Recovery::Completed, true},
        {Action::Rewrite, StoreStep::FreshHalfway, Recovery::Clean, false},
        {Action::Rewrite, StoreStep::WriteJournal, Recovery::Clean, false},
        {Action::Rewrite, StoreStep::WriteMarker, Recovery::Completed, true},
        {Action::Rewrite, StoreStep::ReplaceStore, Recovery::Completed, true},
        {Action::Rewrite, StoreStep::DropJournal, Recovery::Completed, true},
        {Action::Rebuild, StoreStep::FreshHalfway, Recovery::Clean, false},
        {Action::Rebuild, StoreStep::WriteJournal, Recovery::Clean, false},
        {Action::Rebuild, StoreStep::WriteMarker, Recovery::Completed, true},
        {Action::Rebuild, StoreStep::ReplaceStore, Recovery::Completed, true},
        {Action::Rebuild, StoreStep::DropJournal, Recovery::Completed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(name(c.action)) + " step " + std::to_string(static_cast<int>(c.step)));
        prepare(3, 5);
        ASSERT_EQ(inChild([&] {
                      Hook exit = exitAt(c.step);
                      run(c.action, &exit);
                  }),
                  kExited);
        // The dead copy's lock file is still there; its lock is not.
        EXPECT_EQ(recover(), c.recovery);
        const State& expected = c.changed ? done(c.action) : none;
        EXPECT_TRUE(now() == expected);
        EXPECT_EQ(entries(dir), clean(expected));
    }
}

TEST_F(StoreSafety, AnActionKilledAtAnyOfItsStepsLeavesAllOrNone) { killAtEachStep(false); }

// A journal cut off while it was written, or damaged, was never acted on:
// it goes, and the store stays.
TEST_F(StoreSafety, AJournalThatDoesNotReadWholeIsDropped) {
    for (const bool cut : {true, false}) {
        prepare(3, 5);
        ASSERT_EQ(inChild([&] {
                      Hook exit = exitAt(StoreStep::PatchStore);
                      run(Action::Patch, &exit);
                  }),
                  kExited);
        const auto journal = files().journalFile();
        std::string bytes = fileBytes(journal);
        ASSERT_GT(bytes.size(), 100u);
        if (cut)
            bytes.resize(bytes.size() - 1);
        else
            bytes[bytes.size() / 2] ^= 1;
        putBytes(journal, bytes);
        EXPECT_EQ(recover(), Recovery::Clean);
        EXPECT_TRUE(now() == none);
        EXPECT_EQ(entries(dir), clean(none));
    }
}

// The lock: one holder at a time, whatever thread or process asks; free
// again when its holder ends, even by dying; its file gone once released.
TEST_F(StoreSafety, OneHolderOfTheLockAtATime) {
    prepare(0, 1);
    {
        const StoreLock first(files());
        ASSERT_TRUE(first.held());
        EXPECT_TRUE(std::filesystem::exists(files().lockFile()));
        StoreLock::State other = StoreLock::State::Held;
        std::thread([&] { other = StoreLock(files()).state(); }).join();
        EXPECT_EQ(other, StoreLock::State::Busy);
        EXPECT_EQ(inChild([&] { ::_exit(static_cast<int>(StoreLock(files()).state())); }),
                  static_cast<int>(StoreLock::State::Busy));
    }
    EXPECT_EQ(entries(dir), clean(none));
    // A copy that died holding it leaves the file, not the lock.
    ASSERT_EQ(inChild([&] {
                  const StoreLock held(files());
                  ::_exit(held.held() ? kExited : 0);
              }),
              kExited);
    EXPECT_TRUE(std::filesystem::exists(files().lockFile()));
    EXPECT_TRUE(StoreLock(files()).held());
    EXPECT_EQ(entries(dir), clean(none));
}

// Two copies add the same new draws at the same time: the second finds
// the store locked for the whole length of the first's add and changes
// nothing; every draw is counted once.
TEST_F(StoreSafety, TwoCopiesAddingAtOnceCountEachDrawOnce) {
    // Another thread of this process, then another process, asks while
    // the first add is half way.
    for (const bool process : {false, true}) {
        SCOPED_TRACE(process ? "process" : "thread");
        prepare(2, 6);
        std::string second;
        const auto secondCopy = [&] {
            if (!process) {
                std::thread([&] { second = run(Action::Patch); }).join();
                return;
            }
            const int code = inChild([&] { ::_exit(run(Action::Patch) == "no lock" ? kExited : 0); });
            second = code == kExited ? "no lock" : "ran";
        };
        Hook pause = pauseAt(StoreStep::PatchHalfway, secondCopy);
        const StoreLock lock(files());
        suite::QuietObserver quiet;
        EXPECT_EQ(addDraws(files(), lock, ranker, history, quiet, {AddWay::Patch, &pause}).status, StoreStatus::Done);
        EXPECT_EQ(second, "no lock");
        EXPECT_TRUE(now() == all);
    }
    // Once it is done, the second copy finds nothing new.
    EXPECT_EQ(run(Action::Patch), "NothingNew");
    EXPECT_TRUE(now() == all);
}

// A folder that takes no new file (store and marker writable): no lock
// file, journal or new store can be made there. The store itself is
// locked and written in place; nothing else appears in the folder.
class NoNewFiles : public StoreSafety {
protected:
    void SetUp() override { suite::AtomicFileWriter::refuseTemporaryFiles(true); }
    void TearDown() override { suite::AtomicFileWriter::refuseTemporaryFiles(false); }
};

TEST_F(NoNewFiles, ChangesGoInPlaceWithoutSideFiles) {
    for (const Action a : {Action::Patch, Action::Rewrite, Action::Rebuild}) {
        SCOPED_TRACE(name(a));
        prepare(3, 5);
        Names during;
        Hook look = pauseAt(StoreStep::WriteMarker, [&] { during = entries(dir); });
        EXPECT_EQ(run(a, &look), "Done");
        EXPECT_EQ(during, clean(none));
        EXPECT_TRUE(now() == done(a));
        EXPECT_EQ(entries(dir), clean(done(a)));
    }
    // The store itself is the lock.
    const StoreLock first(files());
    EXPECT_TRUE(first.held());
    EXPECT_EQ(StoreLock(files()).state(), StoreLock::State::Busy);
    EXPECT_FALSE(std::filesystem::exists(files().lockFile()));
}

// A short store is written whole in place too: the records it lacks count
// 0, though the mark past the records lengthens the file before they are
// written.
TEST_F(NoNewFiles, AShortStoreIsWrittenWholeInPlace) {
    prepare(0, 2);
    putBytes(store, none.store.substr(0, none.store.size() / 3 + 2));
    EXPECT_EQ(run(Action::Rewrite), "Done");
    EXPECT_TRUE(now() == all);
    EXPECT_EQ(entries(dir), clean(all));
}

// A marker that cannot be made there is known before the store changes.
TEST_F(NoNewFiles, AMarkerThatCannotBeMadeStopsTheAddFirst) {
    for (const Action a : {Action::Patch, Action::Rewrite}) {
        prepare(0, 2);
        std::filesystem::remove(marker);
        EXPECT_EQ(run(a), "MarkerFailed");
        EXPECT_EQ(fileBytes(store), none.store);
        EXPECT_EQ(entries(dir), Names{"keno5.tx5"});
    }
}

// Each step of a change in place made to fail. Before the first record
// changes, and for an add (whose old records are in memory) up to its
// marker, store and marker stay as they were. Once a block of a whole
// store is written nothing can be undone: the store stays marked as
// damaged. Once every record is written only the marker can lag, and the
// next start writes it.
TEST_F(NoNewFiles, EachFailurePointInPlace) {
    struct Case {
        Action action;
        StoreStep step;
        const char* status;
        Recovery next;
    };
    const Case cases[] = {
        {Action::Patch, StoreStep::Reserve, "NoMemory", Recovery::Clean},
        {Action::Patch, StoreStep::MarkStore, "StoreFailed", Recovery::Clean},
        {Action::Patch, StoreStep::PatchStore, "StoreFailed", Recovery::Clean},
        {Action::Patch, StoreStep::WriteSpan, "StoreFailed", Recovery::Clean},
        {Action::Patch, StoreStep::PatchHalfway, "StoreFailed", Recovery::Clean},
        {Action::Patch, StoreStep::WriteMarker, "MarkerFailed", Recovery::Clean},
        {Action::Patch, StoreStep::UnmarkStore, "Done", Recovery::Completed},
        {Action::Rewrite, StoreStep::Reserve, "NoMemory", Recovery::Clean},
        {Action::Rewrite, StoreStep::MarkStore, "StoreFailed", Recovery::Clean},
        {Action::Rewrite, StoreStep::WriteBlock, "StoreFailed", Recovery::Clean},
        {Action::Rewrite, StoreStep::FreshHalfway, "Damaged", Recovery::Damaged},
        {Action::Rewrite, StoreStep::WriteMarker, "Unsettled", Recovery::Completed},
        {Action::Rewrite, StoreStep::UnmarkStore, "Done", Recovery::Completed},
        {Action::Rebuild, StoreStep::MarkStore, "StoreFailed", Recovery::Clean},
        {Action::Rebuild, StoreStep::WriteBlock, "StoreFailed", Recovery::Clean},
        {Action::Rebuild, StoreStep::FreshHalfway, "Damaged", Recovery::Damaged},
        {Action::Rebuild, StoreStep::WriteMarker, "Unsettled", Recovery::Completed},
        {Action::Rebuild, StoreStep::UnmarkStore, "Done", Recovery::Completed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(name(c.action)) + " step " + std::to_string(static_cast<int>(c.step)));
        prepare(3, 5);
        bool reached = false;
        Hook fail([&](StoreStep s) {
            if (s != c.step || reached)
                return true;
            reached = true;
            if (s == StoreStep::Reserve)
                throw std::bad_alloc();
            return false;
        });
        EXPECT_EQ(run(c.action, &fail), c.status);
        EXPECT_TRUE(reached);
        EXPECT_EQ(recover(), c.next);
        if (c.next == Recovery::Damaged) {
            EXPECT_NE(fileBytes(store), none.store);
            EXPECT_EQ(fileBytes(marker), none.marker);
            EXPECT_EQ(run(Action::Patch), "Damaged");
            EXPECT_EQ(entries(dir), clean(none));
            continue;
        }
        const State& expected = c.next == Recovery::Completed ? done(c.action) : none;
        EXPECT_TRUE(now() == expected);
        EXPECT_EQ(entries(dir), clean(expected));
    }
}

TEST_F(NoNewFiles, AnActionKilledInPlaceIsDamagedOnlyBetweenItsMarkAndItsLastRecord) { killAtEachStep(true); }

// A store marked by a writer in place that died: the start, an add and a
// reader all find it damaged and change nothing; the mark is past the
// records, so a reader of the records (an older program) reads them as
// they are.
TEST_F(NoNewFiles, ADamagedStoreIsRefusedUntilARebuild) {
    prepare(3, 5);
    ASSERT_TRUE(killedInChild([&] {
        Hook stop([&](StoreStep s) {
            if (s == StoreStep::PatchHalfway)
                ::raise(SIGKILL);
            return true;
        });
        run(Action::Patch, &stop);
    }));
    const std::string half = fileBytes(store);
    ASSERT_GT(half.size(), none.store.size());
    EXPECT_NE(half.substr(0, none.store.size()), none.store);
    EXPECT_EQ(recover(), Recovery::Damaged);
    EXPECT_EQ(run(Action::Patch), "Damaged");
    EXPECT_EQ(run(Action::Rewrite), "Damaged");
    EXPECT_EQ(StoreReading(files(), [] { return false; }).access(), ReadAccess::Damaged);
    EXPECT_EQ(fileBytes(store), half);
    EXPECT_EQ(fileBytes(marker), none.marker);
    EXPECT_EQ(readCount(store, ranker.records(), ranker.records()),
              recordCount(reinterpret_cast<const unsigned char*>(none.store.data() + none.store.size() - 4)));
    EXPECT_EQ(run(Action::Rebuild), "Done");
    EXPECT_TRUE(now() == rebuilt);
    EXPECT_EQ(StoreReading(files(), [] { return false; }).access(), ReadAccess::Ready);
}

// An add of many draws writes the whole store. Its memory is a block's, not
// a byte per record of the store: its peak stays below that, and where a
// byte per record is more than the process may grow by, it adds all the
// same, beside the old store and in place. (Under the address sanitizer a
// process that cannot grow hangs instead of failing: the peak tells there.)
TEST_F(StoreSafety, AWholeRewriteHoldsABlockNotAByteARecord) {
    const bool sanitized = ::dlsym(RTLD_DEFAULT, "__asan_init") != nullptr;
    const SubsetRanker big({50, 6});              // 15,890,700 records
    const std::int64_t room = big.records() / 2;  // what the add may take, in bytes
    std::mt19937 rng(50);
    std::vector<std::string> lines;
    for (int i = 1; i <= 3; ++i)
        lines.push_back(drawLine(i, test::randomDraw(rng, 50)));
    reference::Counts expected(static_cast<std::size_t>(big.records()), 0);
    reference::addDraws(expected, lines, 0, 50, 6);
    const std::string expectedBytes = reference::bytesOf(expected);
    const auto memoryLine = [](const char* key) {
        std::ifstream in("/proc/self/status");
        for (std::string line; std::getline(in, line);)
            if (line.rfind(key, 0) == 0)
                return std::stoll(line.substr(std::string(key).size())) * 1024;
        return -1LL;
    };
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "beside the old store");
        {
            suite::QuietObserver quiet;
            const StoreLock lock(files());
            ASSERT_EQ(rebuildStore(files(), lock, big.records(), quiet), StoreStatus::Done);
        }
        putBytes(marker, " 0 \r\n");
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const int code = inChild([&] {
            suite::AtomicFileWriter::refuseTemporaryFiles(inPlace);
            // The peak starts again from what the process holds now.
            std::ofstream("/proc/self/clear_refs") << "5";
            const long long base = memoryLine("VmRSS:");
            // The address space the process has now, and room to grow.
            if (!sanitized) {
                const auto limit = static_cast<rlim_t>(memoryLine("VmSize:") + room);
                const rlimit as{limit, limit};
                ::setrlimit(RLIMIT_AS, &as);
            }
            AddOutcome out;
            try {
                suite::QuietObserver quiet;
                const StoreLock lock(files());
                out = addDraws(files(), lock, big, lines, quiet, {AddWay::Rewrite});
            } catch (...) {
                ::_exit(2);
            }
            const long long grown = memoryLine("VmHWM:") - base;
            (void)!::write(pipeFds[1], &grown, sizeof grown);
            ::_exit(out.status == StoreStatus::Done ? kExited : 1);
        });
        ::close(pipeFds[1]);
        long long grown = -1;
        const auto got = ::read(pipeFds[0], &grown, sizeof grown);
        ::close(pipeFds[0]);
        ASSERT_EQ(code, kExited);
        ASSERT_EQ(got, static_cast<ssize_t>(sizeof grown));
        EXPECT_LT(grown, room);
        EXPECT_TRUE(fileBytes(store) == expectedBytes);
        EXPECT_EQ(fileBytes(marker), " 3 \r\n");
        EXPECT_EQ(entries(dir), clean(all));
    }
}

// Readers share the store. A change is refused while they read (and told
// that they read), and no reader reads beside a change: asked to wait, it
// asks after each try, and is refused once told to wait no longer. The
// lock file goes with the last holder.
TEST_F(StoreSafety, ReadersShareTheStoreAndKeepChangesOut) {
    prepare(3, 5);
    const auto noWait = [] { return false; };
    {
        const StoreReading first(files(), noWait);
        ASSERT_EQ(first.access(), ReadAccess::Ready);
        const StoreReading second(files(), noWait);
        EXPECT_EQ(second.access(), ReadAccess::Ready);
        EXPECT_EQ(StoreLock(files()).state(), StoreLock::State::Reading);
        EXPECT_EQ(inChild([&] { ::_exit(static_cast<int>(StoreLock(files()).state())); }),
                  static_cast<int>(StoreLock::State::Reading));
        EXPECT_EQ(run(Action::Patch), "no lock");
        EXPECT_TRUE(now() == none);
    }
    EXPECT_EQ(entries(dir), clean(none));
    {
        const StoreLock changing(files());
        ASSERT_TRUE(changing.held());
        int asked = 0;
        const StoreReading reading(files(), [&] { return ++asked < 3; });
        EXPECT_EQ(reading.access(), ReadAccess::InUse);
        EXPECT_EQ(asked, 3);
    }
    EXPECT_EQ(run(Action::Patch), "Done");
    EXPECT_EQ(entries(dir), clean(all));
}

// A copy killed while it changes the store can hold it a moment longer,
// until the system has closed its files (here it stays stopped there). A
// reader waits for it as long as it is let, then reads what the next start
// leaves: the change undone, never half of it; written in place, the store
// is found damaged.
TEST_F(StoreSafety, AReaderWaitsForACopyThatDiesChangingTheStore) {
    struct Case {
        Action action;
        bool inPlace;
        StoreStep at;
        ReadAccess access;
    };
    const Case cases[] = {
        {Action::Patch, false, StoreStep::PatchHalfway, ReadAccess::Ready},
        {Action::Rewrite, false, StoreStep::FreshHalfway, ReadAccess::Ready},
        {Action::Patch, true, StoreStep::PatchHalfway, ReadAccess::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(name(c.action)) + (c.inPlace ? " in place" : ""));
        prepare(3, 5);
        suite::AtomicFileWriter::refuseTemporaryFiles(c.inPlace);
        HeldChild writer([&](const HeldChild::Pause& pause) {
            Hook stop = pauseAt(c.at, pause);
            run(c.action, &stop);
        });
        const bool halfway = writer.paused();
        if (halfway) {
            if (c.action == Action::Patch) {
                EXPECT_NE(fileBytes(store).substr(0, none.store.size()), none.store);
            }
            EXPECT_EQ(StoreReading(files(), [] { return false; }).access(), ReadAccess::InUse);
            int asked = 0;
            const StoreReading reading(files(), [&] {
                if (asked++ == 0)
                    writer.kill();
                return asked < 5;
            });
            EXPECT_EQ(reading.access(), c.access);
            EXPECT_EQ(asked, 1);
            if (c.access == ReadAccess::Ready) {
                EXPECT_TRUE(now() == none);
            }
        }
        writer.release();
        suite::AtomicFileWriter::refuseTemporaryFiles(false);
        ASSERT_TRUE(halfway);
    }
}

// What writers that died left beside the store and the marker goes at the
// next start: hidden temporary files of dead processes and a new store
// that never went in place. A live writer's file and other files stay.
TEST_F(StoreSafety, TheStartRemovesWhatDeadWritersLeft) {
    prepare(0, 1);
    const pid_t dead = ::fork();
    if (dead == 0)
        ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string d = std::to_string(dead);
    const std::string live = std::to_string(::getpid());
    for (const std::string& n :
         Names{".keno5.tx5." + d + ".123-4.tmp", ".othet.txt." + d + ".5-0.tmp", "keno5.tx5.new",
               ".keno5.tx5." + live + ".1-2.tmp", ".keno5.tx5.x.tmp", "keno5.tx5." + d + ".1-2.tmp", "legt5.txt"})
        putBytes(dir / n, "x");
    EXPECT_EQ(recover(), Recovery::Clean);
    EXPECT_EQ(entries(dir), (Names{".keno5.tx5." + live + ".1-2.tmp", ".keno5.tx5.x.tmp", "keno5.tx5",
                                   "keno5.tx5." + d + ".1-2.tmp", "legt5.txt", "othet.txt"}));
}

// A store that is a link is written through it: the link stays, its
// target takes the counts, and no side file is left in either folder.
TEST_F(StoreSafety, AStoreThatIsALinkStaysALink) {
    const auto data = dir / "data";
    std::filesystem::create_directory(data);
    for (const Action a : {Action::Rebuild, Action::Patch, Action::Rewrite}) {
        SCOPED_TRACE(name(a));
        std::filesystem::remove(store);
        prepare(3, 5);
        std::filesystem::rename(store, data / "keno5.real");
        std::filesystem::create_symlink("data/keno5.real", store);
        std::filesystem::rename(marker, data / "othet.real");
        std::filesystem::create_symlink(data / "othet.real", marker);
        EXPECT_EQ(run(a), "Done");
        EXPECT_TRUE(std::filesystem::is_symlink(store));
        EXPECT_TRUE(std::filesystem::is_symlink(marker));
        EXPECT_EQ(fileBytes(data / "keno5.real"), done(a).store);
        // A link to the marker is kept too: it says 0 after a rebuild.
        EXPECT_EQ(fileBytes(data / "othet.real"), a == Action::Rebuild ? markerBytes(0) : all.marker);
        EXPECT_EQ(entries(data), (Names{"keno5.real", "othet.real"}));
        EXPECT_EQ(entries(dir), (Names{"data", "keno5.tx5", "othet.txt"}));
        std::filesystem::remove(marker);
        std::filesystem::remove(data / "othet.real");
        std::filesystem::remove(data / "keno5.real");
    }
}

}  // namespace
}  // namespace kenosets
