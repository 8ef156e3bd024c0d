#include "drawstats/adjstat/transitionmodel.h"

namespace drawstats::adjstat {

TransitionModel::TransitionModel(const TransitionGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {}

int TransitionModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.pool(); }
int TransitionModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.pool(); }

QVariant TransitionModel::picture(Mark m) const {
    if (m == Mark::Red && !red_.isNull())
        return red_;
    if (m == Mark::Green && !green_.isNull())
        return green_;
    return {};
}

QVariant TransitionModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int r = index.row() + 1, c = index.column() + 1;
    if (role == Qt::DisplayRole)
        return QString::fromStdString(grid_.text(r, c));
    if (role == Qt::DecorationRole)
        return picture(grid_.mark(r, c));
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TransitionModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const int i = section + 1;
    const bool row = orientation == Qt::Vertical;
    if (role == Qt::DisplayRole)
        return QString::fromStdString(row ? grid_.text(i, 0) : grid_.text(0, i));
    if (role == Qt::DecorationRole && row)
        return picture(grid_.mark(i, 0));
    return {};
}

void TransitionModel::refresh(const QPixmap& red, const QPixmap& green) {
    red_ = red;
    green_ = green;
    // Changed in place: the user's selection stays.
    const int n = grid_.pool();
    if (n < 1)
        return;
    emit dataChanged(index(0, 0), index(n - 1, n - 1));
    emit headerDataChanged(Qt::Horizontal, 0, n - 1);
    emit headerDataChanged(Qt::Vertical, 0, n - 1);
}

}  // namespace drawstats::adjstat
