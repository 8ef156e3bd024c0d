#pragma once
// `List2` of the coverage cycles: the combinations the open cycle misses,
// made into rows as the view asks for them (a fresh keno triple cycle
// misses 82160, more than a list box holds).
#include <QAbstractListModel>

#include "drawstats/cycles.h"

namespace drawstats::rerun {

class UndrawnModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void show(UndrawnList list);
    void clear();
    const UndrawnList& list() const { return list_; }

private:
    UndrawnList list_;
    bool shown_ = false;
};

}  // namespace drawstats::rerun
