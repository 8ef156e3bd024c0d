#include "errorwheel/generator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "common/core/numberset.h"
#include "common/core/numtext.h"

namespace errorwheel {

bool WheelStore::add(const Row& row) {
    if (full())
        return false;
    rows_.push_back(row);
    return true;
}

void WheelStore::clear() {
    rows_.clear();
    ++version_;
}

Row makeRow(std::initializer_list<int> numbers) {
    Row row{};
    std::size_t i = 0;
    for (int v : numbers)
        if (i < row.size())
            row[i++] = static_cast<std::int16_t>(v);
    return row;
}

std::optional<Message> checkInput(std::optional<std::int16_t> n, int k) {
    if (!n || *n < 1 || *n > suite::kMaxNumber)
        return Message::BadNumber;
    if (*n <= k)
        return Message::BadRowSize;
    return std::nullopt;
}

bool nothingToDo(int k, int errors) { return errors >= k; }

std::string suggestedFileName(int n, int k, int errors) {
    return suite::format(n, "00") + "_" + suite::plain(k) + "_" + suite::format(errors, "0") + "h.txt";
}

int passThreshold(int k, int errors, int passes, int pass) { return (k - errors) - (passes - pass); }

std::string listingLine(const Row& row, int k) {
    std::string line;
    for (int j = 0; j < k && j < kRowPositions; ++j) {
        if (j > 0)
            line += ' ';
        line += suite::format(row[static_cast<std::size_t>(j)], "00");
    }
    return line;
}

std::vector<std::string> listingLines(const WheelStore& store, int k) {
    std::vector<std::string> lines;
    lines.reserve(store.rows().size());
    for (const Row& row : store.rows())
        lines.push_back(listingLine(row, k));
    return lines;
}

namespace {

// C(n, r) for every n and r a walk meets; 0 when r > n.
class ChooseTable {
public:
    ChooseTable() {
        for (int n = 0; n <= suite::kMaxNumber; ++n) {
            c_[n][0] = 1;
            for (int r = 1; r <= kMaxRowSize; ++r)
                c_[n][r] = n == 0 ? 0 : c_[n - 1][r - 1] + c_[n - 1][r];
        }
    }
    std::uint64_t operator()(int n, int r) const {
        if (n < 0 || r < 0 || r > kMaxRowSize)
            return 0;
        return c_[n][r];
    }

private:
    std::uint64_t c_[suite::kMaxNumber + 1][kMaxRowSize + 1];
};

const ChooseTable& choose() {
    static const ChooseTable table;
    return table;
}

using Rank = std::uint64_t;

// t-subsets by their rank in the combinatorial number system: the sorted
// subset c1 < ... < ct of 1..N has the rank C(c1-1, 1) + ... + C(ct-1, t),
// below C(N, t). Calls `use` with the rank of every t-subset of the sorted
// distinct `values`.
template <class Use>
void forEachSubset(const int* values, int count, int t, Use use) {
    int idx[kRowPositions];
    for (int i = 0; i < t; ++i)
        idx[i] = i;
    const ChooseTable& c = choose();
    for (;;) {
        Rank rank = 0;
        for (int i = 0; i < t; ++i)
            rank += c(values[idx[i]] - 1, i + 1);
        use(rank);
        int i = t - 1;
        while (i >= 0 && idx[i] == count - t + i)
            --i;
        if (i < 0)
            return;
        ++idx[i];
        for (int j = i + 1; j < t; ++j)
            idx[j] = idx[j - 1] + 1;
    }
}

// The shared indexes are written by the calling thread alone while the
// workers read them: a reader that misses a rank just written only lets a
// candidate through to the calling thread's own test, never the reverse.

class RankBitmap {
public:
    void reset(Rank size) {
        // Value-initialised: every word 0.
        words_ = std::make_unique<std::atomic<std::uint64_t>[]>(static_cast<std::size_t>(size / 64 + 1));
    }
    bool test(Rank r) const { return (words_[r >> 6].load(std::memory_order_relaxed) >> (r & 63)) & 1u; }
    void insert(Rank r) { words_[r >> 6].fetch_or(std::uint64_t{1} << (r & 63), std::memory_order_relaxed); }

private:
    std::unique_ptr<std::atomic<std::uint64_t>[]> words_;
};

inline std::size_t hashRank(Rank key) {
    key *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(key ^ (key >> 29));
}

// For rank spaces too large for a bitmap (rows of 7 to 10 with few errors
// over many numbers); it holds only what the stored rows bring. Growing
// makes a new table; the old ones stay until the next reset, as a worker
// may still be reading one.
class RankHashSet {
public:
    void reset(Rank) {
        tables_.clear();
        count_ = 0;
        current_.store(&publish(1024), std::memory_order_release);
    }
    bool test(Rank r) const {
        const Table* table = current_.load(std::memory_order_acquire);
        const Rank key = r + 1;
        for (std::size_t i = hashRank(key) & table->mask;; i = (i + 1) & table->mask) {
            const Rank slot = table->slots[i].load(std::memory_order_relaxed);
            if (slot == key)
                return true;
            if (slot == 0)
                return false;
        }
    }
    void insert(Rank r) {
        if ((count_ + 1) * 2 > tables_.back()->mask + 1)
            grow();
        if (place(*tables_.back(), r + 1))
            ++count_;
    }

private:
    struct Table {
        std::size_t mask = 0;
        std::unique_ptr<std::atomic<Rank>[]> slots;
    };
    static bool place(Table& table, Rank key) {
        for (std::size_t i = hashRank(key) & table.mask;; i = (i + 1) & table.mask) {
            const Rank slot = table.slots[i].load(std::memory_order_relaxed);
            if (slot == key)
                return false;
            if (slot == 0) {
                table.slots[i].store(key, std::memory_order_relaxed);
                return true;
            }
        }
    }
    Table& publish(std::size_t size) {
        auto table = std::make_unique<Table>();
        table->mask = size - 1;
        table->slots = std::make_unique<std::atomic<Rank>[]>(size);
        tables_.push_back(std::move(table));
        return *tables_.back();
    }
    void grow() {
        const Table& old = *tables_.back();
        Table& bigger = publish((old.mask + 1) * 2);
        for (std::size_t i = 0; i <= old.mask; ++i)
            if (const Rank key = old.slots[i].load(std::memory_order_relaxed); key != 0)
                place(bigger, key);
        current_.store(&bigger, std::memory_order_release);
    }
    std::vector<std::unique_ptr<Table>> tables_;
    std::atomic<const Table*> current_{nullptr};
    std::size_t count_ = 0;
};

// A bitmap up to 32 MiB; beyond it the hash set.
constexpr std::uint64_t kBitmapLimit = std::uint64_t{1} << 28;

// Consecutive candidates of a pass: p1..p(level-1) fixed, p_level from hi
// down to lo, everything after it.
struct Block {
    std::array<int, kMaxRowSize + 1> prefix{};  // p[1..level-1]
    int level = 1;
    int hi = 0, lo = 0;
    std::int64_t start = 0;  // the candidates of the pass before the block
    std::int64_t size = 0;
};

// Cuts a pass into blocks in the walk's order. A block takes consecutive
// values of one position while their subtrees together hold at most the
// limit; a subtree larger than the limit is cut at the next position.
class BlockCursor {
public:
    BlockCursor(int n, int k) : n_(n), k_(k) {
        x_[1] = n - k + 1;
        lo_[1] = 1;
    }

