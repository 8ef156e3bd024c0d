/*
 * Shows a GridEditor's cells in a table view and lets the user edit them through a one-line box
 * under the grid. GridModel reads cell text straight from the editor, translating Qt's 0-based
 * indexes to the editor's 1-based cells. GridView and CellBox turn key releases into editor key
 * codes, and CellBox first offers every key press to the window's filter. CellBoxValidator checks
 * any other change to the box's text against the editor. GridWindow owns the editor and sends each
 * event to it, and then showEditor copies the editor's current cell, selection, scroll position,
 * box text and focus back onto the widgets.
 */
#include "drawreplay/quinteval/gridwindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>

#include "common/core/numtext.h"
#include "common/ui/dialogs.h"
#include "common/ui/platform.h"

namespace drawreplay {

using namespace suite::ui;

// --- the model ---------------------------------------------------------------

GridModel::GridModel(const GridEditor& editor, QObject* parent)
    : QAbstractTableModel(parent), editor_(editor), rows_(editor.rows()) {}

// Returns the cached rows_, not editor_.rows(), so the row count the view sees changes only inside
// refresh's model reset; a valid parent gets 0 because the table is flat.
int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : editor_.cols(); }

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(editor_.cell(index.row() + 1, index.column() + 1));
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return QString::fromStdString(suite::format(section + 1, "00"));
    return QString::number(section + 1);
}

void GridModel::refresh() {
    // A changed row count needs a model reset, because the view may not see a new count outside
    // begin/endResetModel; with the same count, one dataChanged over every cell repaints them all.
    if (rows_ != editor_.rows()) {
        beginResetModel();
        rows_ = editor_.rows();
        endResetModel();
        return;
    }
    // With zero rows there is no valid bottom-right index, so nothing is emitted.
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, editor_.cols() - 1), {Qt::DisplayRole});
}

void GridModel::refreshCell(Cell c) {
    // Cells outside the grid, such as row 0 or a column past cols(), are ignored.
    if (c.row < 1 || c.row > rows_ || c.col < 1 || c.col > editor_.cols())
        return;
    const QModelIndex i = index(c.row - 1, c.col - 1);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

// --- the grid control --------------------------------------------------------------

GridView::GridView(QWidget* parent) : QTableView(parent) {
    // The label covers the header corner; updateGeometries places it there after every layout.
    corner_ = new QLabel(this);
    corner_->setAlignment(Qt::AlignCenter);
    // Cells are never edited in place; all typing goes through the box. Tab navigation is off, so
    // Tab moves focus between the box and the grid.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

void GridView::setCornerText(const QString& text) { corner_->setText(text); }

void GridView::setSizesTwips(int fixedColumn, int column, int row) {
    verticalHeader()->setFixedWidth(twipsToPixels(fixedColumn));
    // The minimum section size of 1 keeps the header from raising small twip-derived sizes to its
    // own minimum. The column header is given the height of one row.
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(twipsToPixels(column));
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(twipsToPixels(row));
    horizontalHeader()->setFixedHeight(twipsToPixels(row));
}

void GridView::updateGeometries() {
    QTableView::updateGeometries();
    // corner_ is null until the constructor body creates the label, so layouts that run before
    // that are skipped.
    if (!corner_)
        return;
    // Offset by the frame width, the label sits exactly where the row header's width meets the
    // column header's height; raise keeps it above the disabled corner button.
    corner_->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(), horizontalHeader()->height());
    corner_->raise();
}

void GridView::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QTableView::keyPressEvent(e);  // the grid moves its current cell itself
            return;
        default:
            // Enter and digits act on release; nothing else moves the grid, and
            // an Enter must not reach the window.
            e->accept();
    }
}

// Every release is accepted; only keys the editor knows (a non-zero code) are reported.
void GridView::keyReleaseEvent(QKeyEvent* e) {
    if (const int code = editorKeyCode(e))
        emit keyReleased(code);
    e->accept();
}

// --- the editing box ------------------------------------------------------------

CellBox::CellBox(QWidget* parent) : TextBox(parent) {}

