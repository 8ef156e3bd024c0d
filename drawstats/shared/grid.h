#pragma once
// The grid of the statistics windows: a table view whose fixed row is its
// header row and whose fixed column is either its row header or a run of
// frozen columns that stay while the rest scrolls; with the grid's current
// cell, the bounds of the user's one rectangular selection (kept while the
// program moves the current cell), column widths in twips, and the Click
// and KeyPress events of the design.
// Grid coordinates count the fixed row as row 0. With a row header, grid
// column 0 is the header and model column c is grid column c + 1; with
// frozen columns, model and grid columns are the same.
#include <QTableView>

namespace drawstats {

struct GridSelection {
    int firstRow = 0, lastRow = 0, firstCol = 0, lastCol = 0;  // grid coordinates
};

class Grid : public QTableView {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);

    // The first `count` model columns stay in place as the fixed columns;
    // the row header goes. Call after the model is set.
    void setFrozenColumns(int count);

    // The selection's bounds; the current cell when nothing is selected
    // (the first cell before any choice).
    GridSelection selection() const;
    // Selects whole grid rows first..last, as a drag over the row header does.
    void selectRows(int first, int last);
    // Selects one cell.
    void selectCell(int row, int col);

    void setColumnWidthTwips(int gridColumn, int twips);

signals:
    // A mouse click on a cell or a header.
    void Click();
    // A typed character.
    void keyPressed(QChar c);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    int columnOffset() const { return frozen_ ? 0 : 1; }
    void placeFrozen();

    QTableView* frozen_ = nullptr;
    int frozenCount_ = 0;
};

}  // namespace drawstats
