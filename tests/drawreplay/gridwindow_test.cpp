// The grid cell editor as both grid windows show it: the editing box, the
// grid and the row buttons, driven by real key and mouse events.
#include "drawreplay/quinteval/gridwindow.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <type_traits>

#include "../support/window_test.h"
#include "drawreplay/quinteval/kenorogz.h"
#include "drawreplay/quinteval/rogz5.h"

namespace drawreplay {
namespace {

using namespace suite::ui;
using suite::ui::test::writeBytes;

// Every test runs against both grid windows. Each test starts with its window active and the focus
// in the editing box. key() sends each press and each release to whichever of the grid or the box
// holds the focus at that moment. This way an Enter that hands the focus to the grid has its
// release arrive on the grid.
template <class W>
class GridWindowTest : public suite::ui::test::WindowTest<W> {
protected:
    // "Sor beszúr" and "Sor kihagy" swap their names between the windows.
    static constexpr bool kDraw = std::is_same_v<W, Rogz5>;
    // Chosen by window type at compile time. In Rogz5, Command3D2 inserts and Command3D1 deletes;
    // in Kenorogz it is the other way round.
    static constexpr const char* kInsert = kDraw ? "Command3D2" : "Command3D1";
    static constexpr const char* kDelete = kDraw ? "Command3D1" : "Command3D2";

