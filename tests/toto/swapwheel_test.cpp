/*
 * Drives the Swapwheel window through simulated clicks and typing, and checks what it shows,
 * writes and asks. The fixture builds and shows the window and finds its controls by object name.
 * It marks grid cells by clicking their centres and presses the substitution button. The shared
 * dialogs object records message boxes and file requests, and supplies the name a save dialog
 * returns. A run combines a shipped wheel file from the test folder with the fixed, two-way and
 * three-way marks and the plus-one sign, and writes one row per combination to the chosen file.
 */
#include "toto/swapwheel/swapwheel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QTest>
#include <filesystem>

#include "../support/window_test.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/qtpath.h"
#include "common/ui/widgets.h"
#include "toto/shared/markgrid.h"
#include "toto/shippedwheels.h"

namespace toto {
namespace {

using namespace suite::ui;
using suite::ui::test::readBytes;
using suite::ui::test::writeBytes;

// Each test gets a freshly built and shown window, and the helpers reach its controls by the
// object names the window gives them.
class SwapwheelTest : public suite::ui::test::WindowTest<Swapwheel> {
protected:
    SwapwheelTest() {
        make();
        w->show();
    }
    MarkGrid* grid() const { return c<MarkGrid>("Grid1"); }
    // A mouse click on sign cell (m, c) of the grid.
    void mark(int m, int col) const {
        const QRect cell = grid()->visualItemRect(grid()->item(m, col));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    // Marks whole matches at once: each character picks a column, with '1' giving the home column
    // 1, 'x' the draw column 2 and any other character, such as '2', the away column 3. For
    // example, {9, "1x"} clicks (9,1) and then (9,2).
    void mark(std::initializer_list<std::pair<int, const char*>> marks) const {
        for (const auto& [m, signs] : marks)
            for (const char* s = signs; *s; ++s)
                mark(m, *s == '1' ? 1 : *s == 'x' ? 2 : 3);
    }
    void pick(int wheel) const { c<ListBox>("List1")->setCurrentIndexRow(wheel); }
    void press() const { QTest::mouseClick(c<Button3D>("Command3D2"), Qt::LeftButton); }
    // This is the run's output; the tests point the save dialog at this name in the test folder.
    std::string out() const { return readBytes(folder.file(QStringLiteral("tkulcsx.txt"))); }
    bool outExists() const { return std::filesystem::exists(toPath(folder.file(QStringLiteral("tkulcsx.txt")))); }
};

TEST_F(SwapwheelTest, OpensWithTheShippedWheelsAndNothingChosen) {
    EXPECT_EQ(w->objectName(), QStringLiteral("swapwheel"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" TOTO - kulcs behelyettesítés   Velmoro-Soft/2014"));
    auto* list = c<ListBox>("List1");
    ASSERT_EQ(list->count(), 4);
    const char* names[] = {"10h03645.txt", "11h09477.txt", "12h27702.txt", "13h59049.txt"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list->item(i), names[i]);
    EXPECT_TRUE(list->selectionModel()->selectedIndexes().isEmpty());
    // The plus-one box starts with the sign 1, which the refusal cases show is accepted, so a run
    // needs no typing.
    EXPECT_EQ(c<TextBox>("Text1")->text(), QStringLiteral("1"));
    EXPECT_EQ(label("Label3")->text(), QStringLiteral("+1"));
    for (const char* name : {"Label1", "Label2", "Label4"})
        EXPECT_EQ(label(name)->text(), QString()) << name;
    const std::pair<const char*, const char*> captions[] = {
        {"Command3D2", "Behelyettesítés"}, {"Command3D5", "Kijelölés töröl"}, {"Command3D1", "Kilépés"}};
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(c<Button3D>(name)->text(), QString::fromUtf8(caption)) << name;
}

TEST_F(SwapwheelTest, TheGridIsSetUpAsTheMarkingForm) {
    MarkGrid* g = grid();
    // One heading row sits above the 13 match rows; column 0 holds the match number and columns 1
    // to 3 the signs 1, x and 2.
    ASSERT_EQ(g->rowCount(), 14);
    ASSERT_EQ(g->columnCount(), 4);
    const char* headings[] = {"Ssz.", "hazai", "döntetlen", "vendég"};
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(g->item(0, col)->text(), QString::fromUtf8(headings[col]));
    for (int m = 1; m <= 13; ++m) {
        EXPECT_EQ(g->item(m, 0)->text(), QString::number(m));
        EXPECT_EQ(g->item(m, 1)->text(), QStringLiteral("1"));
        EXPECT_EQ(g->item(m, 2)->text(), QStringLiteral("x"));
        EXPECT_EQ(g->item(m, 3)->text(), QStringLiteral("2"));
        EXPECT_EQ(g->rowHeight(m), twipsToPixels(320));
    }
    for (int col = 1; col <= 3; ++col)
        EXPECT_EQ(g->columnWidth(col), twipsToPixels(900));
    // The current cell starts on the first sign cell, below the heading.
    EXPECT_EQ(g->currentRow(), 1);
    EXPECT_EQ(g->currentColumn(), 1);
    // Every cell lies inside the control: nothing is cut off.
    const QRect last = g->visualItemRect(g->item(13, 3));
    EXPECT_LE(last.bottom(), g->viewport()->height());
    EXPECT_LE(last.right(), g->viewport()->width());
}

TEST_F(SwapwheelTest, ClicksToggleCellsAndTheCountLabelsFollow) {
    // The mark picture is read from the test folder, so only with this file present does a marked
    // cell show it.
    writeBytes(folder.file(QStringLiteral("xx.bmp")), markPictureBmp());
    mark(5, 1);
    EXPECT_TRUE(grid()->showsPicture(5, 1));
    // Label1 counts marked cells and Label2 counts matches with at least one mark: after (5,1)
    // both are 1, and after (5,3) the two cells still lie in one match.
    EXPECT_EQ(label("Label1")->text(), QStringLiteral(" 1"));
    EXPECT_EQ(label("Label2")->text(), QStringLiteral(" 1"));
    mark(5, 3);
    EXPECT_EQ(label("Label1")->text(), QStringLiteral(" 2"));
    EXPECT_EQ(label("Label2")->text(), QStringLiteral(" 1"));
    // Clicking a marked cell again unmarks it, so both counts fall back to 0 and the picture goes.
    mark(5, 1);
    mark(5, 3);
    EXPECT_FALSE(grid()->showsPicture(5, 1));
    EXPECT_EQ(label("Label1")->text(), QStringLiteral(" 0"));
    EXPECT_EQ(label("Label2")->text(), QStringLiteral(" 0"));
    // A heading cell marks nothing.
    const QRect heading = grid()->visualItemRect(grid()->item(0, 2));
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, heading.center());
    EXPECT_EQ(grid()->marks().markedCellCount(), 0);
}

TEST_F(SwapwheelTest, AMissingPictureStillMarksTheCell) {
    mark(2, 2);
    EXPECT_TRUE(grid()->marks().cellMarked(2, 2));
    EXPECT_FALSE(grid()->showsPicture(2, 2));
    EXPECT_EQ(label("Label1")->text(), QStringLiteral(" 1"));
    // Looked up regardless of letter case.
    writeBytes(folder.file(QStringLiteral("XX.BMP")), markPictureBmp());
    mark(2, 3);
    EXPECT_TRUE(grid()->showsPicture(2, 3));
}

TEST_F(SwapwheelTest, ClearEmptiesTheLabelsEvenWithoutMarks) {
    // Clearing with nothing marked still blanks Label1 rather than showing 0.
    QTest::mouseClick(c<Button3D>("Command3D5"), Qt::LeftButton);
    EXPECT_EQ(label("Label1")->text(), QString());
    mark({{1, "1x2"}, {9, "x"}});
    QTest::mouseClick(c<Button3D>("Command3D5"), Qt::LeftButton);
    EXPECT_EQ(grid()->marks().markedCellCount(), 0);
    EXPECT_FALSE(grid()->showsPicture(1, 2));
    EXPECT_EQ(label("Label1")->text(), QString());
    EXPECT_EQ(label("Label2")->text(), QString());
    // After clearing, the current cell sits on the last sign cell, (13,3).
    EXPECT_EQ(grid()->currentRow(), 13);
    EXPECT_EQ(grid()->currentColumn(), 3);
}

TEST_F(SwapwheelTest, RefusalsShowTheirMessageAndWriteNothing) {
    // The marked matches needed are 13 less the wheel's sign count: the ten-sign wheel 0 needs 3
    // and the thirteen-sign wheel 3 needs 0. With wheel 1 and no marks at all, the no-marks
    // message is shown instead of the count message. An empty box, 3 and 1x are refused as
    // plus-one.
    const struct {
        const char* what;
        int wheel;
        std::initializer_list<std::pair<int, const char*>> marks;
        const char* plus;
        const char* message;
    } cases[] = {
        {"no wheel", -1, {{1, "1"}, {2, "1"}, {3, "1"}}, "1", "Nincs KULCS kiválasztva !"},
        {"no marks", 1, {}, "1", "Nincs FIX, Ke., He. kijelölve !"},
        {"two marks on ten",
         0,
         {{1, "1"}, {2, "x"}},
         "1",
         "Hibás FIX, Ke., He. kijelölés, vagy kulcs választás !\r"
         "Csak a kulcson kívüli, összesen 3 mérkőzést kell kijelölni !"},
        {"a mark on thirteen",
         3,
         {{1, "1"}},
         "1",
         "Hibás FIX, Ke., He. kijelölés, vagy kulcs választás !\r"
         "Csak a kulcson kívüli, összesen 0 mérkőzést kell kijelölni !"},
        {"empty plus-one", 3, {}, "", "Hibás +1 megadás !"},
        {"plus-one 3", 3, {}, "3", "Hibás +1 megadás !"},
        {"plus-one 1x", 3, {}, "1x", "Hibás +1 megadás !"},
    };
    // The thirteen-sign wheel file exists, so a missing wheel cannot be the cause of any refusal
    // below.
    writeBytes(folder.file(QStringLiteral("13h59049.txt")), "1 1 1 1 1 1 1 1 1 1 1 1 1\r\n");
    for (const auto& cs : cases) {
        // Form_Load and the clear button reset the form between cases, so one case's marks and
        // selection do not carry into the next.
        w->Form_Load();
        QTest::mouseClick(c<Button3D>("Command3D5"), Qt::LeftButton);
        // Row -1 leaves no wheel chosen, for the no-wheel case.
        pick(cs.wheel);
        mark(cs.marks);
        c<TextBox>("Text1")->setText(QString::fromUtf8(cs.plus));
        // A file answer is ready, so a refusal that let the run go on would show up as a file
        // request and an output file.
        dialogs.messages.clear();
        dialogs.fileAnswer = folder.file(QStringLiteral("tkulcsx.txt"));
        press();
        ASSERT_EQ(dialogs.messages.size(), 1u) << cs.what;
        EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8(cs.message)) << cs.what;
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2003"));
        EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(dialogs.fileRequests.empty()) << cs.what;
        EXPECT_FALSE(outExists()) << cs.what;
    }
}

TEST_F(SwapwheelTest, ARunWritesTheExpandedRowsAndShowsTheirCount) {
    writeBytes(folder.file(QStringLiteral("10h03645.txt")), "1 x 2 1 1 x 2 2 x 1\r\n");
    pick(0);
    // Match 4 is fixed to 2, match 9 runs over 1 and x, and match 13 over 1, x and 2, giving 1·2·3
    // = 6 rows. That is 6 marked cells for Label1 and 3 marked matches for Label2.
    mark({{4, "2"}, {9, "1x"}, {13, "1x2"}});
    EXPECT_EQ(label("Label1")->text(), QStringLiteral(" 6"));
    EXPECT_EQ(label("Label2")->text(), QStringLiteral(" 3"));
    dialogs.fileAnswer = folder.file(QStringLiteral("tkulcsx.txt"));
    press();
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileRequest& r = dialogs.fileRequests[0];
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.folder, folder.path());
    EXPECT_EQ(r.fileName, QStringLiteral("tkulcsx.txt"));
    EXPECT_EQ(r.filter, QStringLiteral("Minden(*.*)|*.*"));
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_TRUE(r.overwritePrompt);
    // The wheel's ten signs fill the unmarked matches 1–3, 5–8 and 10–12 in order, the marked
    // matches take their own signs, and the plus-one 1 ends each row. Match 13 changes fastest, so
    // its 1, x, 2 repeat under match 9's 1 and then its x.
    EXPECT_EQ(out(),
              "1 x 2 2 1 1 x 2 1 2 x 1 1 1\r\n1 x 2 2 1 1 x 2 1 2 x 1 x 1\r\n1 x 2 2 1 1 x 2 1 2 x 1 2 1\r\n"
              "1 x 2 2 1 1 x 2 x 2 x 1 1 1\r\n1 x 2 2 1 1 x 2 x 2 x 1 x 1\r\n1 x 2 2 1 1 x 2 x 2 x 1 2 1\r\n");
    // Label4 shows how many rows were written.
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("6"));
    // The marks outlive the run.
    EXPECT_EQ(grid()->marks().markedCellCount(), 6);
}

