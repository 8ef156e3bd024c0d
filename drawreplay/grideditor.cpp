/*
 * Models an editable number grid with a one-cell edit box, with no widget involved. Cells are
 * strings in a row-major vector with 1-based rows and columns, and every change to the box (box_)
 * is mirrored into the cell at current_. The key, click and double-click handlers commit the box
 * into the cell being edited (edit_) and move the current cell. They also leave focus and scroll
 * requests, which the view collects with takeFocusRequest and takeScrollRequest. While
 * wheelChecks() holds, values above 90 are emptied and each cell must exceed the one to its left.
 */
#include "drawreplay/grideditor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/core/numtext.h"
#include "common/core/textcols.h"

namespace drawreplay {

namespace {

constexpr int kWheelColumns = 10;
constexpr int kDrawColumns = 5;
// How far above a new row the grid scrolls after Enter at a row's end.
constexpr int kScrollBack = 13;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// A NaN from val counts as 0, so every comparison in the grid sees an ordinary number.
double cellValue(const std::string& text) {
    const double v = suite::val(text);
    return std::isnan(v) ? 0.0 : v;
}

// The grid has at least one row, and its columns are fixed by kind: 10 for the wheel editor and 5
// for any other kind.
GridEditor::GridEditor(GridKind kind, int rows)
    : kind_(kind),
      rows_(std::max(rows, 1)),
      cols_(kind == GridKind::WheelEditor ? kWheelColumns : kDrawColumns),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_)),
      rowLength_(kDrawColumns) {}

// This accessor is unchecked: row must lie in 1..rows_ and col in 1..cols_, whereas cell and
// setCell check their ranges.
std::string& GridEditor::at(int row, int col) {
    return cells_[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(cols_) +
                  static_cast<std::size_t>(col - 1)];
}

const std::string& GridEditor::cell(int row, int col) const {
    static const std::string kNone;
    // A read outside the grid gives a shared empty string, so the left neighbour of column 1 reads
    // as 0.
    if (row < 1 || row > rows_ || col < 1 || col > cols_)
        return kNone;
    return cells_[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(cols_) +
                  static_cast<std::size_t>(col - 1)];
}

void GridEditor::setCell(int row, int col, std::string text) {
    if (row < 1 || row > rows_ || col < 1 || col > cols_)
        return;
    at(row, col) = std::move(text);
}

void GridEditor::clearCells() {
    for (std::string& c : cells_)
        c.clear();
}

// The grid only grows; with a row-major layout, the new rows are appended at the end and every
// existing cell keeps its place.
void GridEditor::ensureRows(int rows) {
    if (rows <= rows_)
        return;
    rows_ = rows;
    cells_.resize(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_));
}

// Example: a length of 12 on a five-column grid becomes 5, and 0 becomes 1.
void GridEditor::setRowLength(int length) { rowLength_ = std::clamp(length, 1, cols_); }

void GridEditor::setCurrent(Cell c) {
    if (c.row >= 1 && c.row <= rows_ && c.col >= 1 && c.col <= cols_)
        current_ = c;
}

void GridEditor::setSelection(CellRange r) { selection_ = r; }

FocusRequest GridEditor::takeFocusRequest() { return std::exchange(focus_, FocusRequest::None); }

std::optional<int> GridEditor::takeScrollRequest() { return std::exchange(scroll_, std::nullopt); }

void GridEditor::setBox(std::string text) {
    box_ = std::move(text);
    at(current_.row, current_.col) = box_;  // the box mirrors into the current cell
}

void GridEditor::moveTo(Cell c) {
    current_ = edit_ = c;
    setBox(cell(c.row, c.col));
}

void GridEditor::start(int row) {
    moveTo({std::clamp(row, 1, rows_), 1});
    selectEdit();
}

void GridEditor::boxChanged(std::string text) { setBox(std::move(text)); }

bool GridEditor::entryCheckFails(Cell c) const {
    if (!wheelChecks() || noCheck_ || c.col < 2)
        return false;
    const double v = cellValue(cell(c.row, c.col));
    // Example: a left cell of 12 and this cell at 07 fail the check. A cell of 0 or an empty cell
    // never fails.
    return v != 0 && cellValue(cell(c.row, c.col - 1)) >= v;
}

