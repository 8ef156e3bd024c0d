#pragma once
// Coverage cycles: a cycle of k (1: single numbers, 2: pairs, 3: triples)
// runs from the draw after the previous cycle closed to the draw by which
// every k-combination of 1..N has come out together in some draw of it.
// The history is read once, front to back.
#include <cstdint>
#include <string>
#include <vector>

#include "common/core/work.h"
#include "drawstats/history.h"
#include "drawstats/members.h"

namespace drawstats {

// Cycle lengths with a place in the length table.
inline constexpr int kMaxCycleLength = 9999;

// The combinations the open cycle still misses, ascending; rows are made
// on demand, since a fresh keno triple cycle misses 82160 of them.
class UndrawnList {
public:
    UndrawnList() = default;
    UndrawnList(int k, int pool, std::vector<std::uint32_t> keys) : k_(k), pool_(pool), keys_(std::move(keys)) {}
    // The combinations, without the list's two heading rows.
    std::size_t count() const { return keys_.size(); }
    // Rows of the list: " Húzatlanok", an empty row, then one per combination.
    std::size_t rowCount() const { return keys_.size() + 2; }
    std::string row(std::size_t index) const;

private:
    int k_ = 1;
    int pool_ = 0;
    std::vector<std::uint32_t> keys_;  // the numbers packed base N + 1
};

struct CycleResult {
    std::vector<std::string> cycles;  // List1: cycle rows, the open cycle, the length table
    std::size_t cycleRows = 0;        // the rows of `cycles` before the table: closed cycles and the open one
    UndrawnList undrawn;              // List2
    long long undrawnCount() const { return static_cast<long long>(undrawn.count()); }
};

// Makes `cycles` fit a list of `capacity` rows: the length table is the
// result and stays whole, the oldest cycle rows give way, so the newest
// cycles and the open one stay in view. Gives how many cycle rows went.
std::size_t fitCycles(CycleResult& result, std::size_t capacity);

// Only combinations of numbers in 1..N in ascending order count: a field
// that reads 0, a number above N, a line out of order or a Luxor line of
// more than N numbers never sets a flag, so a cycle closes only when every
// real combination came out.
// The work stops early when the observer asks; the result is then partial.
CycleResult coverageCycles(const HistoryLines& lines, const RerunMember& member, int k, suite::WorkObserver& observer);

// The heading row of the length table of k.
std::string cycleTableHeader(int k);

}  // namespace drawstats