    // Every test types straight into the box, so a window that is not active, or a box without
    // focus, stops the test here rather than giving misleading key results.
    void SetUp() override {
        this->make();
        this->w->show();
        this->w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(this->w.get()));
        ASSERT_TRUE(Text2()->hasFocus());
    }
    CellBox* Text2() const { return this->template c<CellBox>("Text2"); }
    GridView* Grid1() const { return this->template c<GridView>("Grid1"); }
    // When the grid does not hold the focus, keys go to the box, even if nothing holds the focus.
    QWidget* focused() const { return Grid1()->hasFocus() ? static_cast<QWidget*>(Grid1()) : Text2(); }
    // A key pressed and released where the focus is, as the window system
    // delivers it (the release of Enter reaches the grid the Enter gave the
    // focus).
    void key(Qt::Key k, const QString& text = {}, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // The press and the release each ask for the focused widget anew, because the press can
        // move the focus.
        QTest::sendKeyEvent(QTest::KeyAction::Press, focused(), k, text, m);
        QTest::sendKeyEvent(QTest::KeyAction::Release, focused(), k, text, m);
    }
    // Each character becomes Qt::Key_0 plus its digit value, with the character as the event text.
    // A non-digit would have digit value -1, so only digits may be passed.
    void type(const QString& digits) {
        for (QChar c : digits)
            key(Qt::Key(Qt::Key_0 + c.digitValue()), QString(c));
    }
    void enter() { key(Qt::Key_Return, QStringLiteral("\r")); }
    // The box mirrors into the editor's edit cell, so this reads what the box has put there.
    std::string editCell() const {
        const Cell e = this->w->editor.edit();
        return this->w->editor.cell(e.row, e.col);
    }
    void click(const char* button) { QTest::mouseClick(this->button(button), Qt::LeftButton); }
};

using GridWindows = ::testing::Types<Rogz5, Kenorogz>;
TYPED_TEST_SUITE(GridWindowTest, GridWindows);

// Example: box "4", caret at 1, "567" pasted; only "5" fits, so the box becomes "45". With the
// caret at 0, "9" goes before the 4 and gives "94".
TYPED_TEST(GridWindowTest, PastedTextIsTakenAsTypingWouldTakeIt) {
    struct Case {
        const char* box;
        int selStart;
        int selLength;  // 0: the caret stands at selStart
        const char* pasted;
        const char* after;
    };
    const Case cases[] = {
        {"", 0, 0, "4567", "45"},  {"4", 1, 0, "567", "45"},
        {"4", 0, 0, "9", "94"},    {"12", 0, 2, "3", "12"},  // a box of two characters takes nothing, selected or not
        {"1", 0, 1, "x7y8", "78"},                           // the first digit taken replaces the selection
        {"", 0, 0, "é 3", "3"},    {"", 0, 0, "ab", ""},
    };
    // The ways text reaches a box without typing: the paste key, the context
    // menu's Paste, and a drop or the middle button (an insert).
    const std::pair<const char*, std::function<void(const QString&)>> routes[] = {
        {"Ctrl+V",
         [this](const QString& text) {
             QApplication::clipboard()->setText(text);
             this->key(Qt::Key_V, QStringLiteral("v"), Qt::ControlModifier);
         }},
        {"Paste",
         [this](const QString& text) {
             QApplication::clipboard()->setText(text);
             this->Text2()->paste();
         }},
        {"insert", [this](const QString& text) { this->Text2()->insert(text); }},
    };
    for (const auto& [name, route] : routes) {
        for (const Case& c : cases) {
            const std::string where = std::string(name) + " \"" + c.pasted + "\" into \"" + c.box + "\"";
            // The editor sets the box content, and showEditor copies it into the widget before the
            // selection is placed on it.
            this->w->editor.boxChanged(c.box);  // the box set by a step of the editor
            this->w->showEditor();
            this->Text2()->setSelection(c.selStart, c.selLength);
            // With no selection the caret is placed at selStart explicitly.
            if (c.selLength == 0)
                this->Text2()->setCursorPosition(c.selStart);
            // The spy is created after the setup, so it sees only the changes made by the route.
            QSignalSpy changes(this->Text2(), &QLineEdit::textChanged);
            route(QString::fromUtf8(c.pasted));
            EXPECT_EQ(this->Text2()->text(), QString::fromUtf8(c.after)) << where;
            EXPECT_EQ(this->editCell(), c.after) << where << ": the cell mirrors the box";
            // Every text the box emitted has at most two characters, so a long paste is never
            // shown whole before it is cut down.
            for (const QList<QVariant>& change : changes)
                EXPECT_LE(change.at(0).toString().size(), 2) << where << ": the cell never saw more than two digits";
        }
    }
    // Enter commits what the box holds, never more.
    this->Text2()->clear();
    // The four inserted digits leave "45", and Enter commits exactly those two digits to row 1,
    // column 1.
    this->Text2()->insert(QStringLiteral("4567"));
    this->enter();
    EXPECT_EQ(this->w->editor.cell(1, 1), "45");
}

// The editor's cell at row 1, column 1 is model index (0, 0). repainted() reports whether any
// dataChanged range covered that cell, then clears the spy. Each check therefore sees only the
// signals from the step just before it.
TYPED_TEST(GridWindowTest, TypingShowsInTheCellAtOnce) {
    QAbstractItemModel* model = this->Grid1()->model();
    const QModelIndex cell = model->index(0, 0);
    QSignalSpy shown(model, &QAbstractItemModel::dataChanged);
    const auto repainted = [&] {
        const bool any = std::any_of(shown.begin(), shown.end(), [&](const QList<QVariant>& s) {
            const auto from = s.at(0).value<QModelIndex>(), to = s.at(1).value<QModelIndex>();
            return from.row() <= cell.row() && cell.row() <= to.row() && from.column() <= cell.column() &&
                   cell.column() <= to.column();
        });
        shown.clear();
        return any;
    };
    for (const char* digits : {"4", "42"}) {
        // Only the last digit is typed each time: "4", then "2", so the box goes from "4" to "42".
        this->type(QString::fromLatin1(digits).right(1));
        EXPECT_TRUE(repainted()) << digits;
        EXPECT_EQ(cell.data().toString(), QString::fromLatin1(digits));
    }
    this->key(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_TRUE(repainted());
    EXPECT_EQ(cell.data().toString(), QStringLiteral("4"));
    // Inserted at the caret after "4", the 1 gives "41".
    this->Text2()->insert(QStringLiteral("1"));
    EXPECT_TRUE(repainted()) << "a paste shows at once too";
    EXPECT_EQ(cell.data().toString(), QStringLiteral("41"));
}

TYPED_TEST(GridWindowTest, FocusReturnsToTheBoxWhenTheWindowIsPaintedAgain) {
    // Three filled rows give the insert and the delete rows to move. Editor row 2 is model row 1.
    for (int r = 1; r <= 3; ++r)
        this->w->editor.setCell(r, 1, std::to_string(r));
    struct Step {
        const char* what;
        bool message;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"a row inserted", false,
         [this] {
             this->Grid1()->selectRow(1);
             this->click(this->kInsert);
         }},
        {"a row deleted", false,
         [this] {
             this->Grid1()->selectRow(1);
             this->click(this->kDelete);
         }},
        {"the message box of a row button closed", true,
         [this] {
             // A current cell without a whole-row selection makes the row button refuse and show
             // one message.
             this->Grid1()->setCurrentIndex(this->Grid1()->model()->index(0, 1));
             this->click(this->kInsert);
         }},
    };
    for (const Step& s : steps) {
        this->Grid1()->setFocus();
        ASSERT_TRUE(this->Grid1()->hasFocus());
        const std::size_t messages = this->dialogs.messages.size();
        s.act();
        EXPECT_TRUE(this->Text2()->hasFocus()) << s.what;
        EXPECT_EQ(this->dialogs.messages.size(), messages + (s.message ? 1 : 0)) << s.what;
    }
    // The step list inserts at row 2 and then deletes it, so row 2 holds "2" again.
    EXPECT_EQ(this->w->editor.cell(2, 1), "2") << "the inserted row was deleted again";

    // Typing goes on in the box at once.
    this->Grid1()->selectRow(2);
    this->click(this->kInsert);
    this->type(QStringLiteral("7"));
    this->enter();
    EXPECT_EQ(this->w->editor.cell(3, 1), "07");
}

using KenorogzGrid = GridWindowTest<Kenorogz>;

// The file's second row holds 95, so loading stops with one message. The edit cell returns to (1,
// 1) and the box shows the loaded "01" in place of the typed "45".
TEST_F(KenorogzGrid, StoppedLoadLeavesTheBoxHoldingTheEditCell) {
    writeBytes(folder.file("w.txt"), "01 02\r\n95\r\n");
    dialogs.fileAnswer = folder.file("w.txt");
    type(QStringLiteral("45"));
    ASSERT_EQ(w->editor.cell(1, 1), "45");
    w->Betolt_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("90-nál nagyobb szám van a kulcsban !\r95"));
    EXPECT_EQ(w->editor.edit(), (Cell{1, 1}));
    EXPECT_EQ(Text2()->text(), QStringLiteral("01"));
    EXPECT_TRUE(Text2()->hasFocus()) << "the message box closed over the window";
    enter();
    // Enter commits what the box now shows.
    EXPECT_EQ(w->editor.cell(1, 1), "01") << "Enter writes no stale number";
}

// Two save failures in turn must each give the box back the focus: first the row check refuses 05
// before 03, then, with column 2 emptied, the file cannot be written because its folder does not
// exist.
TEST_F(KenorogzGrid, FocusReturnsToTheBoxAfterTheDialogsOfTheSave) {
    w->editor.setCell(1, 1, "05");
    w->editor.setCell(1, 2, "03");
    Grid1()->setFocus();
    w->Command3D4_Click();  // the row check refuses
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(Text2()->hasFocus());

    w->editor.setCell(1, 2, "");
    Grid1()->setFocus();
    dialogs.fileAnswer = folder.file("missing/k.txt");
    w->Command3D4_Click();  // the file cannot be written
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(Text2()->hasFocus());
}

using Rogz5Grid = GridWindowTest<Rogz5>;

// Row 1 holding 95 makes the save refuse with a message that names row 1, and the focus returns to
// the box.
TEST_F(Rogz5Grid, FocusReturnsToTheBoxAfterTheSaveRefusesARow) {
    w->editor.setCell(1, 1, "95");
    Grid1()->setFocus();
    w->Command3D4_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Hiba a  1 sorban !"));
    EXPECT_TRUE(Text2()->hasFocus());
}

}  // namespace
}  // namespace drawreplay
