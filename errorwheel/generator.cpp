#include "errorwheel/generator.h"

#include <algorithm>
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

std::optional<Refusal> checkInput(std::optional<std::int16_t> n, int k) {
    if (!n || *n < 1 || *n > suite::kMaxNumber)
        return Refusal::BadNumber;
    if (*n <= k)
        return Refusal::BadRowSize;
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

// t-subsets by their rank in the combinatorial number system: the sorted
// subset c1 < ... < ct of 1..N has the rank C(c1-1, 1) + ... + C(ct-1, t),
// below C(N, t).
class RankBitmap {
public:
    void reset(std::uint64_t size) { words_.assign(static_cast<std::size_t>((size + 63) / 64), 0); }
    bool test(std::uint64_t r) const { return (words_[r >> 6] >> (r & 63)) & 1u; }
    void insert(std::uint64_t r) { words_[r >> 6] |= std::uint64_t{1} << (r & 63); }

private:
    std::vector<std::uint64_t> words_;
};

// For rank spaces too large for a bitmap (rows of 7 to 10 with few errors
// over many numbers); it holds only what the stored rows bring.
class RankHashSet {
public:
    void reset(std::uint64_t) {
        slots_.assign(1024, 0);
        count_ = 0;
    }
    bool test(std::uint64_t r) const {
        const std::uint64_t key = r + 1;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash(key) & mask;; i = (i + 1) & mask) {
            if (slots_[i] == key)
                return true;
            if (slots_[i] == 0)
                return false;
        }
    }
    void insert(std::uint64_t r) {
        if ((count_ + 1) * 2 > slots_.size())
            grow();
        if (place(slots_, r + 1))
            ++count_;
    }

private:
    static std::size_t hash(std::uint64_t key) {
        key *= 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(key ^ (key >> 29));
    }
    static bool place(std::vector<std::uint64_t>& slots, std::uint64_t key) {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = hash(key) & mask;; i = (i + 1) & mask) {
            if (slots[i] == key)
                return false;
            if (slots[i] == 0) {
                slots[i] = key;
                return true;
            }
        }
    }
    void grow() {
        std::vector<std::uint64_t> bigger(slots_.size() * 2, 0);
        for (std::uint64_t key : slots_)
            if (key != 0)
                place(bigger, key);
        slots_.swap(bigger);
    }
    std::vector<std::uint64_t> slots_;
    std::size_t count_ = 0;
};

// A bitmap up to 32 MiB; beyond it the hash set.
constexpr std::uint64_t kBitmapLimit = std::uint64_t{1} << 28;

enum class Step { Go, Stop, Full };

// One generation. A candidate is covered exactly when one of its t-subsets
// lies inside a stored row that is a plain set over 1..N, so the walk keeps
// those rows' t-subsets in an index. The walk builds the candidates one
// position at a time and keeps, per prefix p1..pd, the ranks of its
// j-subsets (j < t); a prefix that already holds a covered t-subset covers
// its whole subtree, which is then counted and passed over. Rows with a
// number twice (or more numbers than N allows) stay on a side list checked
// by counting positions, as the designed rule counts them.
template <class Index>
class Walk {
public:
    Walk(WheelStore& store, const GenerationSettings& s, suite::WorkObserver& observer)
        : store_(store), observer_(observer), n_(s.n), k_(s.k), errors_(s.errors), passes_(s.passes) {}

    GenerationResult run() {
        GenerationResult result;
        for (int pass = 1; pass <= passes_; ++pass) {
            result.pass = pass;
            const Step step = runPass(passThreshold(k_, errors_, passes_, pass), pass);
            result.counter = counter_;
            if (step == Step::Stop) {
                result.end = GenerationEnd::Stopped;
                return result;
            }
            if (step == Step::Full) {
                result.end = GenerationEnd::StoreFull;
                return result;
            }
        }
        result.end = GenerationEnd::Finished;
        return result;
    }

private:
    using Side = std::vector<std::int16_t>;

    Step runPass(int threshold, int pass) {
        t_ = threshold;
        counter_ = 0;
        nextReport_ = kProgressStep;
        observer_.stageStarted(pass);
        if (t_ <= 0) {
            // Every candidate is covered: the pass only counts them.
            counter_ = static_cast<std::int64_t>(choose()(n_, k_));
            return maybeReport(0);
        }
        rebuildIndex();
        cov_[0] = false;
        sets_[0].clear();
        for (int d = 0; d <= k_; ++d) {
            for (auto& l : lists_[d])
                l.clear();
            lists_[d][0].assign(1, 0);
        }
        p_[0] = 0;
        return walkLevel(1);
    }

