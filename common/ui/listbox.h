#pragma once
// List boxes: plain or sorted, model-backed so that many rows fill fast,
// with the capacity the programs count on.
#include <QAbstractListModel>
#include <QListView>
#include <string>
#include <vector>

#include "common/core/listorder.h"

namespace suite::ui {

inline constexpr int kListCapacity = suite::kListCapacity;

class ListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ListModel(bool sorted, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    bool sorted() const { return sorted_; }
    // Adds one item (UTF-8): a sorted list places it after its equals. False
    // when the list is full (kListCapacity).
    bool add(std::string item);
    // Adds many at once, row by row without a reset; returns how many fitted.
    int addMany(std::vector<std::string> items);
    void insert(int index, std::string item);
    void remove(int index);
    void clear();
    const std::vector<std::string>& items() const { return items_; }

private:
    std::vector<std::string> items_;
    bool sorted_;
};

class ListBox : public QListView {
    Q_OBJECT
public:
    explicit ListBox(bool sorted = false, QWidget* parent = nullptr);

    bool addItem(const std::string& item) { return model_->add(item); }
    bool addItem(const QString& item) { return model_->add(item.toStdString()); }
    int addItems(std::vector<std::string> items) { return model_->addMany(std::move(items)); }
    void removeItem(int index) { model_->remove(index); }
    void clear() { model_->clear(); }
    int count() const { return model_->rowCount(); }
    const std::string& item(int index) const { return model_->items().at(index); }
    QString itemText(int index) const { return QString::fromStdString(item(index)); }
    const std::vector<std::string>& items() const { return model_->items(); }
    ListModel* listModel() const { return model_; }

    int currentIndexRow() const;  // -1 when none
    // The selected line, -1 when none. The focus alone makes a line current
    // without selecting it; such a line is not the user's choice.
    int selectedRow() const;
    void setCurrentIndexRow(int row);
    // Adds the given rows to the selection in one step, each run of
    // neighbouring rows as one range: row by row, each select would weigh
    // every range selected before it. Rows outside the list are passed over.
    void selectRows(std::vector<int> rows);
    // Where the rows' text starts, in the viewport: after the item's text
    // margin, less what the list has scrolled sideways.
    int textLeft() const;
    // The width the list needs to show `line` whole in its face: its frame,
    // the item's text margin on either side, the line and, when
    // `withScrollBar`, the vertical scroll bar, as the style lays them out.
    int widthToShow(const QString& line, bool withScrollBar) const;
    // Whether `rows` rows may be more than the list shows at once, also
    // with its sideways scroll bar up, so that it may show its vertical one.
    bool overruns(int rows) const;

signals:
    // A typed character (the KeyPress event of the design).
    void keyPressed(QChar c);
    // The selected line was chosen by the user: a mouse click on a line, or
    // a key that moved the selection. Setting the line in code is silent.
    void Click();
    // A double-click anywhere in the list, also below its last line.
    void DblClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void rowsInserted(const QModelIndex& parent, int first, int last) override;
    void paintEvent(QPaintEvent* e) override;

private:
    ListModel* model_;
    int pressRow_ = -1;
    bool afterDouble_ = false;
    bool layoutPosted_ = false;
};

}  // namespace suite::ui