TEST_F(SwapwheelTest, AnUpperCaseXPlusOneEndsEveryRowInLowerCase) {
    writeBytes(folder.file(QStringLiteral("13h59049.txt")),
               "1 x 2 2 1 1 x 2 1 2 x 1 x\r\n  2 2 2 2 2 2 2 2 2 2 2 2 2 \r\n");
    pick(3);
    c<TextBox>("Text1")->setText(QStringLiteral(" X "));
    dialogs.fileAnswer = folder.file(QStringLiteral("tkulcsx.txt"));
    press();
    // The box's blanks are trimmed and its X is written as x, and the second wheel row loses its
    // leading and trailing blanks on output.
    EXPECT_EQ(out(), "1 x 2 2 1 1 x 2 1 2 x 1 x x\r\n2 2 2 2 2 2 2 2 2 2 2 2 2 x\r\n");
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("2"));
}

TEST_F(SwapwheelTest, CancelledOrFailedRunsLeaveTheFilesAlone) {
    // No 13h59049.txt exists yet in the test folder, so wheel 3 cannot be read until it is written
    // further down.
    pick(3);
    // Cancelled dialog: no file, no message.
    dialogs.fileAnswer.reset();
    press();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(outExists());

    // Missing shipped wheel: its message, and the chosen file untouched.
    writeBytes(folder.file(QStringLiteral("tkulcsx.txt")), "mine\r\n");
    dialogs.fileAnswer = folder.file(QStringLiteral("tkulcsx.txt"));
    press();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Nem találom a kiválasztott kulcsot !"));
    EXPECT_EQ(out(), "mine\r\n");
    EXPECT_EQ(label("Label4")->text(), QString());

    // A shipped wheel as the output is refused.
    writeBytes(folder.file(QStringLiteral("13h59049.txt")), "1 1 1 1 1 1 1 1 1 1 1 1 1\r\n");
    dialogs.messages.clear();
    dialogs.fileAnswer = folder.file(QStringLiteral("13h59049.txt"));
    press();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Hibás output file név !"));
    // The refusal goes by the chosen name: the shipped wheel still holds its one row afterwards.
    EXPECT_EQ(readBytes(folder.file(QStringLiteral("13h59049.txt"))), "1 1 1 1 1 1 1 1 1 1 1 1 1\r\n");

    // A good run, then one whose output cannot be written: the count of the
    // good run stays and the failure is said.
    dialogs.messages.clear();
    dialogs.fileAnswer = folder.file(QStringLiteral("tkulcsx.txt"));
    press();
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("1"));
    // There is no folder nincs in the test folder, so this file cannot be created.
    dialogs.fileAnswer = folder.file(QStringLiteral("nincs/ilyen.txt"));
    press();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("sikertelen mentés")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("1"));
}