    bool next(std::int64_t limit, Block& out) {
        while (depth_ > 0) {
            const int d = depth_;
            if (x_[d] < lo_[d]) {
                --depth_;
                continue;
            }
            if (subtree(d, x_[d]) > limit && d < k_) {
                p_[d] = x_[d]--;
                depth_ = d + 1;
                x_[d + 1] = n_ - k_ + d + 1;
                lo_[d + 1] = p_[d] + 1;
                continue;
            }
            out.level = d;
            std::copy(p_.begin(), p_.begin() + d, out.prefix.begin());
            out.hi = x_[d];
            out.start = position_;
            std::int64_t size = 0;
            do
                size += subtree(d, x_[d]--);
            while (x_[d] >= lo_[d] && size + subtree(d, x_[d]) <= limit);
            out.lo = x_[d] + 1;
            out.size = size;
            position_ += size;
            return true;
        }
        return false;
    }

private:
    std::int64_t subtree(int d, int x) const { return static_cast<std::int64_t>(choose()(n_ - x, k_ - d)); }

    const int n_, k_;
    int depth_ = 1;
    std::int64_t position_ = 0;
    std::array<int, kMaxRowSize + 1> p_{}, x_{}, lo_{};
};

// Threads kept for the program's life and parked between generations:
// starting threads costs more than a small generation.
class ThreadPool {
public:
    static ThreadPool& shared() {
        static ThreadPool pool;
        return pool;
    }

