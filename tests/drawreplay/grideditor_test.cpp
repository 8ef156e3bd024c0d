#include "drawreplay/grideditor.h"

#include <gtest/gtest.h>

namespace drawreplay {
namespace {

// Types a text into the box, then Enter; the Enter key is released on the
// grid, which the Enter step gave the focus.
void typeEnter(GridEditor& g, std::string_view text) {
    for (char c : text)
        g.type(c);
    g.enter();
    if (g.takeFocusRequest() == FocusRequest::Grid)
        g.gridKeyUp(key::Enter);
}

void fillRow(GridEditor& g, int row, std::vector<std::string> cells) {
    for (std::size_t c = 0; c < cells.size(); ++c)
        g.setCell(row, static_cast<int>(c) + 1, cells[c]);
}

std::vector<std::string> rowOf(const GridEditor& g, int row) {
    std::vector<std::string> out;
    for (int c = 1; c <= g.cols(); ++c)
        out.push_back(g.cell(row, c));
    while (!out.empty() && out.back().empty())
        out.pop_back();
    return out;
}

void selectRow(GridEditor& g, int row) { g.setSelection({row, 1, row, g.cols()}); }

class BothGrids : public ::testing::TestWithParam<GridKind> {};

TEST_P(BothGrids, EnterCommitsTwoDigitsAndWalksAlongTheRow) {
    GridEditor g(GetParam(), GetParam() == GridKind::WheelEditor ? 999 : 4999);
    g.start(1);
    typeEnter(g, "7");
    EXPECT_EQ(g.cell(1, 1), "07");
    EXPECT_EQ(g.edit(), (Cell{1, 2}));
    EXPECT_EQ(g.current(), (Cell{1, 2}));
    EXPECT_EQ(g.selection(), (CellRange{1, 2, 1, 2}));

    // "0" or nothing stores nothing, and Enter still moves on.
    typeEnter(g, "0");
    EXPECT_EQ(g.cell(1, 2), "");
    typeEnter(g, "");
    EXPECT_EQ(g.edit(), (Cell{1, 4}));

    // After column 5 (the row length) Enter goes to column 1 of the next row.
    typeEnter(g, "40");
    typeEnter(g, "50");
    EXPECT_EQ(rowOf(g, 1), (std::vector<std::string>{"07", "", "", "40", "50"}));
    EXPECT_EQ(g.edit(), (Cell{2, 1}));
    EXPECT_TRUE(g.rowEnd());
    EXPECT_FALSE(g.takeScrollRequest()) << "row 2 is in view";

    // Each further Enter on the grid goes one row further down.
    g.gridKeyUp(key::Enter);
    EXPECT_EQ(g.edit(), (Cell{3, 1}));
}

TEST_P(BothGrids, EnterAtTheEndOfARowScrollsAndStopsInTheLastRow) {
    GridEditor g(GetParam(), 20);
    g.start(13);
    g.setCurrent({13, 5});
    g.gridKeyUp(key::Right);  // the grid moved its cursor to column 5
    typeEnter(g, "9");
    EXPECT_EQ(g.edit(), (Cell{14, 1}));
    EXPECT_EQ(g.takeScrollRequest(), 1);

    g.start(20);
    g.setCurrent({20, 5});
    g.gridKeyUp(key::Right);
    typeEnter(g, "9");
    EXPECT_EQ(g.edit(), (Cell{20, 1}));
}

TEST_P(BothGrids, DigitsOnTheGridStartANewValue) {
    GridEditor g(GetParam(), 50);
    fillRow(g, 1, {"11", "22"});
    g.start(1);
    g.setCurrent({1, 2});
    g.gridKeyUp(key::Right);
    EXPECT_EQ(g.box(), "22") << "a cursor key only follows the grid";
    EXPECT_EQ(g.edit(), (Cell{1, 2}));

    g.gridKeyUp(key::Numpad0 + 4);
    EXPECT_EQ(g.box(), "4");
    EXPECT_EQ(g.cell(1, 2), "4");
    EXPECT_EQ(g.takeFocusRequest(), FocusRequest::Box);
    g.type('5');
    g.enter();
    EXPECT_EQ(g.cell(1, 2), "45");

    g.gridKeyUp('A');
    EXPECT_EQ(g.cell(1, 3), "") << "other keys do nothing";
}

TEST_P(BothGrids, ClickCommitsIntoTheEditCellAndDoubleClickEmpties) {
    GridEditor g(GetParam(), 50);
    g.start(1);
    g.type('8');
    g.click({3, 2});
    EXPECT_EQ(g.cell(1, 1), "08");
    EXPECT_EQ(g.edit(), (Cell{3, 2}));

    fillRow(g, 4, {"01", "02"});
    g.click({4, 2});
    g.doubleClick();
    EXPECT_EQ(g.cell(4, 2), "");
    EXPECT_EQ(g.box(), "");
    EXPECT_EQ(g.takeFocusRequest(), FocusRequest::Box);

    // Left commits and moves one column left, never past column 1.
    g.type('3');
    g.boxKeyUp(key::Left);
    EXPECT_EQ(g.cell(4, 2), "03");
    EXPECT_EQ(g.edit(), (Cell{4, 1}));
    g.boxKeyUp(key::Left);
    EXPECT_EQ(g.edit(), (Cell{4, 1}));
}

TEST_P(BothGrids, RowButtonsInsertAndDeleteWholeRows) {
    GridEditor g(GetParam(), 8);
    const int cols = g.cols();
    // Rows 1-4 used (row 2 lacks its first number but still counts), and
    // row 6 holds a number only in column 2.
    fillRow(g, 1, {"01"});
    fillRow(g, 2, {"", "22"});
    fillRow(g, 3, {"03"});
    fillRow(g, 4, {"04"});
    fillRow(g, 6, {"", "66"});
    EXPECT_EQ(g.lastUsedRow(), 4);

    g.setSelection({2, 1, 2, cols - 1});
    EXPECT_FALSE(g.insertRow()) << "not a whole row";
    g.setSelection({2, 2, 2, cols});
    EXPECT_FALSE(g.deleteRow());

    selectRow(g, 2);
    ASSERT_TRUE(g.insertRow());
    EXPECT_EQ(rowOf(g, 2), std::vector<std::string>{});
    EXPECT_EQ(rowOf(g, 3), (std::vector<std::string>{"", "22"}));
    EXPECT_EQ(rowOf(g, 5), (std::vector<std::string>{"04"}));
    EXPECT_EQ(rowOf(g, 6), (std::vector<std::string>{"", "66"})) << "rows after the last used row stay";
    EXPECT_EQ(g.edit(), (Cell{2, 1}));

    // Insert at the last used row overwrites the row after it with a copy.
    selectRow(g, 5);
    ASSERT_TRUE(g.insertRow());
    EXPECT_EQ(rowOf(g, 6), (std::vector<std::string>{"04"}));

    // Delete moves the rows below up and empties the last used one.
    selectRow(g, 1);
    ASSERT_TRUE(g.deleteRow());
    EXPECT_EQ(rowOf(g, 1), std::vector<std::string>{});
    EXPECT_EQ(rowOf(g, 2), (std::vector<std::string>{"", "22"}));
    EXPECT_EQ(rowOf(g, 5), (std::vector<std::string>{"04"}));
    EXPECT_EQ(rowOf(g, 6), std::vector<std::string>{});
    EXPECT_EQ(g.box(), "");

    // Delete below the last used row does nothing.
    selectRow(g, 7);
    fillRow(g, 8, {"", "88"});
    ASSERT_TRUE(g.deleteRow());
    EXPECT_EQ(rowOf(g, 8), (std::vector<std::string>{"", "88"}));
}

TEST_P(BothGrids, InsertIntoAFullGridGrowsItInsteadOfDroppingARow) {
    GridEditor g(GetParam(), 3);
    for (int r = 1; r <= 3; ++r)
        fillRow(g, r, {std::to_string(r)});
    selectRow(g, 1);
    ASSERT_TRUE(g.insertRow());
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(rowOf(g, 4), (std::vector<std::string>{"3"}));

    GridEditor empty(GetParam(), 5);
    selectRow(empty, 3);
    ASSERT_TRUE(empty.insertRow());
    EXPECT_EQ(empty.edit(), (Cell{3, 1}));
    EXPECT_EQ(empty.lastUsedRow(), 0);
}

INSTANTIATE_TEST_SUITE_P(Grids, BothGrids, ::testing::Values(GridKind::WheelEditor, GridKind::DrawEntry));

TEST(GridEditor, TheBoxTakesTwoDigitsAtMost) {
    struct Case {
        GridKind kind;
        std::string box;
        char key;
        Keystroke verdict;
        std::string after;
    };
    const char bs = static_cast<char>(key::Backspace);
    for (const Case& c : {
             Case{GridKind::DrawEntry, "12", '3', Keystroke::RefusedWithBeep, "12"},
             Case{GridKind::DrawEntry, "1", 'x', Keystroke::RefusedWithBeep, "1"},
             Case{GridKind::DrawEntry, "95", bs, Keystroke::Taken, "9"},
             Case{GridKind::DrawEntry, "9", '5', Keystroke::Taken, "95"},
             Case{GridKind::WheelEditor, "12", '3', Keystroke::Refused, "12"},
             Case{GridKind::WheelEditor, "1", 'x', Keystroke::Refused, "1"},
             Case{GridKind::WheelEditor, "95", bs, Keystroke::Taken, ""},  // above 90: emptied first
             Case{GridKind::WheelEditor, "9", '5', Keystroke::Taken, "95"},
             Case{GridKind::WheelEditor, "", bs, Keystroke::Taken, ""},
         }) {
        GridEditor g(c.kind, 10);
        g.start(1);
        g.boxChanged(c.box);
        EXPECT_EQ(g.type(c.key), c.verdict) << c.box << " + " << int(c.key);
        EXPECT_EQ(g.box(), c.after) << c.box << " + " << int(c.key);
        EXPECT_EQ(g.cell(1, 1), c.after) << "the box mirrors into its cell";
    }
}

TEST(GridEditor, TextPutIntoTheBoxKeepsWhatTypingWouldTake) {
    struct Case {
        GridKind kind;
        std::string head, selected, tail;  // the box around its caret or selection
        std::string text;
        std::string taken;
        bool beep;
    };
    for (const Case& c : {
             Case{GridKind::DrawEntry, "", "", "", "4567", "45", true},
             Case{GridKind::WheelEditor, "", "", "", "4567", "45", false},
             Case{GridKind::DrawEntry, "4", "", "", "5", "5", false},
             Case{GridKind::DrawEntry, "", "", "9", "1", "1", false},  // at the caret, before the 9
             Case{GridKind::DrawEntry, "", "12", "", "3", "", true},   // two characters take nothing
             Case{GridKind::WheelEditor, "", "95", "", "3", "", false},
             Case{GridKind::DrawEntry, "", "5", "", "x12", "12", true},  // the 1 replaces the selection
             Case{GridKind::DrawEntry, "", "", "", "é7ő8", "78", true},  // a letter outside ASCII is one character
             Case{GridKind::DrawEntry, "", "", "", "\b7", "7", true},    // a Backspace in a text is no key
             Case{GridKind::WheelEditor, "", "", "", " 1 2", "12", false},
         }) {
        const GridEditor g(c.kind, 10);
        const BoxInsertion in = g.insertIntoBox(c.head, c.selected, c.tail, c.text);
        EXPECT_EQ(in.taken, c.taken) << c.head << "[" << c.selected << "]" << c.tail << " + " << c.text;
        EXPECT_EQ(in.beep, c.beep) << c.head << "[" << c.selected << "]" << c.tail << " + " << c.text;
    }
}

TEST(GridEditor, WheelEditorEmptiesNumbersAbove90AndOutOfOrder) {
    GridEditor g(GridKind::WheelEditor, 999);
    g.start(1);
    typeEnter(g, "95");
    EXPECT_EQ(g.cell(1, 1), "");
    EXPECT_EQ(g.edit(), (Cell{1, 1})) << "the edit cell stays for a new value";
    EXPECT_EQ(g.takeFocusRequest(), FocusRequest::None) << "the focus stays in the box";

    // 12 after 15 is erased by the entry check, unless it is switched off.
    typeEnter(g, "15");
    typeEnter(g, "12");
    EXPECT_EQ(g.cell(1, 2), "");
    EXPECT_EQ(g.edit(), (Cell{1, 2}));
    g.setNoCheck(true);
    typeEnter(g, "12");
    EXPECT_EQ(g.cell(1, 2), "12");
    g.setNoCheck(false);

    // Draw entry: 95 is accepted while editing.
    GridEditor d(GridKind::DrawEntry, 10);
    d.start(1);
    typeEnter(d, "95");
    EXPECT_EQ(d.cell(1, 1), "95");
}

TEST(GridEditor, RightArrowPreCheckHoldsFromColumnThreeEvenUnchecked) {
    for (const bool unchecked : {false, true}) {
        // Left from column 2: not erased there (the cell reached, column 3, is empty).
        GridEditor g(GridKind::WheelEditor, 999);
        g.setNoCheck(unchecked);
        fillRow(g, 1, {"15"});
        g.start(1);
        g.click({1, 2});
        g.type('1');
        g.type('2');
        g.boxKeyUp(key::Right);
        EXPECT_EQ(g.cell(1, 2), "12") << unchecked;
        EXPECT_EQ(g.edit(), (Cell{1, 3}));

        // Left from column 3: erased, checked or not, and the move is cancelled.
        fillRow(g, 1, {"01", "15"});
        g.click({1, 3});
        g.type('1');
        g.type('2');
        g.boxKeyUp(key::Right);
        EXPECT_EQ(g.cell(1, 3), "") << unchecked;
        EXPECT_EQ(g.edit(), (Cell{1, 3}));

        // Above 90: emptied, the move cancelled.
        g.type('9');
        g.type('9');
        g.boxKeyUp(key::Right);
        EXPECT_EQ(g.cell(1, 3), "");
        EXPECT_EQ(g.edit(), (Cell{1, 3}));
    }
}

TEST(GridEditor, ClickingAnUnsortedCellEmptiesItUnlessUnchecked) {
    for (const bool unchecked : {false, true}) {
        GridEditor g(GridKind::WheelEditor, 999);
        g.setNoCheck(unchecked);
        fillRow(g, 2, {"40", "30"});
        g.start(1);
        g.click({2, 2});
        EXPECT_EQ(g.cell(2, 2), unchecked ? "30" : "") << unchecked;
    }
    GridEditor d(GridKind::DrawEntry, 10);
    fillRow(d, 2, {"40", "30"});
    d.start(1);
    d.click({2, 2});
    EXPECT_EQ(d.cell(2, 2), "30") << "the draw entry leaves every check to its save";
}

TEST(GridEditor, RowLengthDecidesWhereEnterGoesOn) {
    GridEditor g(GridKind::WheelEditor, 999);
    g.setRowLength(3);
    g.start(1);
    for (const char* n : {"10", "20", "30"})
        typeEnter(g, n);
    EXPECT_EQ(g.edit(), (Cell{2, 1}));

    // An Enter in a column beyond the row length also goes to the next row.
    g.click({2, 7});
    typeEnter(g, "70");
    EXPECT_EQ(g.cell(2, 7), "70");
    EXPECT_EQ(g.edit(), (Cell{3, 1}));

    g.setRowLength(0);
    EXPECT_EQ(g.rowLength(), 1);
    g.setRowLength(12);
    EXPECT_EQ(g.rowLength(), 10);
}

}  // namespace
}  // namespace drawreplay