TEST_F(SwapwheelTest, DoubleClickClearsThePlusOneBox) {
    auto* text = c<TextBox>("Text1");
    QTest::mouseDClick(text, Qt::LeftButton);
    EXPECT_EQ(text->text(), QString());
}

TEST_F(SwapwheelTest, HintLineFollowsTheMouse) {
    auto* panel = c<Panel3D>("Panel3D1");
    const std::pair<const char*, const char*> hints[] = {
        {"Command3D1", "Kilépés a programból !"},
        {"Command3D2", "A kijelölések alapján, kulcsgenerálás !"},
        {"Command3D5", "FIX, Ke., He. kijelölés törlése !"},
        {"Grid1", "FIXEK, futó két-, háromesélyek kijelölése !"},
        {"List1", "10, 11, 12, 13 - háromesélyes, 1 hibás kulcs kijelölése !"},
        {"Text1", "A +1 megadása !"},
    };
    for (const auto& [name, hint] : hints) {
        // An enter event sent straight to each control updates the hint panel without moving the
        // real cursor.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(findControlWidget(w.get(), QString::fromUtf8(name)), &enter);
        EXPECT_EQ(panel->text(), QString::fromUtf8(hint)) << name;
    }
    // A point on the bare form, asserted to have no child control, must clear the hint when the
    // mouse moves over it.
    const QPoint bg = twipsRect(3500, 4000, 10, 10).topLeft();
    ASSERT_EQ(w->childAt(bg), nullptr);
    QMouseEvent move(QEvent::MouseMove, bg, w->mapToGlobal(bg), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.get(), &move);
    EXPECT_EQ(panel->text(), QString());
}

TEST_F(SwapwheelTest, ExitEndsTheProgram) {
    bool ended = false;
    // Leaving is seen only through the endProgram signal the exit button raises.
    QObject::connect(w.get(), &Swapwheel::endProgram, [&] { ended = true; });
    QTest::mouseClick(c<Button3D>("Command3D1"), Qt::LeftButton);
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace toto
