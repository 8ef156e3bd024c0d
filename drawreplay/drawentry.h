#pragma once
// The 5/90 draw entry's grid: one draw per row, the row giving the serial
// the draw is saved with.
#include <string>
#include <vector>

#include "common/core/drawline.h"
#include "drawreplay/grideditor.h"
#include "drawreplay/messages.h"

namespace drawreplay {

// The grid holds 4999 draws, and more when the history is longer: a
// history is never cut, and one free row follows it.
inline constexpr int kDrawEntryRows = 4999;
int drawGridRows(std::size_t historyLines);

// Line i of the history into row i: each of the five numbers as a plain
// number ("5", "0" for a field without digits). Returns the first row
// after the loaded draws.
int loadDrawGrid(GridEditor& grid, const std::vector<std::string>& lines);

// The save check, from row 1 up to the first row whose column-1 cell is
// empty: in each row the five values must rise, each within 1..90.
struct DrawGridCheck {
    int failedRow = 0;                     // 0 when every row passed
    std::vector<suite::Lotto5Draw> draws;  // the rows to save
};
DrawGridCheck checkDrawGrid(const GridEditor& grid);

// The save's refusal of a failing row ("Hiba a  7 sorban !").
suite::Said<Message> drawRowRefusal(int row);

}  // namespace drawreplay
