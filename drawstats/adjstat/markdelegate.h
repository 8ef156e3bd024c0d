#pragma once
// Paints a cell of the transition grid so that its count is always read
// whole: the count right-aligned and never cut, the row's mark as a light
// fill of its colour (a frame of it while the cell is selected), and the
// mark picture at the cell's left where the count leaves room for it, made
// smaller when the room is short and left to the fill when there is none.
#include <QStyledItemDelegate>

namespace drawstats::adjstat {

class MarkDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace drawstats::adjstat
