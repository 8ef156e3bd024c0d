#pragma once
// The keno group generator: the checks of a generation click and one
// generation run, which fills T ticket slots by constrained random search
// over the marked numbers under the thirty group limits, the identity limit
// and an occurrence cap per number.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/core/identity.h"
#include "common/core/numberset.h"
#include "common/core/random.h"
#include "common/core/wheelbuild.h"
#include "kenowheelgen/marking.h"

namespace kenowheelgen {

inline constexpr int kCandidatesPerSlot = 100;
inline constexpr int kDrawLimit = 5000;

// The settings of a run as the boxes give them (numeric values).
struct RunInput {
    double tickets = 0;        // T, "Szelv. sz."
    double rowSize = 0;        // k, "Játéktipus"
    double identityLimit = 0;  // a, "Azonosság"
    int markedCount = 0;
};

struct RunCheck {
    // k and a as the run stores them: each once read and when it fits
    // 16 bits (a is read only after the checks before it have passed).
    std::optional<std::int16_t> rowSize;
    std::optional<std::int16_t> identityLimit;
    // The message of the first check that fails; empty when the run may
    // start.
    std::string refusal;
    // Ticket slots: T to the nearest whole number (none below one).
    std::int32_t slotCount = 0;
};

// The checks of every run, in their order.
RunCheck checkRun(const RunInput& input);

// The occurrence cap z: the whole part, rounded down, of T * k / marked.
double occurrenceCap(double tickets, int rowSize, int markedCount);

struct RunSettings {
    std::int32_t slotCount = 0;
    int rowSize = 0;
    int identityLimit = 0;
    double cap = 0;  // a number held by cap rows is not drawn again
};

enum class RunEnd { SlotsTried, DrawLimit, Stopped };

// What a run needs of the window.
class RunHooks {
public:
    virtual ~RunHooks() = default;
    // Polled before every candidate row, before every draw and after every
    // slot; the window lets its event loop run here on a time slice. True
    // when a stop was asked for.
    virtual bool stopRequested() = 0;
    // A candidate row for ticket slot s is about to be drawn.
    virtual void candidateStarted(std::int32_t slot) = 0;
    // An accepted row, as its candidate row text.
    virtual void accepted(const std::string& rowText) = 0;
};

class SpreadRun {
public:
    SpreadRun(const MarkingState& marking, const RunSettings& settings, suite::UniformSource& rng);

    RunEnd run(RunHooks& hooks);

    // How many accepted rows hold each number (a refused or interrupted row
    // never counts).
    const suite::OccurrenceCounts& occurrences() const { return occurrences_; }
    // The accepted rows, in order of acceptance.
    const std::vector<suite::NumberSet>& wheel() const { return wheel_; }

private:
    enum class Draw { Complete, Stopped, Limit };
    Draw drawRow(RunHooks& hooks, suite::NumberSet& row, std::array<int, kGroups + 1>& inGroup);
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
