#pragma once
// One generation run of the grouped generator: fills the wheel by
// constrained random search over the marked numbers.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/core/identity.h"
#include "common/core/numberset.h"
#include "common/core/random.h"
#include "common/core/wheelbuild.h"
#include "wheelgen/marking.h"

namespace wheelgen {

inline constexpr int kCandidatesPerSlot = 100;
inline constexpr int kDrawLimit = 1000;

using Counts = suite::OccurrenceCounts;

struct RunSettings {
    std::int32_t tickets = 0;  // T
    int rowSize = 0;           // k
    int identityLimit = 0;     // a; list mode only
    bool fileMode = false;     // no identity checks
};

enum class RunEnd { SlotsTried, Full, DrawLimit, Stopped };

// What a run needs of the window.
class RunHooks {
public:
    virtual ~RunHooks() = default;
    // Polled before every draw and at the end of a slot; the window lets its
    // event loop run here on a time slice. True when a stop was asked for.
    virtual bool stopRequested() = 0;
    // An accepted row, as its candidate row text.
    virtual void accepted(const std::string& rowText) = 0;
    // Slot s is finished with `rows` rows accepted so far.
    virtual void slotFinished(std::int64_t slot, std::int64_t rows) = 0;
};

class GroupRun {
public:
    GroupRun(const MarkingState& marking, const RunSettings& settings, suite::UniformSource& rng);

    RunEnd run(RunHooks& hooks);

    // How many accepted rows hold each number.
    const Counts& occurrences() const { return occurrences_; }
    std::int64_t rows() const { return rows_; }
    // The accepted rows (list mode only), in order of acceptance.
    const std::vector<suite::NumberSet>& wheel() const { return wheel_; }

private:
    enum class Draw { Complete, Stopped, Limit };
    Draw drawRow(RunHooks& hooks, suite::NumberSet& row, std::array<int, kGroups + 1>& inGroup);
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
