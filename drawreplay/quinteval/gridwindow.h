#pragma once
// What the draw entry and the wheel editor share: the grid `Grid1`, edited
// through the box `Text2` under it by the grid cell editor.
#include <QAbstractTableModel>
#include <QTableView>
#include <QWidget>
#include <functional>

#include "common/ui/widgets.h"
#include "drawreplay/grideditor.h"

class QKeyEvent;
class QLabel;

namespace drawreplay {

// The grid's cells as the view shows them: the header row holds the column
// numbers ("01"), the header column the row numbers.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridModel(const GridEditor& editor, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Shows the editor's present state.
    void refresh();

private:
    const GridEditor& editor_;
    int rows_;
};

// The grid control: cursor keys move its current cell; Enter and digits are
// left to the editor, which acts when they are released.
class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);
    // The caption of the fixed corner cell ("Ssz.").
    void setCornerText(const QString& text);
    // Width of the fixed column and of the number columns, row height.
    void setSizesTwips(int fixedColumn, int column, int row);

signals:
    void keyReleased(int keyCode);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void updateGeometries() override;

private:
    QLabel* corner_ = nullptr;
};

// The editing box: every typed key is first offered to the window.
class CellBox : public suite::ui::TextBox {
    Q_OBJECT
public:
    explicit CellBox(QWidget* parent = nullptr);
    // True when the window has dealt with the key (the box then ignores it).
    std::function<bool(QKeyEvent*)> keyFilter;

signals:
    void keyReleased(int keyCode);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
};

// The key code of a key event as the editor knows it; 0 for other keys.
int editorKeyCode(const QKeyEvent* e);

class GridWindow : public QWidget {
    Q_OBJECT
public:
    GridWindow(GridKind kind, int rows, QWidget* parent);

    GridEditor editor;
    GridView* Grid1;
    CellBox* Text2;
    suite::ui::Label* Label7;  // "cella érték"

    // Handlers of the grid cell editor.
    void Form_Paint();
    void Text2_Change();
    // Returns whether the box takes the character.
    bool Text2_KeyPress(QChar c);
    void Text2_KeyUp(int keyCode);
    void Grid1_click(const QModelIndex& index);
    void Grid1_DblClick();
    void Grid1_KeyUp(int keyCode);
    void insertRowClick();
    void deleteRowClick();

    // Puts the editor's state on the view and the box.
    void showEditor();
    // The first data row shown at the top.
    void scrollToRow(int row);

protected:
    // Title of "Nincs sor kíválasztva !".
    virtual QString rowButtonTitle() const = 0;
    void showEvent(QShowEvent* e) override;

private:
    void takeViewSelection();
    void syncBox();
    GridModel* model_;
};

}  // namespace drawreplay
