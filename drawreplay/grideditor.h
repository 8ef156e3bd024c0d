#pragma once
// The grid cell editor of the wheel editor and the draw entry: cells are
// edited through one editing box under the grid, numbers are committed as
// two digits, Enter walks along a row and then down to the next, digits
// typed on the grid start a new value, and whole rows are inserted and
// deleted. The window's grid view and box only mirror this state.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drawreplay {

enum class GridKind {
    WheelEditor,  // 999 rows of 10 numbers, checks while typing
    DrawEntry,    // 5 numbers per row, every check left to the save
};

struct Cell {
    int row = 1;
    int col = 1;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct CellRange {
    int row1 = 1;
    int col1 = 1;
    int row2 = 1;
    int col2 = 1;
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

// Key codes as the editor knows them.
namespace key {
inline constexpr int Backspace = 8;
inline constexpr int Enter = 13;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Digit0 = 48;   // .. 57
inline constexpr int Numpad0 = 96;  // .. 105
}  // namespace key

enum class Keystroke { Taken, Refused, RefusedWithBeep };

// Characters the box took out of a text put into it other than by a key.
struct BoxInsertion {
    std::string taken;
    bool beep = false;  // a character was refused with a beep
};
enum class FocusRequest { None, Box, Grid };

class GridEditor {
public:
    GridEditor(GridKind kind, int rows);

    GridKind kind() const { return kind_; }
    int rows() const { return rows_; }
    int cols() const { return cols_; }

    // Cells of the data rows 1..rows(), columns 1..cols().
    const std::string& cell(int row, int col) const;
    void setCell(int row, int col, std::string text);
    void clearCells();
    // Grows the grid (it never shrinks).
    void ensureRows(int rows);

    // The column after which Enter goes on to the next row, 1..cols().
    int rowLength() const { return rowLength_; }
    void setRowLength(int length);
    // "Nincs ellenőrzés": no entry check (the wheel editor's).
    void setNoCheck(bool on) { noCheck_ = on; }
    bool noCheck() const { return noCheck_; }

    Cell current() const { return current_; }
    Cell edit() const { return edit_; }
    CellRange selection() const { return selection_; }
    const std::string& box() const { return box_; }
    bool rowEnd() const { return rowEnd_; }

    // What the grid view did by itself (a click, its own cursor keys, a row
    // selected by its header).
    void setCurrent(Cell c);
    void setSelection(CellRange r);

    // Requests for the view, each taken once.
    FocusRequest takeFocusRequest();
    // The first data row to show at the top.
    std::optional<int> takeScrollRequest();

    // The window's load step: (row, 1) becomes the current and edit cell,
    // the box takes its text.
    void start(int row);

    // --- events of the box and the grid ---
    // The box's text changed: mirrored at once into the current cell.
    void boxChanged(std::string text);
    // A character other than Enter typed in the box: whether the box may
    // take it (the wheel editor may first empty a box holding 91..99).
    Keystroke filterKey(char c);
    // The typing filter's verdict on `c` typed into a box holding `box`,
    // without the wheel editor's emptying of a box above 90.
    Keystroke judge(const std::string& box, char c) const;
    // A character typed at the end of the box as the box would take it
    // (filter, then the text change).
    Keystroke type(char c);
    // Text put into the box other than by a typed key (pasted, dropped, an
    // input method) is held to the typing rule: its characters are offered
    // one by one to the filter as if typed at the caret, which stands after
    // `head`; the first one taken replaces the selected text. The box then
    // holds head + taken + tail, or stays as it was when nothing was taken.
    BoxInsertion insertIntoBox(std::string_view head, std::string_view selected, std::string_view tail,
                               std::string_view text) const;
    // The box takes the edit cell's text again after cells were refilled
    // around the edit cell without moving it.
    void reloadBox();
    // Enter typed in the box.
    void enter();
    // A key released in the box: the Left and Right arrow moves.
    void boxKeyUp(int keyCode);
    // A key released on the grid (the view has already moved its current
    // cell and told setCurrent).
    void gridKeyUp(int keyCode);
    void click(Cell c);
    // The second click of a double-click (its first click came before).
    void doubleClick();

    // "Sor beszúr" and "Sor kihagy": false when no whole row is selected.
    bool insertRow();
    bool deleteRow();
    // The lowest row whose column-1 value is not 0; 0 when none.
    int lastUsedRow() const;

private:
    enum class Direction { None, Right, Left };
    std::string& at(int row, int col);
    bool wheelChecks() const { return kind_ == GridKind::WheelEditor; }
    void setBox(std::string text);
    void moveTo(Cell c);  // current and edit cell, box takes its text
    // Returns true when the entry check emptied the cell reached.
    bool commitAndMove(Direction d);
    bool entryCheckFails(Cell c) const;
    void selectEdit() { selection_ = {edit_.row, edit_.col, edit_.row, edit_.col}; }

    GridKind kind_;
    int rows_;
    int cols_;
    std::vector<std::string> cells_;
    int rowLength_;
    bool noCheck_ = false;
    Cell current_;
    Cell edit_;
    CellRange selection_;
    std::string box_;
    bool rowEnd_ = false;
    FocusRequest focus_ = FocusRequest::None;
    std::optional<int> scroll_;
};

// Value of a cell's text: its numeric value (0 for an empty text).
double cellValue(const std::string& text);

}  // namespace drawreplay
