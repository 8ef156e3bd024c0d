#include "kenowheelgen/generator.h"

#include <algorithm>
#include <cmath>

#include "common/core/listorder.h"
#include "common/core/numtext.h"

namespace kenowheelgen {

using suite::NumberSet;

RunCheck checkRun(const RunInput& in) {
    RunCheck c;
    c.rowSize = suite::toInt16(in.rowSize);
    const auto refuse = [&c](const char* text) {
        c.refusal = text;
        return c;
    };
    if (!c.rowSize || *c.rowSize < 1 || *c.rowSize > 10) return refuse("A játéktipus 1-10 közötti lehet !");
    const int k = *c.rowSize;
    if (in.markedCount == 0) return refuse("Nincs szám kiválasztva !");
    if (k > in.markedCount) return refuse("Játéktipus, kiválasztott számsor hiba !");
    // Only zero: a negative or fractional count passes.
    if (in.tickets == 0) return refuse("Nincs szelvényszám megadva !");
    c.identityLimit = suite::toInt16(in.identityLimit);
    if (!c.identityLimit || *c.identityLimit < 1 || *c.identityLimit > 9)
        return refuse("A kulcs sorai közötti maximális azonosság 1 <-> 9 !");
    if (k <= *c.identityLimit) return refuse("A játéktipus és az  azonosság különbsége minimum 1 !");
    // The wheel list holds no more rows, and the slot number would not fit
    // its 16 bits beyond 32767.
    if (in.tickets > suite::kListCapacity) return refuse("Maximum 32736 sor adható meg !");
    c.slotCount = std::max<std::int32_t>(suite::toInt32(in.tickets).value_or(0), 0);
    return c;
}

double occurrenceCap(double tickets, int rowSize, int markedCount) {
    return std::floor(tickets * rowSize / markedCount);
}

SpreadRun::SpreadRun(const MarkingState& marking, const RunSettings& settings, suite::UniformSource& rng)
    : m_(marking), s_(settings), rng_(rng) {
    for (int n = 1; n <= kMaxNumber; ++n) {
        if (m_.marked[n] == 1) marked_.set(n);
        for (int g = 1; g <= kGroups; ++g)
            if (m_.member[g][n] == 1) groupsOf_[n].push_back(g);
    }
    for (int g = 1; g <= kGroups; ++g)
        if (m_.groupMin[g] > 0) minimumGroups_.push_back(g);
    if (suite::IdentityIndex::worthwhile(s_.rowSize, s_.identityLimit)) index_.emplace(s_.identityLimit);
}

SpreadRun::Draw SpreadRun::drawRow(RunHooks& hooks, NumberSet& row, std::array<int, kGroups + 1>& inGroup) {
    // Numbers that reached the cap are out for the whole candidate row; a
    // drawn number joins them.
    NumberSet blocked;
    for (int n = 1; n <= kMaxNumber; ++n)
        if (static_cast<double>(occurrences_[n]) >= s_.cap) blocked.set(n);
    int draws = 0;
    int held = 0;
    while (held < s_.rowSize) {
        if (hooks.stopRequested()) return Draw::Stopped;
        if (++draws > kDrawLimit) return Draw::Limit;
        const int n = suite::drawNumber(rng_.next(), kMaxNumber);
        if (!marked_.test(n) || blocked.test(n)) continue;
        // A number may sit in more than one group (a loaded wheel, then a
        // click): a group that refuses it takes back the counts of the
        // groups before it, so no count is left behind.
        bool refused = false;
        const std::vector<int>& groups = groupsOf_[n];
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const int g = groups[i];
            if (inGroup[g] + 1 > m_.groupMax[g]) {
                for (std::size_t e = 0; e < i; ++e) --inGroup[groups[e]];
                refused = true;
                break;
            }
            ++inGroup[g];
        }
        if (refused) continue;
        blocked.set(n);
        row.set(n);
        ++held;
    }
    return Draw::Complete;
}

bool SpreadRun::accepts(NumberSet row, const std::array<int, kGroups + 1>& inGroup) const {
    for (const int g : minimumGroups_)
        if (inGroup[g] < m_.groupMin[g]) return false;
    if (index_) return !index_->exceeded(row);
    return !suite::rowIdentityExceeded(wheel_, row, s_.identityLimit);
}

RunEnd SpreadRun::run(RunHooks& hooks) {
    for (std::int32_t slot = 1; slot <= s_.slotCount; ++slot) {
        for (int candidate = 1;; ++candidate) {
            if (hooks.stopRequested()) return RunEnd::Stopped;
            if (candidate > kCandidatesPerSlot) break;  // the slot stays empty
            hooks.candidateStarted(slot);
            NumberSet row;
            std::array<int, kGroups + 1> inGroup{};
            const Draw d = drawRow(hooks, row, inGroup);
            if (d == Draw::Stopped) return RunEnd::Stopped;
            if (d == Draw::Limit) return RunEnd::DrawLimit;
            if (!accepts(row, inGroup)) continue;
            for (int n = 1; n <= kMaxNumber; ++n)
                if (row.test(n)) ++occurrences_[n];
            wheel_.push_back(row);
            if (index_) index_->add(row);
            hooks.accepted(suite::candidateRowText(row));
            break;
        }
        if (hooks.stopRequested()) return RunEnd::Stopped;
    }
    return RunEnd::SlotsTried;
}

}  // namespace kenowheelgen
