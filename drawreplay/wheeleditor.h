#pragma once
// The 5-number wheel editor's grid work: the row length, loading a number
// wheel file into the grid, the row checks of the two saves, the saved
// lines, and the random fill.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/random.h"
#include "drawreplay/grideditor.h"
#include "drawreplay/messages.h"

namespace drawreplay {

inline constexpr int kWheelEditorRows = 999;

// The row length typed in its box: the nearest whole number (halves to the
// even one); 10 (and the box shows "10") when that is not 1..10.
struct BoxNumber {
    int value = 0;
    bool reset = false;  // the box is to show the value
};
BoxNumber wheelRowLength(std::string_view text);

// Count of random rows: the whole part of the box's value; 10 (shown) when
// the value is 0 or less or above 999.
BoxNumber randomRowCount(std::string_view text);

// Loads wheel rows (as read by the field reading) into an emptied grid,
// each number as two digits. A number above 90 stops the load there; the
// grid grows to hold every row; numbers after the tenth of a row have no
// column and are left out. A stopped load leaves the edit cell where it was,
// the box holding that cell's new value.
struct WheelLoadResult {
    bool stopped = false;  // by a number above 90
    // NumberAbove90 with the row holding it, or else RowTooLong with the
    // first row of more than 10 numbers.
    std::optional<suite::Said<Message>> refusal;
};
WheelLoadResult loadWheelGrid(GridEditor& grid, const std::vector<std::string>& rows);

enum class RowCheck {
    Full,   // "Rögzít": rising numbers, no single-cell gap
    Short,  // "Rögzít és kilép": rising numbers up to the first empty cell
};
// The first failing row of the wheel (rows 1 up to the first row whose
// column-1 cell is empty); 0 when every row passes.
int firstFailingRow(const GridEditor& grid, RowCheck check);

// The saves' refusal of a failing row ("Hiba a 3 sorban").
suite::Said<Message> wheelRowRefusal(int row);

// The saved lines: each row's cells up to its first empty cell, each as two
// digits and one blank ("05 12 33 48 90 ").
std::vector<std::string> wheelSaveLines(const GridEditor& grid);

// Empties the grid and fills rows 1..count with five different numbers
// 1..90 each, ascending, as plain numbers.
void randomFill(GridEditor& grid, int count, suite::UniformSource& random);

}  // namespace drawreplay