bool GridEditor::commitAndMove(Direction d) {
    Cell target = current_;
    // The box is formatted with the pattern "00"; a result of "00" (zero, or a box that is not a
    // number) leaves the cell empty.
    std::string committed = suite::format(cellValue(box_), "00");
    if (committed == "00")
        committed.clear();
    // The box goes into edit_, the cell it was opened on, which after a click is no longer
    // current_.
    at(edit_.row, edit_.col) = std::move(committed);
    if (d == Direction::Right)
        target.col = std::min(target.col + 1, cols_);
    if (d == Direction::Left)
        target.col = std::max(target.col - 1, 1);
    moveTo(target);
    // The check runs on the cell just moved to. If its value is not above its left neighbour, it
    // is wiped, and true tells the caller.
    if (entryCheckFails(edit_)) {
        at(edit_.row, edit_.col).clear();
        setBox({});
        return true;
    }
    return false;
}

Keystroke GridEditor::judge(const std::string& box, char c) const {
    const bool backspace = c == static_cast<char>(key::Backspace);
    // The wheel editor refuses a key silently, while other grids beep.
    const Keystroke refused = wheelChecks() ? Keystroke::Refused : Keystroke::RefusedWithBeep;
    // The box takes at most two characters. Backspace always gets past both the length test and
    // the digit test.
    if (suite::charCount(box) >= 2 && !backspace)
        return refused;
    if (!isDigit(c) && !backspace)
        return refused;
    return Keystroke::Taken;
}

Keystroke GridEditor::filterKey(char c) {
    const bool backspace = c == static_cast<char>(key::Backspace);
    // The wheel editor empties a box above 90 once the length rule lets the
    // key through; the key then goes to the empty box.
    if (wheelChecks() && (backspace || suite::charCount(box_) < 2) && cellValue(box_) > 90)
        setBox({});
    return judge(box_, c);
}

BoxInsertion GridEditor::insertIntoBox(std::string_view head, std::string_view selected, std::string_view tail,
                                       std::string_view text) const {
    BoxInsertion out;
    // The length is judged first with the selection still in place. Once a character is taken, the
    // taken text replaces the selection. Example: head "1", no selection and the text "234" take
    // only "2".
    std::string box = std::string(head).append(selected).append(tail);
    for (const char byte : text) {
        const auto b = static_cast<unsigned char>(byte);
        if ((b & 0xC0) == 0x80)
            continue;  // the rest of a UTF-8 character already offered
        // A character outside ASCII is no digit; a Backspace in a text is no key.
        const char c = (b >= 0x80 || b == key::Backspace) ? '?' : byte;
        const Keystroke k = judge(box, c);
        if (k == Keystroke::RefusedWithBeep)
            out.beep = true;
        if (k != Keystroke::Taken)
            continue;
        out.taken += c;
        box = std::string(head).append(out.taken).append(tail);
    }
    return out;
}

void GridEditor::reloadBox() { moveTo(edit_); }

Keystroke GridEditor::type(char c) {
    const Keystroke k = filterKey(c);
    if (k != Keystroke::Taken)
        return k;
    std::string text = box_;
    // A Backspace on an empty box leaves it empty.
    if (c == static_cast<char>(key::Backspace)) {
        if (!text.empty())
            text.pop_back();
    } else {
        text += c;
    }
    boxChanged(std::move(text));
    return k;
}

void GridEditor::enter() {
    rowEnd_ = false;
    // In the wheel editor, a value above 90 is only emptied; this Enter neither commits nor moves.
    if (wheelChecks() && cellValue(box_) > 90) {
        setBox({});
        return;
    }
    const bool emptied = commitAndMove(Direction::None);
    // If the entry check emptied the cell, the edit stays on it for the next try.
    int next = emptied ? edit_.col : edit_.col + 1;
    // Example: with a row length of 5, an Enter at column 5 stays at column 5 and sets rowEnd_, so
    // the grid's Enter key-up then opens the next row.
    if (next > rowLength_) {
        next = rowLength_;
        rowEnd_ = true;
    }
    moveTo({edit_.row, next});
    focus_ = FocusRequest::Grid;
    selectEdit();
}

void GridEditor::boxKeyUp(int keyCode) {
    if (keyCode == key::Left) {
        commitAndMove(Direction::Left);
        selectEdit();
        return;
    }
    if (keyCode != key::Right)
        return;
    bool cancelled = false;
    if (wheelChecks()) {
        // These hold even while the entry check is switched off.
        const double v = cellValue(cell(edit_.row, edit_.col));
        // This left-neighbour test starts at column 3, while entryCheckFails starts at column 2.
        if (edit_.col >= 3 && v != 0 && cellValue(cell(edit_.row, edit_.col - 1)) >= v)
            cancelled = true;
        else if (cellValue(box_) > 90)
            cancelled = true;
        if (cancelled) {
            at(edit_.row, edit_.col).clear();
            setBox({});
        }
    }
    if (!cancelled)
        commitAndMove(Direction::Right);
    selectEdit();
}

