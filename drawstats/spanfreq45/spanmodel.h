#pragma once
// The draw-window table as a model: rows k = 0..1000, columns 0..47
// ("Hány.", "Darab", "Átlag", then the current window's numbers); empty
// until the first run.
#include <QAbstractTableModel>
#include <string>
#include <vector>

namespace drawstats::spanfreq45 {

class SpanModel : public QAbstractTableModel {
    Q_OBJECT
public:
    SpanModel(std::vector<std::string> header, int rows, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void show(std::vector<std::vector<std::string>> rows);
    // The text of a cell, grid row r (1-based) and column c.
    std::string text(int r, int c) const;

private:
    std::vector<std::string> header_;
    int rows_;
    std::vector<std::vector<std::string>> cells_;
};

}  // namespace drawstats::spanfreq45
