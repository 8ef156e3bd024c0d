// Changing a count store safely: the lock between running copies, each
// failure point of a rebuild and an add, a process killed in the middle of
// an add and the start after it, a folder that takes no new file, the
// temporary files dead writers left, and a store that is a link.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "common/core/textfile.h"
#include "kenosets/countstore.h"
#include "store_fixture.h"

namespace kenosets {
namespace {

using test::drawLine;
using test::entries;
using test::fileBytes;
using test::putBytes;
using Names = std::vector<std::string>;

// Runs `body` in a child process; its exit code, or -1 when it was killed.
int inChild(const std::function<void()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

constexpr int kExited = 42;

// Runs a function before each step; its answer is whether the step goes
// on (false: it fails as a full disk or a refused write would).
class Hook final : public StoreFaults {
public:
    explicit Hook(std::function<bool(StoreStep)> at) : at_(std::move(at)) {}
    bool proceed(StoreStep s) override { return at_(s); }

private:
    std::function<bool(StoreStep)> at_;
};

// Ends the process just before one step, as a kill -9 or a power cut would.
Hook exitAt(StoreStep step) {
    return Hook([step](StoreStep s) {
        if (s == step)
            ::_exit(kExited);
        return true;
    });
}

// Runs `at` at one step and goes on.
Hook pauseAt(StoreStep step, std::function<void()> at) {
    return Hook([step, at = std::move(at)](StoreStep s) {
        if (s == step)
            at();
        return true;
    });
}

enum class Action { Patch, Rewrite, Rebuild };

const char* name(Action a) { return a == Action::Patch ? "patch" : a == Action::Rewrite ? "rewrite" : "rebuild"; }

// A 5-set store over `pool` numbers that holds `counted` draws of a
// history; the new draws come on top of them.
class StoreSafety : public test::StoreFolder {
protected:
    void prepare(int counted, int total, std::uint32_t seed = 7, int pool = 30) {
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
        const char* names[] = {"Done", "NothingNew", "StoreFailed", "MarkerFailed", "Stopped", "Unsettled", "Damaged"};
        return names[static_cast<int>(s)];
    }

    SubsetRanker ranker{{30, 5}};
    std::vector<std::string> history;
    State none, all, rebuilt;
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
        {Action::Patch, StoreStep::WriteJournal, "StoreFailed", false},
        {Action::Patch, StoreStep::PatchStore, "StoreFailed", false},
        {Action::Patch, StoreStep::PatchHalfway, "StoreFailed", false},
        {Action::Patch, StoreStep::WriteMarker, "MarkerFailed", false},
        {Action::Patch, StoreStep::DropJournal, "Done", true},
        {Action::Rewrite, StoreStep::FreshHalfway, "StoreFailed", false},
        {Action::Rewrite, StoreStep::WriteJournal, "StoreFailed", false},
        {Action::Rewrite, StoreStep::WriteMarker, "MarkerFailed", false},
        {Action::Rewrite, StoreStep::ReplaceStore, "StoreFailed", false},
        {Action::Rewrite, StoreStep::DropJournal, "Done", true},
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

// Killed at moments nobody chose, in place and as a new store: all the
// draws counted or none, with the marker to match. The moments are spread
// over the time an add takes here when left alone, which the first run
// measures; the store (658,008 sets) makes the add long enough to hit.
TEST_F(StoreSafety, AnAddKilledAtAnyMomentLeavesAllOrNone) {
    using Clock = std::chrono::steady_clock;
    for (const Action a : {Action::Patch, Action::Rewrite}) {
        Clock::duration whole{};
        for (int tenth = -1; tenth < 10; ++tenth) {
            SCOPED_TRACE(std::string(name(a)) + " at tenth " + std::to_string(tenth));
            prepare(2, a == Action::Patch ? 4 : 10, static_cast<std::uint32_t>(tenth + 2), 40);
            int started[2];
            ASSERT_EQ(::pipe(started), 0);
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(started[0]);
                const char go = 1;
                (void)!::write(started[1], &go, 1);
                run(a);
                ::_exit(0);
            }
            ::close(started[1]);
            char go = 0;
            ASSERT_EQ(::read(started[0], &go, 1), 1);
            ::close(started[0]);
            const auto t0 = Clock::now();
            if (tenth >= 0) {
                std::this_thread::sleep_for(whole * (2 * tenth + 1) / 20);
                ::kill(pid, SIGKILL);
            }
            ::waitpid(pid, nullptr, 0);
            if (tenth < 0)
                whole = Clock::now() - t0;
            EXPECT_NE(recover(), Recovery::Failed);
            const State s = now();
            EXPECT_TRUE(s == none || s == all);
            EXPECT_EQ(entries(dir), clean(s));
        }
    }
}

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

// The whole store is never held in memory: a rewrite in place keeps a
// block and a byte per record, a quarter of the store.
TEST_F(NoNewFiles, ARewriteInPlaceHoldsLessThanTheStore) {
    const SubsetRanker big({50, 6});
    const std::int64_t bytes = big.records() * 4;
    {
        suite::AtomicFileWriter::refuseTemporaryFiles(false);
        suite::QuietObserver quiet;
        const StoreLock lock(files());
        ASSERT_EQ(rebuildStore(files(), lock, big.records(), quiet), StoreStatus::Done);
        suite::AtomicFileWriter::refuseTemporaryFiles(true);
    }
    putBytes(marker, " 0 \r\n");
    std::mt19937 rng(50);
    const std::vector<std::string> lines = {drawLine(1, test::randomDraw(rng, 50))};
    const auto memoryLine = [](const char* key) {
        std::ifstream in("/proc/self/status");
        for (std::string line; std::getline(in, line);)
            if (line.rfind(key, 0) == 0)
                return std::stoll(line.substr(std::string(key).size())) * 1024;
        return -1LL;
    };
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const int code = inChild([&] {
        // The peak starts again from what the process holds now.
        std::ofstream("/proc/self/clear_refs") << "5";
        const long long base = memoryLine("VmRSS:");
        suite::QuietObserver quiet;
        const StoreLock lock(files());
        const AddOutcome out = addDraws(files(), lock, big, lines, quiet, {AddWay::Rewrite});
        const long long grown = memoryLine("VmHWM:") - base;
        (void)!::write(pipeFds[1], &grown, sizeof grown);
        ::_exit(out.status == StoreStatus::Done ? kExited : 1);
    });
    long long grown = -1;
    ASSERT_EQ(::read(pipeFds[0], &grown, sizeof grown), static_cast<ssize_t>(sizeof grown));
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    ASSERT_EQ(code, kExited);
    EXPECT_LT(grown, bytes * 3 / 4);
    reference::Counts expected(static_cast<std::size_t>(big.records()), 0);
    reference::addDraws(expected, lines, 0, 50, 6);
    EXPECT_EQ(fileBytes(store), reference::bytesOf(expected));
    EXPECT_EQ(fileBytes(marker), " 1 \r\n");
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