void GridEditor::gridKeyUp(int keyCode) {
    if (keyCode == key::Enter) {
        if (!rowEnd_)
            return;
        // At the last row the edit stays in that row. The scroll request puts the top 13 rows
        // above the new row: row 20 asks for row 7, and rows 1 to 13 ask for nothing.
        const int row = std::min(edit_.row + 1, rows_);
        moveTo({row, 1});
        if (row - kScrollBack >= 1)
            scroll_ = row - kScrollBack;
        selectEdit();
        return;
    }
    if (keyCode == key::PageUp || keyCode == key::PageDown || (keyCode >= key::Left && keyCode <= key::Down)) {
        // The box is reloaded from the current cell, wherever the key left it.
        moveTo(current_);
        selectEdit();
        return;
    }
    // Keypad digit codes are mapped onto the main row's codes, so both kinds of key are handled
    // alike.
    if (keyCode >= key::Numpad0 && keyCode <= key::Numpad0 + 9)
        keyCode -= key::Numpad0 - key::Digit0;
    if (keyCode >= key::Digit0 && keyCode <= key::Digit0 + 9) {
        // A digit on the grid starts editing the current cell with that digit alone in the box,
        // replacing the cell's text.
        edit_ = current_;
        setBox(std::string(1, static_cast<char>(keyCode)));
        focus_ = FocusRequest::Box;
    }
}

void GridEditor::click(Cell c) {
    // A click outside the grid leaves current_ unchanged. The box is committed into the cell
    // edited before, and editing reopens at current_.
    setCurrent(c);
    commitAndMove(Direction::None);
    selectEdit();
}

void GridEditor::doubleClick() {
    // The double-clicked edit cell and the box are both emptied, and the box asks for focus.
    at(edit_.row, edit_.col).clear();
    focus_ = FocusRequest::Box;
    setBox({});
}

int GridEditor::lastUsedRow() const {
    // The scan runs from the bottom, and a row counts as used only when its column-1 value is not
    // 0.
    for (int r = rows_; r >= 1; --r)
        if (cellValue(cell(r, 1)) != 0)
            return r;
    return 0;
}

bool GridEditor::insertRow() {
    // Only a selection that spans all columns counts as a row selection; any other selection
    // returns false and changes nothing.
    if (selection_.col1 != 1 || selection_.col2 != cols_)
        return false;
    const int s = std::clamp(selection_.row1, 1, rows_);
    const int last = lastUsedRow();
    if (last >= s) {
        // No row is pushed out of the grid: it grows by one instead.
        if (last == rows_)
            ensureRows(rows_ + 1);
        // Rows s..last move down by one, copied from the bottom up so that no row is overwritten
        // before it is copied. Example: with rows 1 to 4 used and s at 2, row 4 goes to 5, 3 to 4
        // and 2 to 3.
        for (int r = last; r >= s; --r)
            for (int c = 1; c <= cols_; ++c)
                at(r + 1, c) = at(r, c);
    }
    for (int c = 1; c <= cols_; ++c)
        at(s, c).clear();
    // The row has just been cleared, so the edit opens on its empty first cell without reading it
    // back.
    current_ = edit_ = {s, 1};
    setBox({});
    selectEdit();
    return true;
}

bool GridEditor::deleteRow() {
    if (selection_.col1 != 1 || selection_.col2 != cols_)
        return false;
    const int s = std::clamp(selection_.row1, 1, rows_);
    const int last = lastUsedRow();
    // When the selection lies below the used rows there is nothing to move, but the call still
    // counts as handled.
    if (s > last)
        return true;
    // Example: with last at 4 and s at 2, row 3 goes to 2 and row 4 to 3, and then row 4 is
    // cleared.
    for (int r = s; r < last; ++r)
        for (int c = 1; c <= cols_; ++c)
            at(r, c) = at(r + 1, c);
    for (int c = 1; c <= cols_; ++c)
        at(last, c).clear();
    moveTo({s, 1});
    selectEdit();
    return true;
}

}  // namespace drawreplay
