#include "wheelgen/generator.h"

#include <algorithm>

namespace wheelgen {

using suite::NumberSet;

GroupRun::GroupRun(const MarkingState& marking, const RunSettings& settings, suite::UniformSource& rng)
    : m_(marking), s_(settings), rng_(rng) {
    for (int g = 1; g <= kGroups; ++g)
        for (int n = 1; n <= kMaxNumber; ++n)
            if (m_.member[g][n] == 1)
                groupSets_[g].set(n);
    for (int g = 1; g <= kGroups; ++g) {
        if (g > 1 && m_.groupSize[g] == 0)
            break;
        testedGroups_.push_back(g);
        groupRules_.push_back({groupSets_[g], m_.groupIdentity[g]});
    }
    if (!s_.fileMode && suite::IdentityIndex::worthwhile(s_.rowSize, s_.identityLimit))
        index_.emplace(s_.identityLimit);
}

GroupRun::Draw GroupRun::drawRow(suite::WorkObserver& observer, NumberSet& row, std::array<int, kGroups + 1>& inGroup) {
    int draws = 0;
    int held = 0;
    while (held < s_.rowSize) {
        if (observer.stopRequested())
            return Draw::Stopped;
        if (++draws > kDrawLimit)
            return Draw::Limit;
        const int n = suite::drawNumber(rng_.next(), kMaxNumber);
        if (m_.marked[n] != 1 || row.test(n))
            continue;
        // A number may sit in more than one group (a loaded wheel, then a
        // click): a group that refuses it undoes the counts of the groups
        // before it.
        bool refused = false;
        for (int g = 1; g <= kGroups; ++g) {
            if (m_.member[g][n] != 1)
                continue;
            if (inGroup[g] + 1 > m_.groupMax[g]) {
                for (int e = 1; e < g; ++e)
                    if (m_.member[e][n] == 1)
                        --inGroup[e];
                refused = true;
                break;
            }
            ++inGroup[g];
        }
        if (refused)
            continue;
        row.set(n);
        ++held;
    }
    return Draw::Complete;
}

namespace {

// Whether the set holds more than `limit` consecutive numbers. A run starts
// at one, so a limit below one acts as one. Each step keeps the numbers
// whose successor is also in: after `limit` steps some are left exactly when
// a longer run exists.
bool hasRunLongerThan(NumberSet s, int limit) {
    for (int i = 0; i < std::max(limit, 1) && !s.empty(); ++i) {
        const NumberSet next{(s.lo >> 1) | (s.hi << 63), s.hi >> 1};
        s = s & next;
    }
    return !s.empty();
}

}  // namespace

bool GroupRun::passesLimits(NumberSet row, const std::array<int, kGroups + 1>& inGroup) const {
    for (int g = 1; g <= kGroups; ++g)
        if (inGroup[g] < m_.groupMin[g])
            return false;
    for (const int g : testedGroups_)
        if (hasRunLongerThan(row & groupSets_[g], m_.adjacency[g]))
            return false;
    if (s_.fileMode)
        return true;
    // A group whose limit is not below the candidate's own count in it can
    // never be exceeded: blank boxes put no limit, and the scan skips them.
    std::array<suite::GroupRule, kGroups> active;
    std::size_t count = 0;
    for (const suite::GroupRule& g : groupRules_)
        if (suite::shared(row, g.members) > g.limit)
            active[count++] = g;
    const std::span<const suite::GroupRule> groups(active.data(), count);
    if (index_)
        return !index_->exceeded(row) && (count == 0 || !suite::groupIdentityExceeded(wheel_, row, groups));
    if (count == 0)
        return !suite::rowIdentityExceeded(wheel_, row, s_.identityLimit);
    return !suite::identityExceeded(wheel_, row, s_.identityLimit, groups);
}

RunEnd GroupRun::run(suite::WorkObserver& observer) {
    const std::int64_t slots = 5 * static_cast<std::int64_t>(s_.tickets);
    for (std::int64_t slot = 1; slot <= slots; ++slot) {
        for (int candidate = 1; candidate <= kCandidatesPerSlot; ++candidate) {
            NumberSet row;
            std::array<int, kGroups + 1> inGroup{};
            const Draw d = drawRow(observer, row, inGroup);
            if (d == Draw::Limit)
                return RunEnd::DrawLimit;
            if (d == Draw::Stopped)
                break;
            if (!passesLimits(row, inGroup))
                continue;
            for (int n = 1; n <= kMaxNumber; ++n)
                if (row.test(n))
                    ++occurrences_[n];
            if (!s_.fileMode)
                wheel_.push_back(row);
            if (index_)
                index_->add(row);
            ++rows_;
            observer.accepted(suite::candidateRowText(row));
            break;
        }
        observer.progress(slot);
        if (rows_ == s_.tickets)
            return RunEnd::Full;
        if (observer.stopRequested())
            return RunEnd::Stopped;
    }
    return RunEnd::SlotsTried;
}

}  // namespace wheelgen