void CellBox::keyPressEvent(QKeyEvent* e) {
    // A key the window has handled never reaches the line edit, so it is not inserted.
    if (keyFilter && keyFilter(e)) {
        e->accept();
        return;
    }
    TextBox::keyPressEvent(e);
}

void CellBox::keyReleaseEvent(QKeyEvent* e) {
    // The box handles the release first, and then the editor code is reported.
    TextBox::keyReleaseEvent(e);
    if (const int code = editorKeyCode(e))
        emit keyReleased(code);
}

int editorKeyCode(const QKeyEvent* e) {
    const int k = e->key();
    // The keypad modifier separates the two digit ranges: keypad 7 gives key::Numpad0 + 7, top-row
    // 7 gives key::Digit0 + 7.
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return (e->modifiers() & Qt::KeypadModifier) ? key::Numpad0 + (k - Qt::Key_0) : key::Digit0 + (k - Qt::Key_0);
    switch (k) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return key::Enter;
        case Qt::Key_Backspace:
            return key::Backspace;
        case Qt::Key_PageUp:
            return key::PageUp;
        case Qt::Key_PageDown:
            return key::PageDown;
        case Qt::Key_Left:
            return key::Left;
        case Qt::Key_Up:
            return key::Up;
        case Qt::Key_Right:
            return key::Right;
        case Qt::Key_Down:
            return key::Down;
        default:
            return 0;
    }
}

// --- the window part ---------------------------------------------------------------

namespace {

// Every change of the box's text passes here before the box shows it. A
// typed key has passed the typing filter already and goes through as it
// is; text that comes otherwise (pasted, dropped, from an input method)
// keeps only what the filter takes when it is typed character by character.
class CellBoxValidator : public QValidator {
public:
    CellBoxValidator(const GridEditor& editor, QObject* parent) : QValidator(parent), editor_(editor) {}

    // The editor's box text is the text before the change only because Text2_Change stores each
    // accepted change in the editor. The method finds the common head and tail of the old and new
    // text; the new middle is what was inserted, and the old middle is the selection it replaced.
    // Example: before "12", input "1952" gives head 1, tail 1, inserted "95", selected "".
    State validate(QString& input, int& pos) const override {
        // The editor still holds the text before the change.
        const QString before = QString::fromStdString(editor_.box());
        if (input == before)
            return Acceptable;
        const qsizetype common = std::min(before.size(), input.size());
        qsizetype head = 0;
        while (head < common && before[head] == input[head])
            ++head;
        qsizetype tail = 0;
        // Bounding tail by common - head keeps the head and tail from overlapping: before "11",
        // input "111" gives head 2, tail 0, inserted "1".
        while (tail < common - head && before[before.size() - 1 - tail] == input[input.size() - 1 - tail])
            ++tail;
        const QString inserted = input.mid(head, input.size() - head - tail);
        // A pure deletion is accepted without asking the editor.
        if (inserted.isEmpty())
            return Acceptable;  // only deleted
        const QString selected = before.mid(head, before.size() - head - tail);
        // The editor decides how much of the inserted text it keeps, given the text left of the
        // change, the replaced selection and the text right of it.
        const BoxInsertion in = editor_.insertIntoBox(before.left(head).toStdString(), selected.toStdString(),
                                                      before.right(tail).toStdString(), inserted.toStdString());
        if (in.beep)
            QApplication::beep();
        // If nothing is kept, the old text comes back with the caret at the end of the old
        // selection. Otherwise the kept text replaces the selection and the caret goes after it.
        // Because input is rewritten to what the editor allows, the result is always Acceptable.
        if (in.taken.empty()) {
            input = before;
            pos = static_cast<int>(head + selected.size());
        } else {
            const QString taken = QString::fromStdString(in.taken);
            input = before.left(head) + taken + before.right(tail);
            pos = static_cast<int>(head + taken.size());
        }
        return Acceptable;
    }

private:
    // The window's editor, read only.
    const GridEditor& editor_;
};

}  // namespace

QWidget* createGrid(QWidget* parent) {
    // The grid control's factory; its sizes are given in twips.
    auto* g = new GridView(parent);
    g->setCornerText(QStringLiteral("Ssz."));
    g->setSizesTwips(600, 395, 240);
    return g;
}

