/*
 * Presents the TransitionGrid as an N-by-N table, where N is the grid's pool. Model row and column
 * r, c map to grid cell r+1, c+1, and the grid's row 0 and column 0 serve as the headers. The
 * model holds only a reference to the grid and its own copies of the two mark pictures. After the
 * grid is refilled, refresh must be called to install the pictures and report every cell and
 * header as changed.
 */
#include "drawstats/adjstat/transitionmodel.h"

#include <QBitmap>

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

Mark TransitionModel::markOf(const QModelIndex& index) { return static_cast<Mark>(index.data(MarkRole).toInt()); }

QColor TransitionModel::markColour(Mark m) {
    return m == Mark::Red ? QColor(220, 0, 0) : m == Mark::Green ? QColor(0, 160, 0) : QColor();
}

QVariant TransitionModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // Grid indices start at 1 because index 0 holds the header texts.
    const int r = index.row() + 1, c = index.column() + 1;
    if (role == Qt::DisplayRole)
        return QString::fromStdString(grid_.text(r, c));
    if (role == Qt::DecorationRole)
        return picture(grid_.mark(r, c));
    if (role == MarkRole)
        return static_cast<int>(grid_.mark(r, c));
    if (role == Qt::BackgroundRole && grid_.mark(r, c) != Mark::None) {
        // Light enough that the count stays as easy to read as on white.
        const QColor strong = markColour(grid_.mark(r, c));
        // Each channel moves three quarters of the way to white. Red (220,0,0) gives
        // (247,192,192); green (0,160,0) gives (192,232,192).
        return QColor(255 - (255 - strong.red()) / 4, 255 - (255 - strong.green()) / 4,
                      255 - (255 - strong.blue()) / 4);
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TransitionModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const int i = section + 1;
    const bool row = orientation == Qt::Vertical;
    if (role == Qt::DisplayRole)
        return QString::fromStdString(row ? grid_.text(i, 0) : grid_.text(0, i));
    // Only row headers get a picture; column headers show text alone.
    if (role == Qt::DecorationRole && row)
        return picture(grid_.mark(i, 0));
    return {};
}

namespace {

// The pictures' white ground lets the cell's fill show round them.
QPixmap withoutGround(QPixmap picture) {
    // White pixels become transparent through the mask.
    if (!picture.isNull())
        picture.setMask(picture.createMaskFromColor(Qt::white));
    return picture;
}

}  // namespace

void TransitionModel::refresh(const QPixmap& red, const QPixmap& green) {
    red_ = withoutGround(red);
    green_ = withoutGround(green);
    // Changed in place: the user's selection stays.
    const int n = grid_.pool();
    // With an empty pool there is no valid index to name, so nothing is emitted.
    if (n < 1)
        return;
    emit dataChanged(index(0, 0), index(n - 1, n - 1));
    emit headerDataChanged(Qt::Horizontal, 0, n - 1);
    emit headerDataChanged(Qt::Vertical, 0, n - 1);
}

}  // namespace drawstats::adjstat