    void rebuildIndex() {
        index_.reset(choose()(n_, t_));
        side_.clear();
        for (const Row& row : store_.rows())
            addRow(row);
        version_ = store_.version();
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

    // Every t-subset of sorted distinct numbers into the index.
    void insertSubsets(const int* values, int count) {
        int idx[kRowPositions];
        for (int i = 0; i < t_; ++i)
            idx[i] = i;
        const ChooseTable& c = choose();
        for (;;) {
            std::uint64_t rank = 0;
            for (int i = 0; i < t_; ++i)
                rank += c(values[idx[i]] - 1, i + 1);
            index_.insert(rank);
            int i = t_ - 1;
            while (i >= 0 && idx[i] == count - t_ + i)
                --i;
            if (i < 0)
                return;
            ++idx[i];
            for (int j = i + 1; j < t_; ++j)
                idx[j] = idx[j - 1] + 1;
        }
    }

    bool anyHit(const std::vector<std::uint64_t>& ranks, std::uint64_t add) const {
        for (std::uint64_t r : ranks)
            if (index_.test(r + add))
                return true;
        return false;
    }

    // Prefix p1..pd with pd just set: its j-subsets and whether it holds a
    // covered t-subset.
    void extend(int d) {
        const int x = p_[d];
        const ChooseTable& c = choose();
        for (int j = std::min(d, t_ - 1); j >= 1; --j) {
            auto& out = lists_[d][j];
            out = lists_[d - 1][j];
            const std::uint64_t add = c(x - 1, j);
            for (std::uint64_t r : lists_[d - 1][j - 1])
                out.push_back(r + add);
        }
        sets_[d] = sets_[d - 1];
        sets_[d].set(x);
        cov_[d] = prefixCovered(d);
    }

    bool prefixCovered(int d) const {
        return cov_[d - 1] || (d >= t_ && anyHit(lists_[d - 1][t_ - 1], choose()(p_[d] - 1, t_)));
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

    Step maybeReport(int levels) {
        if (counter_ < nextReport_)
            return Step::Go;
        nextReport_ = (counter_ / kProgressStep + 1) * kProgressStep;
        observer_.progress(counter_);
        if (observer_.stopRequested())
            return Step::Stop;
        if (store_.version() != version_) {
            // The store was cleared meanwhile: the walk goes on from it.
            rebuildIndex();
            for (int d = 1; d <= levels; ++d)
                cov_[d] = prefixCovered(d);
        }
        return Step::Go;
    }

    Step walkLevel(int d) {
        const int lo = p_[d - 1] + 1;
        const int hi = n_ - k_ + d;
        if (d == k_)
            return lastLevel(lo, hi);
        for (int x = hi; x >= lo; --x) {
            p_[d] = x;
            extend(d);
            if (cov_[d]) {
                counter_ += static_cast<std::int64_t>(choose()(n_ - x, k_ - d));
                if (const Step s = maybeReport(d); s != Step::Go)
                    return s;
                continue;
            }
            if (const Step s = walkLevel(d + 1); s != Step::Go)
                return s;
        }
        return Step::Go;
    }

    Step lastLevel(int lo, int hi) {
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
            if (!covered && !side_.empty()) {
                suite::NumberSet candidate = sets_[top];
                candidate.set(x);
                covered = sideCovers(candidate);
            }
            if (!covered) {
                if (!store(x))
                    return Step::Full;
            }
            ++counter_;
            if (const Step s = maybeReport(top); s != Step::Go)
                return s;
        }
        return Step::Go;
    }

    bool store(int last) {
        Row row{};
        int values[kRowPositions];
        for (int i = 1; i <= k_; ++i) {
            const int v = i == k_ ? last : p_[i];
            row[static_cast<std::size_t>(i - 1)] = static_cast<std::int16_t>(v);
            values[i - 1] = v;
        }
        if (!store_.add(row))
            return false;
        insertSubsets(values, k_);
        // Every prefix of t or more numbers now lies inside this row.
        for (int d = t_; d < k_; ++d)
            cov_[d] = true;
        return true;
    }

    WheelStore& store_;
    suite::WorkObserver& observer_;
    const int n_, k_, errors_, passes_;
    int t_ = 0;
    std::int64_t counter_ = 0;
    std::int64_t nextReport_ = kProgressStep;
    std::uint64_t version_ = 0;
    Index index_;
    std::vector<Side> side_;
    int p_[kMaxRowSize + 1] = {};
    bool cov_[kMaxRowSize + 1] = {};
    suite::NumberSet sets_[kMaxRowSize + 1];
    // lists_[d][j]: ranks of the j-subsets of p1..pd, j below t.
    std::vector<std::uint64_t> lists_[kMaxRowSize + 1][kMaxRowSize];
};

}  // namespace

GenerationResult generate(WheelStore& store, const GenerationSettings& settings, suite::WorkObserver& observer,
                          IndexKind index) {
    if (index == IndexKind::Automatic) {
        const int widest = settings.k - settings.errors;
        index = choose()(settings.n, widest) <= kBitmapLimit ? IndexKind::Bitmap : IndexKind::HashSet;
    }
    if (index == IndexKind::Bitmap)
        return Walk<RankBitmap>(store, settings, observer).run();
    return Walk<RankHashSet>(store, settings, observer).run();
}

}  // namespace errorwheel