    ~ThreadPool() {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_)
            t.join();
    }

    // Runs `job` on up to `count` threads at once; returns on how many.
    unsigned start(unsigned count, const std::function<void()>& job) {
        std::lock_guard lock(mutex_);
        // Threads parked or on their way there, less the jobs they owe.
        auto free = [this] { return idle_ + starting_ - static_cast<unsigned>(jobs_.size()); };
        while (free() < count) {
            try {
                threads_.emplace_back([this] { serve(); });
            } catch (const std::system_error&) {
                break;  // the threads there are share the work
            }
            ++starting_;
        }
        const unsigned taken = std::min(count, free());
        for (unsigned i = 0; i < taken; ++i)
            jobs_.push_back(job);
        wake_.notify_all();
        return taken;
    }

private:
    ThreadPool() = default;

    void serve() {
        std::unique_lock lock(mutex_);
        --starting_;
        for (;;) {
            ++idle_;
            wake_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
            --idle_;
            if (jobs_.empty())
                return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    unsigned idle_ = 0;      // parked, waiting for a job
    unsigned starting_ = 0;  // made, not yet parked
    bool quit_ = false;
};

// A candidate that no row a worker could see covers, and the candidates of
// the pass before it.
struct Survivor {
    std::int64_t ordinal = 0;
    Row row{};
};

enum class Step { Go, Stop, Full };
enum class Turn { Go, Stop, Cleared };

// One generation. A candidate is covered exactly when one of its t-subsets
// lies inside a stored row that is a plain set over 1..N, so the walk keeps
// those rows' t-subsets in an index. Rows with a number twice (or more
// numbers than N allows) stay on a side list checked by counting
// positions, as the designed rule counts them.
//
// With worker threads the pass is cut into blocks. A worker walks a block
// against the rows settled before it started and lists the candidates that
// none of them covers (the survivors). Rows are only added while a pass
// runs, so what those rows cover stays covered (a clear of the store calls
// back every block under way). The calling thread settles the blocks in
// order: each survivor is tested against the rows settled since, and
// stored when none covers it, so the rows are exactly those of one thread.
// A block with too many survivors to be worth listing, and stretches where
// rows come thick, are walked on the calling thread.
template <class Index>
class Engine {
public:
    Engine(WheelStore& store, const GenerationSettings& s, suite::WorkObserver& observer, const EngineOptions& options)
        : store_(store),
          observer_(observer),
          n_(s.n),
          k_(s.k),
          errors_(s.errors),
          passes_(s.passes),
          threads_(options.threads != 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency())),
          fixedBlock_(options.blockSize),
          lockstep_(options.lockstep),
          blockLimit_(options.blockSize > 0 ? options.blockSize : kFirstBlock),
          main_(*this, false) {}

    ~Engine() { stopWorkers(); }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    GenerationResult run() {
        GenerationResult result;
        for (int pass = 1; pass <= passes_; ++pass) {
            result.pass = pass;
            t_ = passThreshold(k_, errors_, passes_, pass);
            nextReport_ = kProgressStep;
            observer_.stageStarted(pass);
            std::int64_t counter = 0;
            Step step = Step::Go;
            if (t_ <= 0) {
                // Every candidate is covered: the pass only counts them.
                counter = static_cast<std::int64_t>(choose()(n_, k_));
                if (counter >= nextReport_ && handover(counter) == Turn::Stop)
                    step = Step::Stop;
            } else {
                rebuildIndex();
                main_.beginPass(t_);
                if (threads_ > 1 && workers_ == 0)
                    startWorkers();
                step = workers_ == 0 ? walkAlone(counter) : walkShared(counter);
            }
            result.counter = counter;
            if (step != Step::Go) {
                result.end = step == Step::Stop ? GenerationEnd::Stopped : GenerationEnd::StoreFull;
                break;
            }
        }
        stopWorkers();
        result.blocks = blocks_;
        result.denseBlocks = denseBlocks_;
        return result;
    }

private:
    using Side = std::vector<std::int16_t>;

    static constexpr std::int64_t kFirstBlock = 4096;
    // Blocks grow while they take little time and leave few survivors, and
    // shrink when they take long or leave many: long enough to cost little
    // to hand out, short enough that few rows are settled while one is
    // tested (a row the worker cannot see leaves survivors behind it).
    static constexpr std::chrono::microseconds kShortBlock{250};
    static constexpr std::chrono::microseconds kLongBlock{2000};
    static constexpr std::size_t kFewSurvivors = 8;
    static constexpr std::size_t kManySurvivors = 64;
    static constexpr std::int64_t kMostSurvivors = 16384;
    // A stretch walked alone first spans this many blocks of the size that
    // found the rows thick.
    static constexpr std::int64_t kStretchBlocks = 4;
    // What handing a block to a worker and back costs about.
    static constexpr std::chrono::microseconds kHandOver{20};
    // How long a pass is walked alone before blocks are handed out.
    static constexpr std::chrono::milliseconds kAloneStart{20};
    static constexpr std::chrono::milliseconds kNoWait{0};
    static constexpr std::int64_t kLargestBlock = std::int64_t{1} << 40;
    // How often the calling thread hands over while it waits for a worker.
    static constexpr std::chrono::milliseconds kWaitTurn{2};

    // One walk over a pass or a block. The settling walk (on the calling
    // thread) stores its rows and hands over at progress steps; a probing
    // walk (a worker's) lists its survivors and ends when the engine calls
    // the workers off.
    class Walk {
    public:
        enum class Probe { Listed, TooMany, CalledOff };

        Walk(Engine& engine, bool probing) : e_(engine), probing_(probing) {}

        void beginPass(int t) {
            n_ = e_.n_;
            k_ = e_.k_;
            t_ = t;
            cov_[0] = false;
            sets_[0].clear();
            for (int d = 0; d <= k_; ++d) {
                for (auto& l : lists_[d])
                    l.clear();
                lists_[d][0].assign(1, 0);
            }
        }

        // A worker's test of a block against the rows it can see; at most
        // `most` survivors are listed.
        Probe probe(const Block& block, std::uint64_t epoch, std::size_t most) {
            epoch_ = epoch;
            most_ = most;
            survivors_.clear();
            tooMany_ = false;
            counter_ = block.start;
            if (enter(block))
                return Probe::Listed;
            if (walkLevel(block.level, block.hi, block.lo) == Step::Go)
                return Probe::Listed;
            return tooMany_ ? Probe::TooMany : Probe::CalledOff;
        }

        // Walks `block` storing rows.
        Step settle(const Block& block) {
            counter_ = block.start;
            if (enter(block)) {
                counter_ = block.start + block.size;
                return maybeReport(block.level - 1);
            }
            return walkLevel(block.level, block.hi, block.lo);
        }

        std::int64_t counter() const { return counter_; }
        std::vector<Survivor>& survivors() { return survivors_; }

    private:
        // Sets p1..p(level-1) of the block; true when they are covered.
        bool enter(const Block& block) {
            for (int d = 1; d < block.level; ++d) {
                p_[d] = block.prefix[static_cast<std::size_t>(d)];
                extend(d);
            }
            return cov_[block.level - 1];
        }

        bool anyHit(const std::vector<Rank>& ranks, Rank add) const {
            for (Rank r : ranks)
                if (e_.index_.test(r + add))
                    return true;
            return false;
        }

        // Prefix p1..pd with pd just set: its j-subsets and whether it
        // holds a covered t-subset.
        void extend(int d) {
            const int x = p_[d];
            const ChooseTable& c = choose();
            for (int j = std::min(d, t_ - 1); j >= 1; --j) {
                auto& out = lists_[d][j];
                out = lists_[d - 1][j];
                const Rank add = c(x - 1, j);
                for (Rank r : lists_[d - 1][j - 1])
                    out.push_back(r + add);
            }
            sets_[d] = sets_[d - 1];
            sets_[d].set(x);
            cov_[d] = prefixCovered(d);
        }

        bool prefixCovered(int d) const {
            return cov_[d - 1] || (d >= t_ && anyHit(lists_[d - 1][t_ - 1], choose()(p_[d] - 1, t_)));
        }

        Step maybeReport(int levels) {
            if (probing_)
                return e_.epoch_.load(std::memory_order_relaxed) == epoch_ ? Step::Go : Step::Stop;
            if (counter_ < e_.nextReport_)
                return Step::Go;
            switch (e_.handover(counter_)) {
                case Turn::Stop:
                    return Step::Stop;
                case Turn::Cleared:
                    // The walk goes on from the cleared store.
                    for (int d = 1; d <= levels; ++d)
                        cov_[d] = prefixCovered(d);
                    break;
                case Turn::Go:
                    break;
            }
            return Step::Go;
        }

        Step walkLevel(int d, int hi, int lo) {
            if (d == k_)
                return lastLevel(hi, lo);
            for (int x = hi; x >= lo; --x) {
                p_[d] = x;
                extend(d);
                if (cov_[d]) {
                    counter_ += static_cast<std::int64_t>(choose()(n_ - x, k_ - d));
                    if (const Step s = maybeReport(d); s != Step::Go)
                        return s;
                    continue;
                }
                if (const Step s = walkLevel(d + 1, n_ - k_ + d + 1, x + 1); s != Step::Go)
                    return s;
            }
            return Step::Go;
        }

        Step lastLevel(int hi, int lo) {
            const int top = k_ - 1;
            const auto& subsets = lists_[top][t_ - 1];
            const ChooseTable& c = choose();
            for (int x = hi; x >= lo; --x) {
                if (cov_[top]) {
                    counter_ += x - lo + 1;
                    return maybeReport(top);
                }
                p_[k_] = x;
                bool covered = anyHit(subsets, c(x - 1, t_));
                if (!covered && !e_.side_.empty()) {
                    suite::NumberSet candidate = sets_[top];
                    candidate.set(x);
                    covered = e_.sideCovers(candidate);
                }
                if (!covered) {
                    if (const Step s = uncovered(x); s != Step::Go)
                        return s;
                }
                ++counter_;
                if (const Step s = maybeReport(top); s != Step::Go)
                    return s;
            }
            return Step::Go;
        }

        Step uncovered(int last) {
            Row row{};
            for (int i = 1; i <= k_; ++i)
                row[static_cast<std::size_t>(i - 1)] = static_cast<std::int16_t>(i == k_ ? last : p_[i]);
            if (probing_) {
                if (survivors_.size() >= most_) {
                    tooMany_ = true;
                    return Step::Stop;
                }
                survivors_.push_back({counter_, row});
                return Step::Go;
            }
            if (!e_.settleRow(row))
                return Step::Full;
            // Every prefix of t or more numbers now lies inside this row.
            for (int d = t_; d < k_; ++d)
                cov_[d] = true;
            return Step::Go;
        }

        Engine& e_;
        const bool probing_;
        int n_ = 0, k_ = 0, t_ = 0;
        std::int64_t counter_ = 0;
        std::uint64_t epoch_ = 0;
        std::size_t most_ = 0;
        bool tooMany_ = false;
        int p_[kMaxRowSize + 1] = {};
        bool cov_[kMaxRowSize + 1] = {};
        suite::NumberSet sets_[kMaxRowSize + 1];
        // lists_[d][j]: ranks of the j-subsets of p1..pd, j below t.
        std::vector<Rank> lists_[kMaxRowSize + 1][kMaxRowSize];
        std::vector<Survivor> survivors_;
    };

    // A block in the window between the calling thread and the workers.
    struct Slot {
        enum class State { Pending, Running, Done };
        Block block;
        State state = State::Pending;
        // The rows settled when the worker started: the survivors are
        // tested against those settled since.
        int seen = 0;
        // No list: too many survivors, or the worker ran out of memory.
        bool walkHere = false;
        std::vector<Survivor> survivors;
        std::chrono::steady_clock::duration time{};  // the worker's
    };

    // --- on the calling thread -------------------------------------------------

    Turn handover(std::int64_t counter) {
        nextReport_ = (counter / kProgressStep + 1) * kProgressStep;
        observer_.progress(counter);
        if (observer_.stopRequested())
            return Turn::Stop;
        if (store_.version() == version_)
            return Turn::Go;
        // The store was cleared meanwhile: what the workers found no
        // longer holds, and the index is built anew while none reads it.
        pauseWorkers();
        rebuildIndex();
        resumeWorkers();
        return Turn::Cleared;
    }

    void rebuildIndex() {
        index_.reset(choose()(n_, t_));
        side_.clear();
        rowSets_.clear();
        for (const Row& row : store_.rows())
            addRow(row);
        version_ = store_.version();
        settled_.store(store_.size(), std::memory_order_release);
    }

    // Positions 1..k holding a number of 1..N are what a row can match.
    void addRow(const Row& row) {
        int values[kRowPositions];
        int count = 0;
        suite::NumberSet seen;
        bool repeats = false;
        for (int j = 0; j < k_; ++j) {
            const int v = row[static_cast<std::size_t>(j)];
            if (v < 1 || v > n_)
                continue;
            if (seen.test(v))
                repeats = true;
            seen.set(v);
            values[count++] = v;
        }
        rowSets_.push_back(seen);
        if (count < t_)
            return;  // too few numbers to reach the threshold
        if (repeats) {
            side_.emplace_back(values, values + count);
            return;
        }
        // At most ten numbers: an insertion sort.
        for (int i = 1; i < count; ++i)
            for (int j = i; j > 0 && values[j - 1] > values[j]; --j)
                std::swap(values[j - 1], values[j]);
        insertSubsets(values, count);
    }

    void insertSubsets(const int* values, int count) {
        forEachSubset(values, count, t_, [this](Rank r) { index_.insert(r); });
    }

    bool sideCovers(const suite::NumberSet& candidate) const {
        for (const Side& row : side_) {
            int count = 0;
            for (std::int16_t v : row)
                count += candidate.test(v) ? 1 : 0;
            if (count >= t_)
                return true;
        }
        return false;
    }

    // A generated row: k ascending numbers of 1..N.
    bool settleRow(const Row& row) {
        if (!store_.add(row))
            return false;
        int values[kRowPositions];
        suite::NumberSet set;
        for (int i = 0; i < k_; ++i) {
            values[i] = row[static_cast<std::size_t>(i)];
            set.set(values[i]);
        }
        insertSubsets(values, k_);
        rowSets_.push_back(set);
        // Published after its subsets: a worker that reads the count sees them.
        settled_.store(store_.size(), std::memory_order_release);
        return true;
    }

    // Whether a row settled from `seen` on covers a survivor; the rows
    // before it did not.
    bool coveredSince(const Row& row, int seen) const {
        suite::NumberSet candidate;
        for (int i = 0; i < k_; ++i)
            candidate.set(row[static_cast<std::size_t>(i)]);
        for (std::size_t r = static_cast<std::size_t>(seen); r < rowSets_.size(); ++r)
            if (suite::shared(candidate, rowSets_[r]) >= t_)
                return true;
        return false;
    }

    Step walkAlone(std::int64_t& counter) {
        Block whole;
        whole.hi = n_ - k_ + 1;
        whole.lo = 1;
        whole.size = static_cast<std::int64_t>(choose()(n_, k_));
        const Step step = main_.settle(whole);
        counter = main_.counter();
        return step;
    }

    Step walkShared(std::int64_t& counter) {
        BlockCursor cursor(n_, k_);
        bool more = true;  // the cursor has blocks left
        // At least a window of blocks in every pass.
        const std::int64_t largest = std::max<std::int64_t>(
            1, static_cast<std::int64_t>(choose()(n_, k_)) / static_cast<std::int64_t>(lookahead_));
        aloneUntil_ = 0;
        stretch_ = 0;
        // A pass that ends within its first moments is walked alone.
        const auto handOutFrom = std::chrono::steady_clock::now() + (fixedBlock_ > 0 ? kNoWait : kAloneStart);
        {
            std::lock_guard lock(mutex_);
            ++pass_;
            passThreshold_ = t_;
        }
        for (;;) {
            std::optional<Block> here;
            const bool alone = counter < aloneUntil_ || std::chrono::steady_clock::now() < handOutFrom;
            {
                std::lock_guard lock(mutex_);
                Block block;
                unsigned added = 0;
                while (!alone && more && window_.size() < lookahead_) {
                    more = cursor.next(std::min(blockLimit_, largest), block);
                    if (more) {
                        window_.emplace_back().block = block;
                        ++added;
                    }
                }
                for (unsigned i = std::min(added, idle_); i > 0; --i)
                    work_.notify_one();
                if (window_.empty()) {
                    // Walking alone, block by block.
                    const std::int64_t limit = counter < aloneUntil_ ? aloneUntil_ - counter : blockLimit_;
                    if (more && (more = cursor.next(limit, block)))
                        here = block;
                    else
                        return Step::Go;
                } else if (!lockstep_ && window_.front().state == Slot::State::Pending) {
                    // No worker has it yet: walking it here costs no more.
                    here = window_.front().block;
                    window_.pop_front();
                }
            }
            if (here) {
                const Step step = main_.settle(*here);
                counter = main_.counter();
                if (step != Step::Go)
                    return step;
                continue;
            }
            for (;;) {
                {
                    std::unique_lock lock(mutex_);
                    if (done_.wait_for(lock, kWaitTurn, [this] { return ready(); }))
                        break;
                }
                if (handover(counter) == Turn::Stop)
                    return Step::Stop;
            }
            for (;;) {
                Slot slot;
                {
                    std::lock_guard lock(mutex_);
                    if (window_.empty() || window_.front().state != Slot::State::Done)
                        break;
                    slot = std::move(window_.front());
                    window_.pop_front();
                }
                adaptBlocks(slot);
                const auto began = std::chrono::steady_clock::now();
                if (const Step step = settleBlock(slot, counter); step != Step::Go)
                    return step;
                judgeDensity(slot, std::chrono::steady_clock::now() - began, counter);
                if (counter >= nextReport_ && handover(counter) == Turn::Stop)
                    return Step::Stop;
            }
        }
    }

    // Where rows come thick, the calling thread spends about as long on a
    // worker's block as the worker did, testing again what the worker
    // could not see: walking alone is then as fast and spares the hand-
    // overs. After such a block the calling thread walks a stretch alone,
    // twice as long each time the next block it hands out is as thick.
    void judgeDensity(const Slot& slot, std::chrono::steady_clock::duration settling, std::int64_t counter) {
        if (lockstep_)
            return;
        if (counter < aloneUntil_)
            return;  // handed out before the stretch began
        if (slot.walkHere || 2 * settling + kHandOver > slot.time) {
            stretch_ = stretch_ == 0 ? kStretchBlocks * slot.block.size : std::min(2 * stretch_, kLargestBlock);
            aloneUntil_ = counter + stretch_;
        } else {
            stretch_ = 0;
        }
    }

    // Whether the calling thread has blocks to settle.
    bool ready() const {
        if (window_.empty())
            return true;
        if (!lockstep_)
            return window_.front().state == Slot::State::Done;
        return std::all_of(window_.begin(), window_.end(), [](const Slot& s) { return s.state == Slot::State::Done; });
    }

    Step settleBlock(const Slot& slot, std::int64_t& counter) {
        ++blocks_;
        if (slot.walkHere) {
            ++denseBlocks_;
            const Step step = main_.settle(slot.block);
            counter = main_.counter();
            return step;
        }
        for (const Survivor& s : slot.survivors) {
            if (coveredSince(s.row, slot.seen))
                continue;
            if (!settleRow(s.row)) {
                counter = s.ordinal;
                return Step::Full;
            }
        }
        counter = slot.block.start + slot.block.size;
        return Step::Go;
    }

    void adaptBlocks(const Slot& slot) {
        if (fixedBlock_ > 0)
            return;
        // Measured on the block itself: the blocks handed out meanwhile
        // have not been measured yet.
        const std::int64_t size = slot.block.size;
        const std::size_t survivors = slot.walkHere ? SIZE_MAX : slot.survivors.size();
        if (survivors > kManySurvivors || slot.time > kLongBlock)
            blockLimit_ = std::min(blockLimit_, std::max<std::int64_t>(1, size / 2));
        else if (survivors <= kFewSurvivors && slot.time < kShortBlock)
            blockLimit_ = std::max(blockLimit_, std::min(kLargestBlock, size * 2));
    }

    void startWorkers() {
        lookahead_ = 4 * static_cast<std::size_t>(threads_);
        // Under the lock, so that no worker leaves before it is counted.
        std::lock_guard lock(mutex_);
        workers_ = ThreadPool::shared().start(threads_, [this] {
            work();
            std::lock_guard left(mutex_);
            --workers_;
            done_.notify_one();
        });
    }

    // Calls off the workers and waits until every one has left.
    void stopWorkers() {
        std::unique_lock lock(mutex_);
        quit_ = true;
        epoch_.fetch_add(1, std::memory_order_relaxed);
        work_.notify_all();
        done_.wait(lock, [this] { return workers_ == 0; });
    }

    // Calls off every probe, puts the blocks of the window back to be
    // tested again, and waits until no worker reads the index.
    void pauseWorkers() {
        std::unique_lock lock(mutex_);
        paused_ = true;
        epoch_.fetch_add(1, std::memory_order_relaxed);
        for (Slot& slot : window_) {
            slot.state = Slot::State::Pending;
            slot.walkHere = false;
            slot.survivors.clear();
        }
        done_.wait(lock, [this] { return busy_ == 0; });
    }

    void resumeWorkers() {
        {
            std::lock_guard lock(mutex_);
            paused_ = false;
        }
        work_.notify_all();
    }

    // --- on a worker -----------------------------------------------------------

    Slot* firstPending() {
        for (Slot& slot : window_)
            if (slot.state == Slot::State::Pending)
                return &slot;
        return nullptr;
    }

    void work() {
        std::optional<Walk> walk;
        int pass = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            Slot* slot = nullptr;
            ++idle_;
            work_.wait(lock, [&] { return quit_ || (!paused_ && (slot = firstPending()) != nullptr); });
            --idle_;
            if (quit_)
                return;
            slot->state = Slot::State::Running;
            ++busy_;
            const std::uint64_t epoch = epoch_.load(std::memory_order_relaxed);
            const Block block = slot->block;
            const int passNow = pass_;
            const int t = passThreshold_;
            lock.unlock();

            // Past this many survivors the calling thread walks the block
            // faster than it would test them one by one; the list is held
            // to a size that the window of blocks can keep.
            const auto most = static_cast<std::size_t>(std::min<std::int64_t>(block.size / 16 + 64, kMostSurvivors));
            const int seen = settled_.load(std::memory_order_acquire);
            auto outcome = Walk::Probe::TooMany;
            const auto began = std::chrono::steady_clock::now();
            try {
                if (!walk)
                    walk.emplace(*this, true);
                if (pass != passNow) {
                    walk->beginPass(t);
                    pass = passNow;
                }
                outcome = walk->probe(block, epoch, most);
            } catch (const std::bad_alloc&) {
                walk.reset();
                pass = 0;
            }
            const auto time = std::chrono::steady_clock::now() - began;

            lock.lock();
            --busy_;
            if (epoch == epoch_.load(std::memory_order_relaxed) && outcome != Walk::Probe::CalledOff) {
                slot->state = Slot::State::Done;
                slot->seen = seen;
                slot->walkHere = outcome == Walk::Probe::TooMany;
                if (!slot->walkHere)
                    slot->survivors = std::move(walk->survivors());
                slot->time = time;
            }
            // The calling thread waits for the window's first block, or
            // for the workers to go idle.
            if (paused_ || ready())
                done_.notify_one();
        }
    }

