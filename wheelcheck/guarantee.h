#pragma once
// The guarantee of a wheel: over every set of k numbers out of 1..s (s the
// wheel's number count), how many rows hold exactly h of the set's numbers,
// and the worst of these counts: the fewest rows at the highest level, ties
// broken by the fewest at the next level down, and so on.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/core/work.h"
#include "wheelcheck/checkwheel.h"

namespace wheelcheck {

inline constexpr int kMinHits = 2;
inline constexpr int kMaxHits = 15;

// Level h (0..kMaxHits): the rows that hold exactly h numbers of one set.
using HitHistogram = std::array<std::int64_t, kMaxHits + 1>;

struct CheckOptions {
    // Worker threads; 0: one per core. With 1 the walk runs on the calling
    // thread.
    unsigned threads = 0;
    // Skips every branch of the walk whose sets cannot be worse than the
    // worst met so far. Off only to measure the plain walk.
    bool prune = true;
};

struct GuaranteeResult {
    bool finished = false;      // false: stopped before the last set
    std::int64_t counter = 0;   // sets done, those of skipped branches included
    HitHistogram worst{};       // the worst set's counts (when finished)
    std::vector<int> worstSet;  // the first worst set in lexicographic order
};

// C(n, k) exactly, for 0 <= k <= n <= 90 and k <= 15 (it fits 64 bits);
// 0 outside that range.
std::int64_t subsetCount(int n, int k);

// Walks every k-set of 1..numberCount (k from kMinHits to kMaxHits, and not
// above the number count) and keeps the worst. Each row counts its numbers
// at positions 1..rowSize, each number once. The observer is asked for a
// stop before the walk starts and then every few milliseconds, and told the
// sets done (skipped branches count their sets). The result does not
// depend on the threads or the pruning.
GuaranteeResult checkGuarantee(const CheckWheel& wheel, int k, suite::WorkObserver& observer,
                               CheckOptions options = {});

// The result list: one line per level from rowSize down to 1, "  h    count".
std::vector<std::string> guaranteeLines(const HitHistogram& worst, int rowSize);

}  // namespace wheelcheck
