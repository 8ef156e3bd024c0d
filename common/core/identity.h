#pragma once
// Identity checks of the wheel generators: is a candidate row too close to
// a row already in the wheel?
#include <cstdint>
#include <span>
#include <vector>

#include "common/core/numberset.h"

namespace suite {

// True when the candidate shares more than `limit` numbers with some row.
inline bool rowIdentityExceeded(std::span<const NumberSet> wheel, NumberSet candidate, int limit) {
    for (const NumberSet& row : wheel)
        if (shared(row, candidate) > limit)
            return true;
    return false;
}

// One number group of the group identity check.
struct GroupRule {
    NumberSet members;
    int limit = 0;
};

// True when, within some group, the candidate shares more than the group's
// limit with some row.
inline bool groupIdentityExceeded(std::span<const NumberSet> wheel, NumberSet candidate,
                                  std::span<const GroupRule> groups) {
    for (const NumberSet& row : wheel) {
        const NumberSet common = row & candidate;
        for (const GroupRule& g : groups)
            if (shared(common, g.members) > g.limit)
                return true;
    }
    return false;
}

// The row check for wheels whose rows all hold k numbers, without a scan of
// the wheel: a candidate shares more than `limit` numbers with a row exactly
// when one of its (limit + 1)-subsets lies in that row, so the index keeps
// every (limit + 1)-subset of the rows added and a check is C(k, limit + 1)
// look-ups.
class IdentityIndex {
public:
    // Whether the index pays (few subsets per row, so its memory stays small).
    static bool worthwhile(int k, int limit);
    explicit IdentityIndex(int limit) : t_(limit + 1) {}
    void add(NumberSet row);
    bool exceeded(NumberSet candidate) const;

private:
    template <class F>
    void forEachSubset(NumberSet s, F&& f) const;
    bool contains(NumberSet key) const;
    void insert(NumberSet key);

    int t_;
    std::vector<NumberSet> slots_;  // open addressing; an empty set marks a free slot
    std::size_t used_ = 0;
};

// Both checks in one pass over the wheel (same answer as the row check
// followed by the group check).
inline bool identityExceeded(std::span<const NumberSet> wheel, NumberSet candidate, int limit,
                             std::span<const GroupRule> groups) {
    for (const NumberSet& row : wheel) {
        const NumberSet common = row & candidate;
        if (common.count() > limit)
            return true;
        for (const GroupRule& g : groups)
            if (shared(common, g.members) > g.limit)
                return true;
    }
    return false;
}

}  // namespace suite
