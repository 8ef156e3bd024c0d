/*
 * Converts between sets of k numbers from 1..pool and their 1-based lexicographic record numbers.
 * The constructor fills a Pascal table of C(n, m) for m up to k and precomputes every term C(pool
 * - a, k - j), so rank and formulaRank only subtract table entries from C(pool, k). unrank walks
 * the same binomials forward to rebuild a set. The free setText writes any set as two-digit
 * numbers, and the member setText unranks first and then calls it.
 */
#include "kenosets/subsetrank.h"

#include <stdexcept>

namespace kenosets {

namespace {

// Pads 0..9 to two digits; a negative value gets its sign first and then its padded magnitude, so
// -3 becomes "-03".
void appendTwoDigits(std::string& out, int v) {
    if (v < 0) {
        out += '-';
        v = -v;
    }
    if (v < 10)
        out += '0';
    out += std::to_string(v);
}

}  // namespace

SubsetRanker::SubsetRanker(StoreShape shape) : shape_(shape) {
    if (shape.pool < 1 || shape.pool > kMaxPool || shape.k < 1 || shape.k > kMaxSetSize || shape.k > shape.pool)
        throw std::invalid_argument("set size or pool out of range");
    // Rows are n 0..pool and columns m 0..k; each row is summed from the row above, and entries
    // with m > n are never written, so they keep the 0 from assign.
    const auto cols = static_cast<std::size_t>(shape.k + 1);
    pascal_.assign(static_cast<std::size_t>(shape.pool + 1) * cols, 0);
    for (int n = 0; n <= shape.pool; ++n) {
        const auto row = static_cast<std::size_t>(n) * cols;
        pascal_[row] = 1;
        for (int m = 1; m <= shape.k && m <= n; ++m)
            pascal_[row + static_cast<std::size_t>(m)] = pascal_[row - cols + static_cast<std::size_t>(m - 1)] +
                                                         pascal_[row - cols + static_cast<std::size_t>(m)];
    }
    records_ = binomial(shape.pool, shape.k);
    // Laid out j-major with pool + 1 columns so that a indexes directly and column 0 stays unused;
    // for pool 80, k 5, term(0, 1) is C(79, 5).
    terms_.assign(static_cast<std::size_t>(shape.k) * static_cast<std::size_t>(shape.pool + 1), 0);
    for (int j = 0; j < shape.k; ++j)
        for (int a = 1; a <= shape.pool; ++a)
            terms_[static_cast<std::size_t>(j) * static_cast<std::size_t>(shape.pool + 1) +
                   static_cast<std::size_t>(a)] = binomial(shape.pool - a, shape.k - j);
}

std::int64_t SubsetRanker::binomial(int n, int m) const {
    // Out-of-range arguments give 0, which lets the unranking and the terms ask for C(n, m) with m
    // > n without a special case.
    if (m < 0 || m > shape_.k || n < 0 || m > n)
        return 0;
    if (n > shape_.pool)
        return 0;  // never asked: the formula's n stays below the pool
    return pascal_[static_cast<std::size_t>(n) * static_cast<std::size_t>(shape_.k + 1) + static_cast<std::size_t>(m)];
}

std::optional<std::int64_t> SubsetRanker::rank(std::span<const int> set) const {
    if (set.size() != static_cast<std::size_t>(shape_.k))
        return std::nullopt;
    int previous = 0;
    // Example, pool 80, k 5, set 1 2 3 4 5: C(80,5) minus C(79,5)+C(78,4)+C(77,3)+C(76,2)+C(75,1)
    // leaves 1; for 76 77 78 79 80 every term is 0, leaving C(80,5).
    std::int64_t r = records_;
    for (int j = 0; j < shape_.k; ++j) {
        const int a = set[static_cast<std::size_t>(j)];
        // Requiring each value above the one before rejects duplicates and unsorted input;
        // starting previous at 0 also rejects values below 1.
        if (a <= previous || a > shape_.pool)
            return std::nullopt;
        r -= term(j, a);
        previous = a;
    }
    return r;
}

std::optional<std::int64_t> SubsetRanker::formulaRank(std::span<const int> values) const {
    if (values.size() != static_cast<std::size_t>(shape_.k))
        return std::nullopt;
    std::int64_t r = records_;
    for (int j = 0; j < shape_.k; ++j) {
        const int a = values[static_cast<std::size_t>(j)];
        if (a < 1 || a > shape_.pool)
            return std::nullopt;
        r -= term(j, a);
    }
    // With repeats or unsorted values, the subtracted terms can sum past C(pool, k); all ones
    // already take C(79,5)+C(79,4)+... for pool 80, so a result below 1 is refused.
    if (r < 1)
        return std::nullopt;
    return r;
}

bool SubsetRanker::unrank(std::int64_t record, SetNumbers& out) const {
    if (record < 1 || record > records_)
        return false;
    // Sets before this one, walked off position by position: at each
    // position every smaller value stands for C(pool - v, k - j - 1) sets.
    std::int64_t before = record - 1;
    SetNumbers set{};
    // v only moves forward across positions, so the values come out strictly ascending.
    int v = 1;
    for (int j = 0; j < shape_.k; ++j) {
        for (;; ++v) {
            if (v > shape_.pool)
                return false;
            const std::int64_t sets = binomial(shape_.pool - v, shape_.k - j - 1);
            if (before < sets)
                break;
            before -= sets;
        }
        // Example, pool 80, k 5, record 2: before is 1 and stays below each count until position
        // 4, where C(75,0) = 1 is skipped, giving 1 2 3 4 6.
        set[static_cast<std::size_t>(j)] = v++;
    }
    // out is written only here, so every false return leaves it as it was.
    out = set;
    return true;
}

std::optional<std::string> SubsetRanker::setText(std::int64_t record) const {
    SetNumbers set{};
    if (!unrank(record, set))
        return std::nullopt;
    // Only the first k slots are passed, so the unused slots of the array are not printed.
    return kenosets::setText(std::span<const int>(set.data(), static_cast<std::size_t>(shape_.k)));
}

std::string setText(std::span<const int> set) {
    std::string out;
    out.reserve(set.size() * 3);
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (i)
            out += ' ';
        appendTwoDigits(out, set[i]);
    }
    return out;
}

}  // namespace kenosets
