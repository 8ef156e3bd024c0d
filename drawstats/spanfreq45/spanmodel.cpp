/*
 * Serves a fixed-size table to a Qt view. The header and row count are set at construction, and
 * show replaces all cell texts at once. data reads those texts through text, shifting the view's
 * 0-based row to the 1-based row that text takes.
 */
#include "drawstats/spanfreq45/spanmodel.h"

#include <QBrush>

#include "common/ui/palette.h"
#include "drawstats/spanfreq.h"

namespace drawstats::spanfreq45 {

SpanModel::SpanModel(std::vector<std::string> header, int rows, QObject* parent)
    : QAbstractTableModel(parent), header_(std::move(header)), rows_(rows) {}

// The row count never follows cells_: rows past the shown data read as empty cells.
int SpanModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int SpanModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(header_.size());
}

std::string SpanModel::text(int r, int c) const {
    if (r < 1 || static_cast<std::size_t>(r) > cells_.size())
        return {};
    const auto& row = cells_[static_cast<std::size_t>(r - 1)];
    return c >= 0 && static_cast<std::size_t>(c) < row.size() ? row[static_cast<std::size_t>(c)] : std::string();
}

QVariant SpanModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(text(index.row() + 1, index.column()));
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // The fixed columns in the grey of fixed cells.
    if (role == Qt::BackgroundRole && index.column() < kSpanFixedColumns)
        return QBrush(suite::ui::colour::FormGrey.toQColor());
    return {};
}

QVariant SpanModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section < 0 || static_cast<std::size_t>(section) >= header_.size())
        return {};
    return QString::fromStdString(header_[static_cast<std::size_t>(section)]);
}

// Because the size never changes, signalling changed data over the whole fixed range is enough;
// with no rows, index(-1, …) would be invalid, hence the guard.
void SpanModel::show(std::vector<std::vector<std::string>> rows) {
    cells_ = std::move(rows);
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
}

}  // namespace drawstats::spanfreq45
