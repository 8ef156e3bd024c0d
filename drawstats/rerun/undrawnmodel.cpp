/*
 * Serves an UndrawnList to a list view, making a row's text only when the view asks for it. show
 * and clear replace the list inside a model reset, so attached views refetch their row count.
 */
#include "drawstats/rerun/undrawnmodel.h"

namespace drawstats::rerun {

int UndrawnModel::rowCount(const QModelIndex& parent) const {
    // A cleared model has no rows at all, not even the two heading rows an empty list would give.
    if (parent.isValid() || !shown_)
        return 0;
    return static_cast<int>(list_.rowCount());
}

QVariant UndrawnModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole || !shown_)
        return {};
    return QString::fromStdString(list_.row(static_cast<std::size_t>(index.row())));
}

void UndrawnModel::show(UndrawnList list) {
    beginResetModel();
    list_ = std::move(list);
    shown_ = true;
    endResetModel();
}

void UndrawnModel::clear() {
    beginResetModel();
    list_ = UndrawnList();
    shown_ = false;
    endResetModel();
}

}  // namespace drawstats::rerun