GridWindow::GridWindow(GridKind kind, int rows, const WindowDesign& design, std::span<const Control> table,
                       QWidget* parent)
    : QWidget(parent, Qt::Dialog), editor(kind, rows) {
    setWindowModality(Qt::ApplicationModal);
    setupWindow(this, design);
    // The controls must exist before they are looked up by name, so the table must hold "Grid1"
    // and "Text2".
    buildControls(this, table);
    Grid1 = control<GridView>(this, "Grid1");
    Text2 = control<CellBox>(this, "Text2");
    // The model and the validator both read the editor member, which is already built at this
    // point.
    model_ = new GridModel(editor, this);
    Grid1->setModel(model_);
    setTabOrder(Text2, Grid1);
    Text2->setValidator(new CellBoxValidator(editor, Text2));
    suite::ui::applyToolTips(this, table);

    connect(Text2, &QLineEdit::textChanged, this, &GridWindow::Text2_Change);
    // Enter commits the box through editor.enter. Keys with Ctrl or Meta, and keys whose text is
    // not exactly one character, fall through to the box. A typed character is swallowed when
    // Text2_KeyPress refuses it and inserted normally when it takes it.
    Text2->keyFilter = [this](QKeyEvent* e) {
        if (editorKeyCode(e) == key::Enter) {
            editor.enter();
            showEditor();
            return true;
        }
        // Shortcuts (paste among them) are the box's own; what they put into
        // it passes the validator.
        if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false;
        const QString t = e->text();
        if (t.size() != 1)
            return false;
        const QChar c = t.at(0);
        // Control keys and Delete (which some systems report as the
        // character 127) edit the box as usual; they are not typed characters.
        if ((c.unicode() < 0x20 && c.unicode() != key::Backspace) || c.unicode() == 0x7f)
            return false;
        return !Text2_KeyPress(c);
    };
    connect(Text2, &CellBox::keyReleased, this, &GridWindow::Text2_KeyUp);
    connect(Grid1, &QAbstractItemView::clicked, this, &GridWindow::Grid1_click);
    connect(Grid1, &QAbstractItemView::doubleClicked, this, [this] { Grid1_DblClick(); });
    connect(Grid1, &GridView::keyReleased, this, &GridWindow::Grid1_KeyUp);
}

void GridWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Each time the window is shown, focus goes to the box.
    Form_Paint();
}

void GridWindow::Form_Paint() { Text2->setFocus(); }

void GridWindow::Text2_Change() {
    // The editor is updated before anything else, so the validator's next before-text is this
    // text. The current cell is then repainted, because the grid shows the box text as it is
    // typed.
    editor.boxChanged(Text2->text().toStdString());
    model_->refreshCell(editor.current());
}

bool GridWindow::Text2_KeyPress(QChar c) {
    // Characters outside ASCII reach the editor as '?', so the filter always sees a single byte.
    const char ch = c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '?';
    const Keystroke k = editor.filterKey(ch);
    // filterKey may have changed the editor's box. syncBox copies that text with signals blocked,
    // so Text2_Change does not run and the cell must be refreshed here.
    if (syncBox())
        model_->refreshCell(editor.current());  // the wheel editor may have emptied the box first
    if (k == Keystroke::RefusedWithBeep)
        QApplication::beep();
    // A refused key, with or without a beep, returns false so the key filter swallows it.
    if (k != Keystroke::Taken)
        return false;
    // A box that takes the key before its caret can exceed two digits only
    // by a third key, which the filter refuses; so the key goes in as typed.
    return true;
}

void GridWindow::Text2_KeyUp(int keyCode) {
    // In the box, only Left and Right releases concern the editor.
    if (keyCode != key::Left && keyCode != key::Right)
        return;
    editor.boxKeyUp(keyCode);
    showEditor();
}

void GridWindow::Grid1_click(const QModelIndex& index) {
    if (!index.isValid())
        return;
    // The view's 0-based index becomes a 1-based cell.
    editor.click({index.row() + 1, index.column() + 1});
    showEditor();
}

