#include "wheelcheck/guarantee.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "common/core/games.h"
#include "common/core/numtext.h"

// How the walk goes. Every row is one bit of a row bitset, and every number
// v has the bitset of the rows holding it. Going down the enumeration tree,
// one number at a time, a node keeps for each level h the bitset of the rows
// holding at least h of its numbers (a thermometer code), with the counts.
// A child adds number v with one OR and one AND a word and level, so a set
// never counts its rows afresh; the leaves of a node differ in their last
// number alone and read only the counts they change, from the top level
// down, stopping at the first level that tells them from the worst so far.
//
// The worst set is the smallest key, read from the top level down. Counting
// the rows with at least h hits instead of exactly h orders sets the same
// way, and those counts only grow as numbers are added: a node whose counts
// already exceed the worst key holds no worse set, and its whole branch is
// skipped (its sets still count as done).
//
// Threads take branches by their two leading numbers, in lexicographic
// order, and share the smallest key met; each keeps its own first worst set,
// and the smallest key with the smallest set wins at the end.

namespace wheelcheck {

namespace {

using Word = std::uint64_t;
// Counts per level 1..kMaxPositions (index 0: the rows of the walk).
using Key = std::array<std::int32_t, kMaxPositions + 1>;

constexpr std::int32_t kNoBound = std::numeric_limits<std::int32_t>::max();

struct Binomials {
    std::array<std::array<std::int64_t, kMaxHits + 1>, suite::kMaxNumber + 1> c{};
    constexpr Binomials() {
        for (int n = 0; n <= suite::kMaxNumber; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= kMaxHits && k <= n; ++k)
                c[n][k] = c[n - 1][k - 1] + (k <= n - 1 ? c[n - 1][k] : 0);
        }
    }
};
constexpr Binomials kBinomials;

std::int64_t choose(int n, int k) {
    if (k < 0 || n < 0 || k > n || n > suite::kMaxNumber || k > kMaxHits)
        return 0;
    return kBinomials.c[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

// The wheel as bitsets of rows, for one check.
struct Problem {
    int s = 0, k = 0;
    int top = 0;                // highest level a set can reach: min(k, row size)
    int words = 0;              // words of a row bitset
    std::int32_t rows = 0;      // rows that hold a number of 1..s
    std::int64_t allRows = 0;   // every row of the wheel
    std::vector<Word> all;      // the rows of the walk
    std::vector<Word> members;  // (s + 1) row bitsets: the rows holding v

    const Word* member(int v) const { return members.data() + static_cast<std::size_t>(v) * words; }

    Problem(const CheckWheel& wheel, int k_) : s(wheel.numberCount), k(k_) {
        const int positions = std::clamp(wheel.rowSize, 0, kMaxPositions);
        top = std::min(k, positions);
        allRows = wheel.rowCount();
        std::vector<std::array<bool, suite::kMaxNumber + 1>> kept;
        kept.reserve(wheel.rows.size());
        for (const Row& row : wheel.rows) {
            std::array<bool, suite::kMaxNumber + 1> flags{};
            bool any = false;
            for (int j = 0; j < positions; ++j) {
                const int v = row[static_cast<std::size_t>(j)];
                if (v >= 1 && v <= s)
                    flags[static_cast<std::size_t>(v)] = any = true;
            }
            if (any)
                kept.push_back(flags);
        }
        rows = static_cast<std::int32_t>(kept.size());
        words = (rows + 63) / 64;
        all.assign(static_cast<std::size_t>(words), 0);
        members.assign(static_cast<std::size_t>(s + 1) * words, 0);
        for (int r = 0; r < rows; ++r) {
            const Word bit = Word{1} << (r % 64);
            all[static_cast<std::size_t>(r / 64)] |= bit;
            for (int v = 1; v <= s; ++v)
                if (kept[static_cast<std::size_t>(r)][static_cast<std::size_t>(v)])
                    members[static_cast<std::size_t>(v) * words + static_cast<std::size_t>(r / 64)] |= bit;
        }
    }
};

// -1, 0, 1 as a is smaller, equal or larger, levels top down to 1.
int compareKeys(const Key& a, const Key& b, int top) {
    for (int h = top; h >= 1; --h)
        if (a[h] != b[h])
            return a[h] < b[h] ? -1 : 1;
    return 0;
}

struct Shared {
    std::atomic<bool> stop{false};
    std::atomic<std::int64_t> counter{0};
    std::atomic<std::size_t> nextTask{0};
    std::atomic<std::uint64_t> version{0};
    std::mutex mutex;
    Key global{};
    bool hasGlobal = false;
};

// The calling thread's turn when the walk runs on it alone.
class Poll {
public:
    Poll(Shared& shared, suite::WorkObserver& observer) : shared_(shared), observer_(observer) {}
    void operator()() {
        observer_.progress(shared_.counter.load(std::memory_order_relaxed));
        if (observer_.stopRequested())
            shared_.stop.store(true, std::memory_order_relaxed);
    }

private:
    Shared& shared_;
    suite::WorkObserver& observer_;
};

// One branch prefix: the leading numbers of a task.
using Prefix = std::array<int, 2>;

// What the caller reads of a walker once the walk is done.
class WalkerBase {
public:
    virtual ~WalkerBase() = default;
    virtual void run(const std::vector<Prefix>& tasks, int prefixLength) = 0;

    bool hasOwn() const { return hasOwn_; }
    const Key& own() const { return own_; }
    const std::vector<int>& ownSet() const { return ownSet_; }

protected:
    Key own_{};
    std::vector<int> ownSet_;
    bool hasOwn_ = false;
};

// One thread's walk. kWords is the row bitsets' word count when it is small
// (the loops then unroll), 0 for any other count.
template <int kWords>
class Walker final : public WalkerBase {
public:
    Walker(const Problem& p, Shared& shared, bool prune, Poll* poll)
        : p_(p),
          shared_(shared),
          prune_(prune),
          poll_(poll),
          levels_(static_cast<std::size_t>(p.k + 1) * (p.top + 1) * p.words),
          edges_(static_cast<std::size_t>(p.top + 1) * p.words) {
        recomputeBound();
    }

    void run(const std::vector<Prefix>& tasks, int prefixLength) override {
        for (;;) {
            tick();
            if (shared_.stop.load(std::memory_order_relaxed))
                break;
            const std::size_t t = shared_.nextTask.fetch_add(1, std::memory_order_relaxed);
            if (t >= tasks.size())
                break;
            refreshBound();
            z_[0] = 0;
            g_[0] = Key{};
            g_[0][0] = p_.rows;
            for (int i = 0; i < prefixLength; ++i) {
                a_[i + 1] = tasks[t][static_cast<std::size_t>(i)];
                add(i, a_[i + 1]);
            }
            known_ = ~0u;
            edgesReady_ = 0;
            if (prune_ && dominated(prefixLength))
                pending_ += choose(p_.s - a_[prefixLength], p_.k - prefixLength);
            else if (prefixLength == p_.k - 1)
                leaves();
            else
                node(prefixLength);
            flush(0);
        }
        flush(0);
    }

private:
    int words() const { return kWords != 0 ? kWords : p_.words; }

    Word* level(int d, int h) { return levels_.data() + (static_cast<std::size_t>(d) * (p_.top + 1) + h) * p_.words; }

    // Node d + 1 from node d and the number v.
    void add(int d, int v) {
        const Word* m = p_.member(v);
        const int zOld = z_[d];
        const int hMax = std::min(zOld + 1, p_.top);
        const int words = this->words();
        Key& g = g_[d + 1];
        g[0] = p_.rows;
        int z = 0;
        for (int h = 1; h <= hMax; ++h) {
            const Word* lo = h == 1 ? p_.all.data() : level(d, h - 1);
            Word* out = level(d + 1, h);
            std::int32_t count = 0;
            if (h <= zOld) {
                const Word* up = level(d, h);
                for (int w = 0; w < words; ++w) {
                    const Word x = up[w] | (lo[w] & m[w]);
                    out[w] = x;
                    count += std::popcount(x);
                }
            } else {
                for (int w = 0; w < words; ++w) {
                    const Word x = lo[w] & m[w];
                    out[w] = x;
                    count += std::popcount(x);
                }
            }
            g[h] = count;
            // The levels above an empty one are empty too.
            if (count == 0)
                break;
            z = h;
        }
        for (int h = z + 1; h <= p_.top; ++h)
            g[h] = 0;
        z_[d + 1] = z;
    }

    // Whether no set below node d can replace the worst so far.
    bool dominated(int d) {
        const Key& g = g_[d];
        const bool lazy = d == p_.k - 1;
        for (int h = p_.top; h >= 1; --h) {
            if (lazy)
                known(h);
            if (g[h] != bound_[h])
                return g[h] > bound_[h];
        }
        return !tieAccept_;
    }

    // Node k - 1 from node k - 2 and v, built only as far as its leaves
    // read it: a level of a child needs only the parent's level and the one
    // below, and the leaves mostly read the top one or two.
    void startLeafParent(int d, int v) {
        leafNumber_ = p_.member(v);
        const int zOld = z_[d];
        Key& g = g_[d + 1];
        g[0] = p_.rows;
        known_ = 1u;
        edgesReady_ = 0;
        int z = zOld;
        if (zOld < p_.top) {
            g[zOld + 1] = buildLevel(d, zOld + 1);
            known_ |= 1u << (zOld + 1);
            if (g[zOld + 1] != 0)
                z = zOld + 1;
        }
        for (int h = z + 1; h <= p_.top; ++h) {
            g[h] = 0;
            known_ |= 1u << h;
        }
        z_[d + 1] = z;
    }

    // Level h of node k - 1 computed, when not yet.
    void known(int h) {
        if (!(known_ & (1u << h)))
            computeLevel(h);
    }
    [[gnu::noinline]] void computeLevel(int h) {
        known_ |= 1u << h;
        g_[static_cast<std::size_t>(p_.k - 1)][h] = buildLevel(p_.k - 2, h);
    }

    // Level h of node d + 1 from node d and leafNumber_; its count.
    std::int32_t buildLevel(int d, int h) {
        const Word* m = leafNumber_;
        const Word* lo = h == 1 ? p_.all.data() : level(d, h - 1);
        Word* out = level(d + 1, h);
        const int words = this->words();
        std::int32_t count = 0;
        if (h <= z_[d]) {
            const Word* up = level(d, h);
            for (int w = 0; w < words; ++w) {
                const Word x = up[w] | (lo[w] & m[w]);
                out[w] = x;
                count += std::popcount(x);
            }
        } else {
            for (int w = 0; w < words; ++w) {
                const Word x = lo[w] & m[w];
                out[w] = x;
                count += std::popcount(x);
            }
        }
        return count;
    }

    void node(int d) {
        const int maxV = p_.s - (p_.k - d) + 1;
        for (int v = a_[d] + 1; v <= maxV; ++v) {
            tick();
            if (shared_.stop.load(std::memory_order_relaxed))
                return;
            refreshBound();
            a_[d + 1] = v;
            if (d + 1 == p_.k - 1)
                startLeafParent(d, v);
            else
                add(d, v);
            if (prune_ && dominated(d + 1))
                pending_ += choose(p_.s - v, p_.k - d - 1);
            else if (d + 1 == p_.k - 1)
                leaves();
            else
                node(d + 1);
            flush(4096);
        }
    }

    // The rows of node k - 1 at exactly h - 1 hits: a leaf's count at
    // level h is the node's plus those of them that hold its last number.
    const Word* edge(int h) {
        Word* e = edges_.data() + static_cast<std::size_t>(h) * p_.words;
        if (!(edgesReady_ & (1u << h)))
            buildEdge(h, e);
        return e;
    }
    [[gnu::noinline]] void buildEdge(int h, Word* e) {
        edgesReady_ |= 1u << h;
        const int d = p_.k - 1;
        known(h);
        known(h - 1);
        const Word* lo = h == 1 ? p_.all.data() : level(d, h - 1);
        const Word* up = h <= z_[d] ? level(d, h) : nullptr;
        for (int w = 0; w < words(); ++w)
            e[w] = up ? lo[w] & ~up[w] : lo[w];
    }

    // Level h of the leaf of node k - 1 whose last number has the rows m.
    std::int32_t leafCount(int h, const Word* m) {
        known(h);
        known(h - 1);
        const Key& g = g_[static_cast<std::size_t>(p_.k - 1)];
        std::int32_t c = g[h];
        if (g[h - 1] == c)
            return c;  // no row at exactly h - 1
        const Word* e = edge(h);
        for (int w = 0; w < words(); ++w)
            c += std::popcount(e[w] & m[w]);
        return c;
    }

    // Whether a leaf equal to the bound down to level h + 1 is taken: below
    // it from there down, or equal all the way when ties are taken.
    [[gnu::noinline]] bool belowBound(int h, const Word* m) {
        const Key& g = g_[static_cast<std::size_t>(p_.k - 1)];
        for (; h >= 1; --h) {
            // A leaf never counts fewer than its node.
            known(h);
            if (g[h] > bound_[h])
                return false;
            const std::int32_t c = leafCount(h, m);
            if (c != bound_[h])
                return c < bound_[h];
        }
        return tieAccept_;
    }

    void acceptLeaf(int v) {
        const Word* m = p_.member(v);
        Key key{};
        key[0] = p_.rows;
        for (int h = 1; h <= p_.top; ++h)
            key[h] = leafCount(h, m);
        a_[p_.k] = v;
        accept(key);
    }

    // The leaves of node d = k - 1, its numbers after a_[d]. From the top
    // down, a level where no row of the node stands just below it is the
    // same for every leaf and is settled once for all of them; from the
    // first level where leaves differ each leaf reads its counts off the
    // node's prepared row bitsets, and almost every leaf is settled there.
    void leaves() {
        const int d = p_.k - 1;
        const Key& g = g_[d];
        pending_ += p_.s - a_[d];
        int first = a_[d] + 1;
        while (first <= p_.s) {
            int split = 0;  // the first level where leaves differ
            int order = 0;  // every leaf against the bound, when settled above it
            // No leaf reaches past one level above the node's highest.
            int h = p_.top;
            for (; h > z_[d] + 1; --h) {
                if (bound_[h] != 0) {
                    order = -1;
                    break;
                }
            }
            for (; order == 0 && h >= 1; --h) {
                known(h);
                known(h - 1);
                if (g[h - 1] != g[h]) {
                    split = h;
                    break;
                }
                if (g[h] != bound_[h]) {
                    order = g[h] < bound_[h] ? -1 : 1;
                    break;
                }
            }
            if (order > 0)
                return;
            if (order < 0 || split == 0) {
                // Every leaf is below the bound, or all equal it.
                if (order == 0 && !tieAccept_)
                    return;
                acceptLeaf(first++);
                continue;
            }
            const Word* e = edge(split);
            const std::int32_t base = g[split];
            const std::int32_t limit = bound_[split];
            // A leaf never counts fewer than its node: when the node is
            // above the bound at the next level down, a leaf equal to the
            // bound at the split is above it there.
            bool tiesAbove = false;
            if (split > 1) {
                known(split - 1);
                tiesAbove = g[split - 1] > bound_[split - 1];
            }
            int accepted = 0;
            const Word* m = p_.member(first);
            for (int v = first; v <= p_.s; ++v, m += words()) {
                std::int32_t c = base;
                for (int w = 0; w < words(); ++w)
                    c += std::popcount(e[w] & m[w]);
                if (c > limit)
                    continue;
                if (c == limit && (tiesAbove || !belowBound(split - 1, m)))
                    continue;
                acceptLeaf(v);
                accepted = v;
                break;
            }
            // A new bound: the leaves after the accepted one start afresh.
            if (accepted == 0)
                return;
            first = accepted + 1;
        }
    }

    void accept(const Key& key) {
        own_ = key;
        hasOwn_ = true;
        ownSet_.assign(a_.begin() + 1, a_.begin() + 1 + p_.k);
        {
            std::lock_guard lock(shared_.mutex);
            if (!shared_.hasGlobal || compareKeys(key, shared_.global, p_.top) < 0) {
                shared_.global = key;
                shared_.hasGlobal = true;
                shared_.version.fetch_add(1, std::memory_order_release);
            }
            global_ = shared_.global;
            hasGlobal_ = true;
            seen_ = shared_.version.load(std::memory_order_relaxed);
        }
        recomputeBound();
    }

    void refreshBound() {
        if (shared_.version.load(std::memory_order_acquire) == seen_)
            return;
        {
            std::lock_guard lock(shared_.mutex);
            global_ = shared_.global;
            hasGlobal_ = shared_.hasGlobal;
            seen_ = shared_.version.load(std::memory_order_relaxed);
        }
        recomputeBound();
    }

    // The bound is the smaller of the own worst and the shared one. A set
    // equal to the own worst comes after it and never replaces it; one equal
    // to another thread's may come before that thread's and is kept.
    void recomputeBound() {
        if (hasOwn_ && (!hasGlobal_ || compareKeys(own_, global_, p_.top) <= 0)) {
            bound_ = own_;
            tieAccept_ = false;
        } else if (hasGlobal_) {
            bound_ = global_;
            tieAccept_ = true;
        } else {
            bound_.fill(kNoBound);
            tieAccept_ = true;
        }
    }

    // On the calling thread: the observer's turn once every so many nodes.
    void tick() {
        if (poll_ && ++ticks_ >= 1024) {
            ticks_ = 0;
            flush(0);
            (*poll_)();
        }
    }

    void flush(std::int64_t atLeast) {
        if (pending_ > atLeast) {
            shared_.counter.fetch_add(pending_, std::memory_order_relaxed);
            pending_ = 0;
        }
    }

    const Problem& p_;
    Shared& shared_;
    const bool prune_;
    Poll* poll_;
    std::vector<Word> levels_;  // node d, level h: rows with at least h hits
    std::vector<Word> edges_;   // node k - 1, level h: its rows at exactly h - 1
    std::uint32_t edgesReady_ = 0;
    const Word* leafNumber_ = nullptr;   // the number that made node k - 1
    std::uint32_t known_ = 0;            // node k - 1: its levels computed so far
    std::array<Key, kMaxHits + 1> g_{};  // node d: the counts of its levels
    std::array<int, kMaxHits + 1> z_{};  // node d: its highest non-empty level
    std::array<int, kMaxHits + 1> a_{};  // the numbers chosen, a_[1..]
    Key global_{};
    bool hasGlobal_ = false;
    std::uint64_t seen_ = 0;
    Key bound_{};
    bool tieAccept_ = true;
    std::int64_t pending_ = 0;
    int ticks_ = 0;
};

template <int... kCounts>
std::unique_ptr<WalkerBase> makeWalkerOf(std::integer_sequence<int, kCounts...>, const Problem& p, Shared& shared,
                                         bool prune, Poll* poll) {
    std::unique_ptr<WalkerBase> walker;
    ((p.words == kCounts ? (walker = std::make_unique<Walker<kCounts>>(p, shared, prune, poll), true) : false) || ...);
    if (!walker)
        walker = std::make_unique<Walker<0>>(p, shared, prune, poll);
    return walker;
}

// Unrolled walkers for up to 8 words (512 rows).
std::unique_ptr<WalkerBase> makeWalker(const Problem& p, Shared& shared, bool prune, Poll* poll) {
    return makeWalkerOf(std::integer_sequence<int, 1, 2, 3, 4, 5, 6, 7, 8>{}, p, shared, prune, poll);
}

std::vector<Prefix> prefixes(int s, int k, int length) {
    std::vector<Prefix> out;
    if (length == 1) {
        for (int a = 1; a <= s - k + 1; ++a)
            out.push_back({a, 0});
    } else {
        for (int a = 1; a <= s - k + 1; ++a)
            for (int b = a + 1; b <= s - k + 2; ++b)
                out.push_back({a, b});
    }
    return out;
}

}  // namespace

std::int64_t subsetCount(int n, int k) { return choose(n, k); }

GuaranteeResult checkGuarantee(const CheckWheel& wheel, int k, suite::WorkObserver& observer, CheckOptions options) {
    GuaranteeResult result;
    const int s = wheel.numberCount;
    if (k < kMinHits || k > kMaxHits || s < k || s > suite::kMaxNumber)
        return result;
    if (observer.stopRequested())
        return result;

    const Problem problem(wheel, k);
    const int prefixLength = std::min(2, k - 1);
    const std::vector<Prefix> tasks = prefixes(s, k, prefixLength);
    Shared shared;

    unsigned threads = options.threads != 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, tasks.size()));
    std::vector<std::unique_ptr<WalkerBase>> walkers;