    WheelStore& store_;
    suite::WorkObserver& observer_;
    const int n_, k_, errors_, passes_;
    const unsigned threads_;
    const std::int64_t fixedBlock_;
    const bool lockstep_;
    std::int64_t blockLimit_;
    // The calling thread walks alone up to this counter, and the stretch
    // that took it there.
    std::int64_t aloneUntil_ = 0;
    std::int64_t stretch_ = 0;
    int t_ = 0;
    std::int64_t nextReport_ = kProgressStep;
    std::uint64_t version_ = 0;
    // Read by the workers while the calling thread adds to it; rebuilt only
    // while no worker reads it.
    Index index_;
    std::vector<Side> side_;
    // The numbers of every stored row, for testing survivors.
    std::vector<suite::NumberSet> rowSets_;
    // Rows stored and indexed; a worker reads it before it starts a block.
    std::atomic<int> settled_{0};
    Walk main_;
    std::int64_t blocks_ = 0;
    std::int64_t denseBlocks_ = 0;

    // Shared with the workers, under the mutex.
    std::mutex mutex_;
    std::condition_variable work_;  // a block is pending, or the workers are to quit
    std::condition_variable done_;  // a block is done, or a worker went idle
    std::deque<Slot> window_;
    std::size_t lookahead_ = 0;
    unsigned busy_ = 0;
    unsigned idle_ = 0;
    bool paused_ = false;
    bool quit_ = false;
    int pass_ = 0;
    int passThreshold_ = 0;
    // Raised to call off every probe under way (a stop, a clear, the end).
    std::atomic<std::uint64_t> epoch_{0};
    unsigned workers_ = 0;  // pool threads running work()
};

}  // namespace

GenerationResult generate(WheelStore& store, const GenerationSettings& settings, suite::WorkObserver& observer,
                          const EngineOptions& options) {
    IndexKind index = options.index;
    if (index == IndexKind::Automatic) {
        const int widest = settings.k - settings.errors;
        index = choose()(settings.n, widest) <= kBitmapLimit ? IndexKind::Bitmap : IndexKind::HashSet;
    }
    if (index == IndexKind::Bitmap)
        return Engine<RankBitmap>(store, settings, observer, options).run();
    return Engine<RankHashSet>(store, settings, observer, options).run();
}

}  // namespace errorwheel
