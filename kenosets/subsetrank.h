#pragma once
// Record numbers of the count store: every set of k different numbers out
// of 1..pool has one, its rank in lexicographic order counted from 1
// (keno: 1 2 3 4 5 is record 1, 76 77 78 79 80 record C(80, 5)). The rank
// is C(pool, k) minus, for the j-th number a_j (j = 1..k), C(pool - a_j,
// k + 1 - j); it is worked out here in exact 64-bit integers from a table.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kenosets {

// A set has at most this many numbers (the unranking's ten slots).
inline constexpr int kMaxSetSize = 10;
// Numbers are written with two digits.
inline constexpr int kMaxPool = 99;

struct StoreShape {
    int pool = 80;  // numbers 1..pool
    int k = 5;      // numbers of a set
};

using SetNumbers = std::array<int, kMaxSetSize>;  // the first k slots are the set

class SubsetRanker {
public:
    // pool 1..kMaxPool, k 1..min(pool, kMaxSetSize); anything else throws
    // std::invalid_argument.
    explicit SubsetRanker(StoreShape shape);

    const StoreShape& shape() const { return shape_; }
    int k() const { return shape_.k; }
    int pool() const { return shape_.pool; }
    // C(pool, k): the record count of the store.
    std::int64_t records() const { return records_; }

    // C(n, m) for 0 <= m <= k: 0 when m > n (so also for n < 0).
    std::int64_t binomial(int n, int m) const;
    // The term of the j-th number (0-based) of value a, 1 <= a <= pool:
    // C(pool - a, k - j).
    std::int64_t term(int j, int a) const {
        return terms_[static_cast<std::size_t>(j) * static_cast<std::size_t>(shape_.pool + 1) +
                      static_cast<std::size_t>(a)];
    }

    // The record number of a set: k numbers of 1..pool, strictly
    // ascending. No value for anything else.
    std::optional<std::int64_t> rank(std::span<const int> set) const;
    // The rank formula on k values taken as given, in any order and with
    // repetitions, as long as each lies in 1..pool; no value when one does
    // not, or when the result is no record number (below 1).
    std::optional<std::int64_t> formulaRank(std::span<const int> values) const;
    // The set of a record number; false (out untouched) outside 1..records().
    bool unrank(std::int64_t record, SetNumbers& out) const;
    // The set text of a record number; no value outside 1..records().
    std::optional<std::string> setText(std::int64_t record) const;

private:
    StoreShape shape_;
    std::int64_t records_ = 0;
    std::vector<std::int64_t> pascal_;  // C(n, m), n 0..pool, m 0..k
    std::vector<std::int64_t> terms_;   // term(j, a)
};

// A set's numbers as two digits each, joined by one blank ("01 02 03 04 05").
std::string setText(std::span<const int> set);

}  // namespace kenosets