    std::vector<std::thread> pool;
    if (threads > 1) {
        // Every walker is made before any thread starts, so that a failure
        // to make one leaves no thread running.
        for (unsigned i = 0; i < threads; ++i)
            walkers.push_back(makeWalker(problem, shared, options.prune, nullptr));
        std::mutex doneMutex;
        std::condition_variable doneSignal;
        unsigned running = 0;
        for (const std::unique_ptr<WalkerBase>& walker : walkers) {
            WalkerBase* w = walker.get();
            std::lock_guard lock(doneMutex);
            try {
                pool.emplace_back([&, w] {
                    w->run(tasks, prefixLength);
                    std::lock_guard done(doneMutex);
                    --running;
                    doneSignal.notify_all();
                });
            } catch (const std::system_error&) {
                break;  // the threads started share the walk
            }
            ++running;
        }
        // The calling thread watches: progress and the stop, every few
        // milliseconds, until the walkers are done.
        for (;;) {
            {
                std::unique_lock lock(doneMutex);
                if (doneSignal.wait_for(lock, std::chrono::milliseconds(2), [&] { return running == 0; }))
                    break;
            }
            observer.progress(shared.counter.load(std::memory_order_relaxed));
            if (observer.stopRequested()) {
                shared.stop.store(true, std::memory_order_relaxed);
                break;
            }
        }
        for (std::thread& t : pool)
            t.join();
    }
    if (pool.empty()) {
        // One thread: the walk runs here and hands the observer a turn now
        // and then.
        Poll poll(shared, observer);
        walkers.clear();
        walkers.push_back(makeWalker(problem, shared, options.prune, &poll));
        walkers.back()->run(tasks, prefixLength);
    }

    result.counter = shared.counter.load();
    if (shared.stop.load())
        return result;
    result.finished = true;

    const WalkerBase* best = nullptr;
    for (const auto& w : walkers) {
        if (!w->hasOwn())
            continue;
        if (!best) {
            best = w.get();
            continue;
        }
        const int order = compareKeys(w->own(), best->own(), problem.top);
        if (order < 0 || (order == 0 && w->ownSet() < best->ownSet()))
            best = w.get();
    }
    if (best) {
        const Key& key = best->own();
        for (int h = problem.top; h >= 1; --h)
            result.worst[static_cast<std::size_t>(h)] = key[h] - (h < problem.top ? key[h + 1] : 0);
        result.worst[0] = problem.allRows - (problem.top >= 1 ? key[1] : 0);
        result.worstSet = best->ownSet();
    }
    return result;
}

std::vector<std::string> guaranteeLines(const HitHistogram& worst, int rowSize) {
    std::vector<std::string> lines;
    for (int h = std::min(rowSize, kMaxHits); h >= 1; --h) {
        std::string line = " ";
        line += suite::str(h);
        line += "   ";
        line += suite::str(static_cast<long long>(worst[static_cast<std::size_t>(h)]));
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace wheelcheck
