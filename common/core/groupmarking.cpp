/*
 * Keeps the marks of numbers 1..90 and of their groups in the program's 16-bit flag arrays.
 * MarkedNumbers converts between those flags and a NumberSet, and markFromWheel applies a loaded
 * wheel. GroupMarking edits the flags in place through references and holds the button looks and
 * label texts itself. A group's size lives only in its label, so click parses and rewrites that
 * text.
 */
#include "common/core/groupmarking.h"

#include <cmath>

#include "common/core/numtext.h"

namespace suite {

void MarkedNumbers::setMarked(NumberSet numbers) {
    for (int n = 1; n <= kMaxNumber; ++n)
        marked[n] = numbers.test(n) ? 1 : 0;
    markedCount = static_cast<std::int16_t>(numbers.count());
}

NumberSet MarkedNumbers::markedSet() const {
    NumberSet s;
    for (int n = 1; n <= kMaxNumber; ++n)
        if (marked[n] == 1)
            s.set(n);
    return s;
}

LoadShown markFromWheel(MarkedNumbers& marks, std::int32_t& rowSize, const std::vector<std::string>& rows) {
    const WheelMarks loaded = marksOfWheel(rows);
    marks.setMarked(loaded.marked);
    // A wheel without a row size leaves the caller's row size as it was.
    if (loaded.rowSize)
        rowSize = *loaded.rowSize;
    LoadShown shown{std::nullopt, str(marks.markedCount), str(static_cast<int>(rows.size()))};
    if (!rows.empty())
        shown.rowSize = plain(rowSize);
    return shown;
}

void GroupMarking::clear() {
    count_ = 0;
    for (int n = 1; n <= kMaxNumber; ++n) {
        marked_[n] = 0;
        for (auto& group : member_)
            group[n] = 0;
    }
    looks_.fill({});
    for (std::string& s : sizes_)
        s.clear();
    countText_.clear();
}

void GroupMarking::addToSize(int g, int delta) {
    std::string& size = sizes_[g - 1];
    // The label is read as a number, rounded and written back, so "3" with +1 becomes "4".
    size = plain(std::llround(val(size)) + delta);
}

int GroupMarking::click(int n, int active) {
    if (n < 1 || n > kMaxNumber)
        return 0;
    int changed = 0;
    if (marked_[n] == 1) {
        looks_[n] = {};
        marked_[n] = 0;
        --count_;
        // Only the first group holding the number loses it and shrinks. If no group holds it,
        // click reports no change.
        for (int g = 1; g <= groups(); ++g) {
            if (member_[g][n] != 1)
                continue;
            member_[g][n] = 0;
            addToSize(g, -1);
            changed = g;
            break;
        }
    } else {
        looks_[n].marked = true;
        ++count_;
        if (active != 0) {
            looks_[n].group = active;
            // Raised, not set: a number that a wheel load unmarked while it
            // was still in this group gets 2, which counts as no membership.
            ++member_[active][n];
            addToSize(active, +1);
            changed = active;
        }
        marked_[n] = 1;
    }
    countText_ = str(count_);
    return changed;
}

}  // namespace suite
