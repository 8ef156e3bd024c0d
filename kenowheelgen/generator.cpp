/*
 * Runs one generation. For each ticket slot it draws up to kCandidatesPerSlot candidate rows from
 * the marked numbers and keeps the first one that meets the group minima and the identity limit.
 * drawRow builds a row number by number under each group's maximum and the occurrence cap. accepts
 * checks the minima and the overlap with rows already kept. run records each accepted row, its
 * number counts and its index entry, which later draws and checks read. The observer can stop the
 * run at any poll.
 */
#include "kenowheelgen/generator.h"

#include <algorithm>
#include <cmath>

namespace kenowheelgen {

using suite::NumberSet;

double occurrenceCap(double tickets, int rowSize, int markedCount) {
    // Example: 20 tickets, row size 5 and 30 marked numbers give floor(100 / 30) = 3.
    return std::floor(tickets * rowSize / markedCount);
}

SpreadRun::SpreadRun(const MarkingState& marking, const RunSettings& settings, suite::UniformSource& rng)
    : m_(marking), s_(settings), rng_(rng), marked_(marking.markedSet()) {
    // Filled once, so that a draw visits only the groups its number belongs to.
    for (int n = 1; n <= kMaxNumber; ++n) {
        for (int g = 1; g <= kGroups; ++g)
            if (m_.member[g][n] == 1)
                groupsOf_[n].push_back(g);
    }
    for (int g = 1; g <= kGroups; ++g)
        if (m_.groupMin[g] > 0)
            minimumGroups_.push_back(g);
    // The index is built only when worthwhile says so; otherwise accepts scans the kept wheel.
    if (suite::IdentityIndex::worthwhile(s_.rowSize, s_.identityLimit))
        index_.emplace(s_.identityLimit);
}

SpreadRun::Draw SpreadRun::drawRow(suite::WorkObserver& observer, NumberSet& row,
                                   std::array<int, kGroups + 1>& inGroup) {
    // Numbers that reached the cap are out for the whole candidate row; a
    // drawn number joins them.
    NumberSet blocked;
    // occurrences_ changes only on acceptance, so this set stays fixed during one draw apart from
    // the numbers drawn into the row.
    for (int n = 1; n <= kMaxNumber; ++n)
        if (static_cast<double>(occurrences_[n]) >= s_.cap)
            blocked.set(n);
    int draws = 0;
    int held = 0;
    while (held < s_.rowSize) {
        if (observer.stopRequested())
            return Draw::Stopped;
        // The limit counts every draw of one row, including unmarked, blocked and refused ones, so
        // a marking that cannot fill a row ends the whole run with DrawLimit.
        if (++draws > kDrawLimit)
            return Draw::Limit;
        const int n = suite::drawNumber(rng_.next(), kMaxNumber);
        if (!marked_.test(n) || blocked.test(n))
            continue;
        // A number may sit in more than one group (a loaded wheel, then a
        // click): a group that refuses it takes back the counts of the
        // groups before it, so no count is left behind.
        bool refused = false;
        const std::vector<int>& groups = groupsOf_[n];
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const int g = groups[i];
            if (inGroup[g] + 1 > m_.groupMax[g]) {
                for (std::size_t e = 0; e < i; ++e)
                    --inGroup[groups[e]];
                refused = true;
                break;
            }
            ++inGroup[g];
        }
        if (refused)
            continue;
        // Blocking the drawn number keeps it from appearing twice in the row.
        blocked.set(n);
        row.set(n);
        ++held;
    }
    return Draw::Complete;
}

bool SpreadRun::accepts(NumberSet row, const std::array<int, kGroups + 1>& inGroup) const {
    for (const int g : minimumGroups_)
        if (inGroup[g] < m_.groupMin[g])
            return false;
    if (index_)
        return !index_->exceeded(row);
    return !suite::rowIdentityExceeded(wheel_, row, s_.identityLimit);
}

RunEnd SpreadRun::run(suite::WorkObserver& observer) {
    for (std::int32_t slot = 1; slot <= s_.slotCount; ++slot) {
        for (int candidate = 1;; ++candidate) {
            if (observer.stopRequested())
                return RunEnd::Stopped;
            if (candidate > kCandidatesPerSlot)
                break;  // the slot stays empty
            observer.progress(slot);
            NumberSet row;
            // The group counts start at zero for each candidate, so a rejected candidate leaves
            // none behind.
            std::array<int, kGroups + 1> inGroup{};
            const Draw d = drawRow(observer, row, inGroup);
            if (d == Draw::Stopped)
                return RunEnd::Stopped;
            if (d == Draw::Limit)
                return RunEnd::DrawLimit;
            if (!accepts(row, inGroup))
                continue;
            // Counts rise only for accepted rows, so the cap in later draws reflects the kept
            // wheel alone.
            for (int n = 1; n <= kMaxNumber; ++n)
                if (row.test(n))
                    ++occurrences_[n];
            wheel_.push_back(row);
            if (index_)
                index_->add(row);
            observer.accepted(suite::candidateRowText(row));
            break;
        }
        if (observer.stopRequested())
            return RunEnd::Stopped;
    }
    return RunEnd::SlotsTried;
}

}  // namespace kenowheelgen
