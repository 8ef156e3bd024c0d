#pragma once
// One generation run of the grouped generator: fills the wheel by
// constrained random search over the marked numbers.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/core/bestofruns.h"
#include "common/core/identity.h"
#include "common/core/numberset.h"
#include "common/core/random.h"
#include "common/core/wheelbuild.h"
#include "common/core/work.h"
#include "wheelgen/marking.h"

namespace wheelgen {

inline constexpr int kCandidatesPerSlot = 100;
inline constexpr int kDrawLimit = 1000;

// Row size 1..45, identity limit up to 44; the ticket count taken whole.
inline constexpr suite::GeneratorRules kRules{.maxRowSize = 45, .maxIdentity = 44, .wholeTickets = true};

// The average use of a marked number ("Label4"): the whole part of
// k * T / marked.
inline std::int64_t averageUse(int rowSize, std::int32_t tickets, int markedCount) {
    return static_cast<std::int64_t>(rowSize) * tickets / markedCount;
}

using Counts = suite::OccurrenceCounts;

struct RunSettings {
    std::int32_t tickets = 0;  // T
    int rowSize = 0;           // k
    int identityLimit = 0;     // a; list mode only
    bool fileMode = false;     // no identity checks
};

enum class RunEnd { SlotsTried, Full, DrawLimit, Stopped };

class GroupRun {
public:
    GroupRun(const MarkingState& marking, const RunSettings& settings, suite::UniformSource& rng);

    // The observer is polled for a stop before every draw and after every
    // slot, gets each accepted row as its candidate row text, and the
    // number of each slot when it is finished as progress.
    RunEnd run(suite::WorkObserver& observer);

    // How many accepted rows hold each number.
    const Counts& occurrences() const { return occurrences_; }
    std::int64_t rows() const { return rows_; }
    // The accepted rows (list mode only), in order of acceptance.
    const std::vector<suite::NumberSet>& wheel() const { return wheel_; }

private:
    enum class Draw { Complete, Stopped, Limit };
    Draw drawRow(suite::WorkObserver& observer, suite::NumberSet& row, std::array<int, kGroups + 1>& inGroup);
    bool passesLimits(suite::NumberSet row, const std::array<int, kGroups + 1>& inGroup) const;

    const MarkingState& m_;
    RunSettings s_;
    suite::UniformSource& rng_;
    std::array<suite::NumberSet, kGroups + 1> groupSets_{};
    // Groups under the adjacency and group identity tests: group 1, then
    // the next ones up to the first empty group.
    std::vector<int> testedGroups_;
    std::vector<suite::GroupRule> groupRules_;
    Counts occurrences_{};
    std::vector<suite::NumberSet> wheel_;
    // The row check without a scan, where it pays.
    std::optional<suite::IdentityIndex> index_;
    std::int64_t rows_ = 0;
};

}  // namespace wheelgen
