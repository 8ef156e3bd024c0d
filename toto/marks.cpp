/*
 * Keeps the grid's marked cells with per-match counts, the number of marked cells and of matches
 * with at least one mark, all updated together by each toggle.
 */
#include "toto/marks.h"

#include "common/core/numtext.h"

namespace toto {

bool TotoMarks::toggle(int m, int c) {
    if (!inside(m, c))
        return false;
    const auto k = static_cast<std::size_t>(cell(m, c));
    const auto mi = static_cast<std::size_t>(m);
    if (cellMarked_[k] == 1) {
        cellMarked_[k] = 0;
        --markedCellCount_;
        // A match leaves the marked count only when its last mark goes.
        if (--matchMarkCount_[mi] == 0)
            --markedMatchCount_;
        return false;
    }
    if (matchMarkCount_[mi] == 0)
        ++markedMatchCount_;
    ++matchMarkCount_[mi];
    ++markedCellCount_;
    cellMarked_[k] = 1;
    return true;
}

void TotoMarks::clear() {
    cellMarked_.fill(0);
    matchMarkCount_.fill(0);
    markedCellCount_ = 0;
    markedMatchCount_ = 0;
}

std::string TotoMarks::markedSigns(int m) const {
    std::string signs;
    for (int c = 1; c <= 3; ++c)
        if (cellMarked(m, c))
            signs += kColumnSign[static_cast<std::size_t>(c)];
    return signs;
}

unsigned TotoMarks::columnMask(int m) const {
    unsigned mask = 0;
    for (int c = 1; c <= 3; ++c)
        if (cellMarked(m, c))
            mask |= 1u << (c - 1);
    return mask;
}

std::string countLabelText(int count) { return suite::str(count); }

}  // namespace toto
