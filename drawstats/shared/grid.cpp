/*
 * Builds the statistics grid on QTableView. The constructor makes it read-only with contiguous
 * selection and fixed row heights, and routes header clicks to Click. setFrozenColumns lays a
 * second table view over the left edge that shares the model, shows only the first columns and
 * keeps its vertical scroll in step with the main view; placeFrozen resizes that overlay after
 * column or window size changes. selection, selectRows, selectCell and setColumnWidthTwips
 * translate between grid numbers and model indexes through columnOffset.
 */
#include "drawstats/shared/grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "common/ui/platform.h"

namespace drawstats {

Grid::Grid(QWidget* parent) : QTableView(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(4);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(false);
    // 240 twips, fixed, so every row keeps the same height.
    verticalHeader()->setDefaultSectionSize(suite::ui::twipsToPixels(240));
    // Header clicks emit Click as a cell click does.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &Grid::Click);
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, &Grid::Click);
}

void Grid::setFrozenColumns(int count) {
    // The row header goes on every call; the overlay is built once, and later calls only refresh
    // its model and columns.
    frozenCount_ = count;
    verticalHeader()->hide();
    if (!frozen_) {
        frozen_ = new QTableView(this);
        frozen_->setObjectName(QString());  // part of the grid, not a control
        frozen_->setFocusPolicy(Qt::NoFocus);
        frozen_->verticalHeader()->hide();
        frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        frozen_->horizontalHeader()->setHighlightSections(false);
        frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        frozen_->setSelectionMode(QAbstractItemView::NoSelection);
        frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_->setVerticalScrollMode(verticalScrollMode());
        frozen_->setWordWrap(false);
        frozen_->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
        // The main viewport goes under the overlay so the frozen columns paint over the scrolling
        // cells behind them.
        viewport()->stackUnder(frozen_);
        // Each scroll bar sets the other; valueChanged fires only on a change, so the pair settles
        // instead of looping.
        connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
                &QAbstractSlider::setValue);
        // Resizing a frozen column in the main header resizes its copy and the overlay; scrolling
        // columns are not mirrored.
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
            if (section < frozenCount_) {
                frozen_->setColumnWidth(section, size);
                placeFrozen();
            }
        });
    }
    // The overlay takes the current model, so this must follow setModel; with no model it is still
    // shown and placed, but empty.
    frozen_->setModel(model());
    frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    // Matching header heights keep the overlay's rows level with the main rows.
    frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->sizeHint().height());
    if (model())
        for (int c = 0; c < model()->columnCount(); ++c) {
            // Example: count 2 over 5 model columns shows columns 0 and 1 at their main widths and
            // hides 2 to 4.
            frozen_->setColumnHidden(c, c >= count);
            if (c < count)
                frozen_->setColumnWidth(c, columnWidth(c));
        }
    frozen_->show();
    placeFrozen();
}

void Grid::placeFrozen() {
    if (!frozen_)
        return;
    int width = 0;
    for (int c = 0; c < frozenCount_; ++c)
        width += columnWidth(c);
    // Set inside the frame, it covers the header and visible rows but not the horizontal scroll
    // bar.
    frozen_->setGeometry(frameWidth(), frameWidth(), width, viewport()->height() + horizontalHeader()->height());
}

void Grid::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    placeFrozen();
}

// A frozen-column cell is always in view in the overlay, so the main view is not scrolled for it.
void Grid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // A cell of the scrolling part is never left under the frozen columns.
    if (index.column() >= frozenCount_)
        QTableView::scrollTo(index, hint);
}

GridSelection Grid::selection() const {
    // Model rows are 0-based while grid row 0 is the header row, so rows add 1 and columns add the
    // offset.
    const int off = columnOffset();
    const QItemSelectionModel* sm = selectionModel();
    const QItemSelection sel = sm ? sm->selection() : QItemSelection();
    if (sel.isEmpty()) {
        const QModelIndex cur = currentIndex();
        // Example with a row header: no selection and no current cell give rows 1..1 and columns
        // 1..1.
        const int r = (cur.isValid() ? cur.row() : 0) + 1;
        const int c = (cur.isValid() ? cur.column() : 0) + off;
        return {r, r, c, c};
    }
    // The bounds of all ranges are taken, so several ranges read as the rectangle covering them.
    int top = sel.front().top(), bottom = sel.front().bottom();
    int left = sel.front().left(), right = sel.front().right();
    for (const QItemSelectionRange& range : sel) {
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
        left = std::min(left, range.left());
        right = std::max(right, range.right());
    }
    return {top + 1, bottom + 1, left + off, right + off};
}

void Grid::selectRows(int first, int last) {
    if (!model())
        return;
    // Grid rows less 1 are model rows; the selection spans every model column.
    const QModelIndex a = model()->index(first - 1, 0);
    const QModelIndex b = model()->index(last - 1, model()->columnCount() - 1);
    // NoUpdate moves the current index without touching the selection that the next line replaces.
    selectionModel()->setCurrentIndex(a, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(a, b), QItemSelectionModel::ClearAndSelect);
}

void Grid::selectCell(int row, int col) {
    if (!model())
        return;
    // Example with a row header: grid cell (1, 1) is model cell (0, 0).
    const QModelIndex i = model()->index(row - 1, col - columnOffset());
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

void Grid::setColumnWidthTwips(int gridColumn, int twips) {
    const int px = suite::ui::twipsToPixels(twips);
    // Without frozen columns, grid column 0 is the row header, whose width is set on the header
    // itself.
    if (!frozen_ && gridColumn == 0)
        verticalHeader()->setFixedWidth(px);
    else
        setColumnWidth(gridColumn - columnOffset(), px);
}

void Grid::mouseReleaseEvent(QMouseEvent* e) {
    QTableView::mouseReleaseEvent(e);
    // Only a left-button release on the view emits Click here; header clicks come through the
    // constructor's connections.
    if (e->button() == Qt::LeftButton)
        emit Click();
}

void Grid::keyPressEvent(QKeyEvent* e) {
    const QString text = e->text();
    // Arrows, Tab and other non-printing keys keep the table's own handling.
    if (text.size() == 1 && text.front().isPrint()) {
        // Typed characters are the program's keys, not a search in the grid.
        emit keyPressed(text.front());
        return;
    }
    QTableView::keyPressEvent(e);
}

}  // namespace drawstats
