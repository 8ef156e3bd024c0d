#pragma once
// The transition grid as a table model: cells 1..N x 1..N, the fixed row
// and column as headers, the mark pictures as cell (and row header)
// decorations, and a light fill of the mark's colour behind a marked cell.
#include <QAbstractTableModel>
#include <QPixmap>

#include "drawstats/transition.h"

namespace drawstats::adjstat {

class TransitionModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The mark of a cell, as a Mark.
    static constexpr int MarkRole = Qt::UserRole;

    explicit TransitionModel(const TransitionGrid& grid, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The grid was filled: show it with these pictures.
    void refresh(const QPixmap& red, const QPixmap& green);

    static Mark markOf(const QModelIndex& index);
    // Red for the most frequent follower, green for the least, as the
    // window's caption names them.
    static QColor markColour(Mark m);

private:
    QVariant picture(Mark m) const;
    const TransitionGrid& grid_;
    QPixmap red_, green_;
};

}  // namespace drawstats::adjstat
