#pragma once
// What the draw entry and the wheel editor share: the grid `Grid1`, edited
// through the box `Text2` under it by the grid cell editor.
#include <QAbstractTableModel>
#include <QTableView>
#include <QWidget>
#include <functional>
#include <span>

#include "common/ui/layout.h"
#include "common/ui/widgets.h"
#include "drawreplay/grideditor.h"
#include "drawreplay/messages.h"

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
    // Shows one cell's present text.
    void refreshCell(Cell c);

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

// The grid and its editing box in a window's control table. Both grid
// windows lay them out alike; only the grid's width differs.
QWidget* createGrid(QWidget* parent);
inline constexpr suite::ui::Control gridControl(int width) {
    return {"Grid1", suite::ui::Kind::Custom, "", {}, {120, 120, width, 4800}, nullptr, 0, {}, nullptr, createGrid};
}
inline constexpr suite::ui::Control kCellLabel{
    "Label7", suite::ui::Kind::Label,     "cella érték", {}, {120, 4995, 1095, suite::ui::height::Label},
    nullptr,  suite::ui::flag::AlignRight};
inline constexpr suite::ui::Control kCellBox{"Text2",
                                             suite::ui::Kind::Custom,
                                             "",
                                             {},
                                             {1275, 4965, 615, suite::ui::height::TextBox},
                                             " Számok bevitele ",
                                             0,
                                             {},
                                             nullptr,
                                             suite::ui::makeControl<CellBox>};

class GridWindow : public QWidget {
    Q_OBJECT
public:
    // The window of `design` with the controls of `table`, which holds the
    // grid and the editing box.
    GridWindow(GridKind kind, int rows, const suite::ui::WindowDesign& design,
               std::span<const suite::ui::Control> table, QWidget* parent);

    GridEditor editor;

    // Handlers of the grid cell editor. Form_Paint runs whenever the window
    // is painted again: shown, a row inserted or deleted, a dialog over it
    // closed.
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
    // A refusal in its message box; the window is painted again after it.
    void refuse(const suite::Said<Message>& r, const QString& title);
    void showEvent(QShowEvent* e) override;
    GridView* grid() const { return Grid1; }

private:
    void takeViewSelection();
    // The box shows the editor's box; true when its text changed.
    bool syncBox();
    GridView* Grid1;
    CellBox* Text2;
    GridModel* model_;
};

}  // namespace drawreplay
