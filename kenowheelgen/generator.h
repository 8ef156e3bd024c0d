#pragma once
// The keno group generator: one generation run, which fills T ticket slots by constrained random search
// over the marked numbers under the thirty group limits, the identity limit
// and an occurrence cap per number.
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
#include "kenowheelgen/marking.h"

namespace kenowheelgen {

inline constexpr int kCandidatesPerSlot = 100;
inline constexpr int kDrawLimit = 5000;

// Row size 1..10, identity limit 1..9; the ticket count taken as the box
// gives it, and the kept wheel wins a tie.
inline constexpr suite::GeneratorRules kRules{.maxRowSize = 10, .maxIdentity = 9, .keptWinsTies = true};

// The occurrence cap z: the whole part, rounded down, of T * k / marked.
double occurrenceCap(double tickets, int rowSize, int markedCount);

struct RunSettings {
    std::int32_t slotCount = 0;
    int rowSize = 0;
    int identityLimit = 0;
    double cap = 0;  // a number held by cap rows is not drawn again
};

enum class RunEnd { SlotsTried, DrawLimit, Stopped };

class SpreadRun {
public:
    SpreadRun(const MarkingState& marking, const RunSettings& settings, suite::UniformSource& rng);

    // The observer is polled for a stop before every candidate row, before
    // every draw and after every slot, gets the slot number as progress
    // before each candidate row is drawn, and each accepted row as its
    // candidate row text.
    RunEnd run(suite::WorkObserver& observer);

    // How many accepted rows hold each number (a refused or interrupted row
    // never counts).
    const suite::OccurrenceCounts& occurrences() const { return occurrences_; }
    // The accepted rows, in order of acceptance.
    const std::vector<suite::NumberSet>& wheel() const { return wheel_; }

private:
    enum class Draw { Complete, Stopped, Limit };
    Draw drawRow(suite::WorkObserver& observer, suite::NumberSet& row, std::array<int, kGroups + 1>& inGroup);
    bool accepts(suite::NumberSet row, const std::array<int, kGroups + 1>& inGroup) const;

    const MarkingState& m_;
    RunSettings s_;
    suite::UniformSource& rng_;
    suite::NumberSet marked_;
    // The groups that hold each number (flag exactly 1), in group order.
    std::array<std::vector<int>, kMaxNumber + 1> groupsOf_;
    std::vector<int> minimumGroups_;  // groups with a minimum above 0
    suite::OccurrenceCounts occurrences_{};
    std::vector<suite::NumberSet> wheel_;
    // The row check without a scan, where it pays.
    std::optional<suite::IdentityIndex> index_;
};

}  // namespace kenowheelgen
