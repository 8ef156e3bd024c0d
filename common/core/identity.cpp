/*
 * Implements IdentityIndex as an open-addressing hash set of NumberSets. add inserts every
 * t_-subset of a row, exceeded looks up every t_-subset of a candidate, and forEachSubset
 * generates those subsets for both. The table doubles before it is half full, so a probe always
 * reaches a free slot.
 */
#include "common/core/identity.h"

namespace suite {
namespace {

std::uint64_t choose(int n, int k) {
    if (k < 0 || k > n)
        return 0;
    std::uint64_t c = 1;
    // Each step leaves C(n-k+i, i) in c, so the division is exact. C(6,3) goes 4, 10, 20.
    for (int i = 1; i <= k; ++i)
        c = c * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return c;
}

std::size_t hashOf(NumberSet s) {
    std::uint64_t h = s.lo * 0x9E3779B97F4A7C15ull ^ (s.hi + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

}  // namespace

// With k = 7 and limit 3 a row has C(7,4) = 35 subsets, which is still accepted. With k = 8 and
// limit 3 it has 70, which is refused.
bool IdentityIndex::worthwhile(int k, int limit) { return limit >= 0 && limit < k && choose(k, limit + 1) <= 35; }

template <class F>
void IdentityIndex::forEachSubset(NumberSet s, F&& f) const {
    int numbers[128];
    int n = 0;
    for (int x = 0; x < 128; ++x)
        if (s.test(x))
            numbers[n++] = x;
    if (t_ > n)
        return;
    int at[128];
    for (int i = 0; i < t_; ++i)
        at[i] = i;
    for (;;) {
        NumberSet sub;
        for (int i = 0; i < t_; ++i)
            sub.set(numbers[at[i]]);
        if (f(sub))
            return;
        // Finds the rightmost position that can still move, where position i can be at most n - t_
        // + i. For n = 4 and t_ = 2 the order is 01, 02, 03, 12, 13, 23.
        int i = t_ - 1;
        while (i >= 0 && at[i] == n - t_ + i)
            --i;
        if (i < 0)
            return;
        ++at[i];
        for (int j = i + 1; j < t_; ++j)
            at[j] = at[j - 1] + 1;
    }
}

bool IdentityIndex::contains(NumberSet key) const {
    if (slots_.empty())
        return false;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hashOf(key) & mask;; i = (i + 1) & mask) {
        if (slots_[i] == key)
            return true;
        // Keys are never removed, so a free slot ends the probe.
        if (slots_[i].empty())
            return false;
    }
}

void IdentityIndex::insert(NumberSet key) {
    if (2 * (used_ + 1) > slots_.size()) {
        std::vector<NumberSet> old = std::move(slots_);
        slots_.assign(old.empty() ? 1024 : old.size() * 2, NumberSet{});
        used_ = 0;
        for (const NumberSet& k : old)
            if (!k.empty())
                insert(k);
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hashOf(key) & mask;; i = (i + 1) & mask) {
        if (slots_[i] == key)
            return;
        if (slots_[i].empty()) {
            slots_[i] = key;
            ++used_;
            return;
        }
    }
}

void IdentityIndex::add(NumberSet row) {
    forEachSubset(row, [this](NumberSet sub) {
        insert(sub);
        return false;
    });
}

bool IdentityIndex::exceeded(NumberSet candidate) const {
    bool found = false;
    forEachSubset(candidate, [this, &found](NumberSet sub) { return found = contains(sub); });
    return found;
}

}  // namespace suite