void GridWindow::Grid1_DblClick() {
    editor.doubleClick();
    showEditor();
}

void GridWindow::Grid1_KeyUp(int keyCode) {
    // QTableView already moved its current index when the cursor key was pressed, so the editor is
    // told the new cell before it handles the release.
    const QModelIndex cur = Grid1->currentIndex();
    if (cur.isValid())
        editor.setCurrent({cur.row() + 1, cur.column() + 1});
    editor.gridKeyUp(keyCode);
    showEditor();
}

void GridWindow::takeViewSelection() {
    // The view's selection is passed to the editor. An empty selection becomes the current cell
    // alone. Several ranges shrink to their bounding rectangle: 0-based rows 2–3 and 5–5 become
    // editor rows 3 to 6.
    const QItemSelection sel = Grid1->selectionModel()->selection();
    if (sel.isEmpty()) {
        const Cell c = editor.current();
        editor.setSelection({c.row, c.col, c.row, c.col});
        return;
    }
    int r1 = sel.first().top(), r2 = sel.first().bottom(), c1 = sel.first().left(), c2 = sel.first().right();
    for (const QItemSelectionRange& r : sel) {
        r1 = std::min(r1, r.top());
        r2 = std::max(r2, r.bottom());
        c1 = std::min(c1, r.left());
        c2 = std::max(c2, r.right());
    }
    editor.setSelection({r1 + 1, c1 + 1, r2 + 1, c2 + 1});
}

void GridWindow::insertRowClick() {
    takeViewSelection();
    // When the editor refuses, the message box's refuse already repaints the window. On success,
    // Form_Paint puts the focus back in the box after showEditor.
    if (!editor.insertRow()) {
        refuse({Message::NoRowSelected}, rowButtonTitle());
        return;
    }
    showEditor();
    Form_Paint();
}

void GridWindow::deleteRowClick() {
    takeViewSelection();
    if (!editor.deleteRow()) {
        refuse({Message::NoRowSelected}, rowButtonTitle());
        return;
    }
    showEditor();
    Form_Paint();
}

void GridWindow::refuse(const suite::Said<Message>& r, const QString& title) {
    // Once the message box closes, focus goes back to the box.
    say(this, kMessages, r, title);
    Form_Paint();
}

bool GridWindow::syncBox() {
    const QString box = QString::fromStdString(editor.box());
    // Equal text is left alone, so the caret does not move. When the text differs, blocking
    // signals stops Text2_Change from sending the same text back to the editor.
    if (Text2->text() == box)
        return false;
    const QSignalBlocker block(Text2);
    Text2->setText(box);
    return true;
}

void GridWindow::showEditor() {
    // The model is refreshed first, so indexes for any new rows exist before the current cell and
    // selection are set. NoUpdate moves the current index without touching the selection, and
    // ClearAndSelect then replaces the selection with the editor's range.
    model_->refresh();
    const Cell cur = editor.current();
    const CellRange sel = editor.selection();
    Grid1->selectionModel()->setCurrentIndex(model_->index(cur.row - 1, cur.col - 1), QItemSelectionModel::NoUpdate);
    Grid1->selectionModel()->select(
        QItemSelection(model_->index(sel.row1 - 1, sel.col1 - 1), model_->index(sel.row2 - 1, sel.col2 - 1)),
        QItemSelectionModel::ClearAndSelect);
    // Scrolling and focus happen only when the editor has a request for them.
    if (const auto top = editor.takeScrollRequest())
        scrollToRow(*top);
    syncBox();
    switch (editor.takeFocusRequest()) {
        case FocusRequest::Box:
            Text2->setFocus();
            break;
        case FocusRequest::Grid:
            Grid1->setFocus();
            break;
        case FocusRequest::None:
            break;
    }
}

void GridWindow::scrollToRow(int row) {
    // row is 1-based; anything below 1 scrolls to the first row, so 0 gives view row 0.
    Grid1->scrollTo(model_->index(std::max(row, 1) - 1, 0), QAbstractItemView::PositionAtTop);
}

}  // namespace drawreplay
