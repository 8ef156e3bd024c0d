#pragma once
// Identity checks of the wheel generators: is a candidate row too close to
// a row already in the wheel?
#include <span>

#include "common/core/numberset.h"

namespace suite {

// True when the candidate shares more than `limit` numbers with some row.
inline bool rowIdentityExceeded(std::span<const NumberSet> wheel, NumberSet candidate, int limit) {
    for (const NumberSet& row : wheel)
        if (shared(row, candidate) > limit) return true;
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
            if (shared(common, g.members) > g.limit) return true;
    }
    return false;
}

}  // namespace suite
