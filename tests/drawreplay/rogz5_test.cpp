/*
 * Tests the Rogz5 window, which loads a five-number draw history into an editable grid, takes
 * numbers typed into the Text2 box, inserts and drops rows, and saves the grid to lotto5.txt and
 * lotto5.old. Rogz5Test writes both files before building the window. It then drives the window
 * with key events, direct button handlers or mouse clicks, and afterwards reads the files and the
 * dialog messages shown. A save must either rewrite both files or leave both as they were,
 * including a save pushed through a simulated full disk.
 */
#include "drawreplay/quinteval/rogz5.h"

#include <gtest/gtest.h>
#include <QHeaderView>
#include <QTest>

#include <filesystem>

#include "../support/window_test.h"
#include "common/core/textfile.h"
#include "common/ui/platform.h"

namespace drawreplay {
namespace {

using namespace suite::ui;
using suite::ui::test::readBytes;
using suite::ui::test::writeBytes;

// Adds history setup and keyboard helpers to the shared window fixture.
class Rogz5Test : public suite::ui::test::WindowTest<Rogz5> {
protected:
    // Both files get the same text before make(), so every test starts from matching history
    // files. The wait makes sure keys reach an active window.
    void open(const std::string& history) {
        writeFile("lotto5.old", history);
        writeFile("lotto5.txt", history);
        make();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    // A key typed into the box; Enter is released on whatever then has the
    // focus, as the window system delivers it.
    void key(Qt::Key k, const QString& text = {}) {
        // Press and release each look up the focus anew, so an Enter that moves the focus to the
        // grid has its release delivered to the grid.
        QTest::sendKeyEvent(QTest::KeyAction::Press, focused(), k, text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::KeyAction::Release, focused(), k, text, Qt::NoModifier);
    }
    GridView* grid() const { return c<GridView>("Grid1"); }
    // Keys go to the grid when it has focus, otherwise to the Text2 box.
    QWidget* focused() const { return grid()->hasFocus() ? static_cast<QWidget*>(grid()) : box("Text2"); }
    // Each digit is sent as its key with its character, followed by Enter.
    void typeEnter(const QString& digits) {
        for (QChar c : digits)
            key(Qt::Key(Qt::Key_0 + c.digitValue()), QString(c));
        key(Qt::Key_Return, QStringLiteral("\r"));
    }
};

// The first line is quoted and the second is not; both load, and a save writes every line quoted.
const std::string kTwoDraws = "\"0001 05 12 33 48 90\"\r\n0002 01 02 03 04 05\r\n";

TEST_F(Rogz5Test, LoadsTheHistoryAndStandsOnTheFirstFreeRow) {
    open(kTwoDraws);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("LOTTO számok rögzítése"));
    // Two draws get 4999 rows. The first cell shows 05 as 5, and the edit cell is row 3, column 1,
    // the first free row, which the 0-based model index (2, 0) also marks.
    EXPECT_EQ(grid()->model()->rowCount(), 4999);
    EXPECT_EQ(grid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("01"));
    EXPECT_EQ(grid()->model()->headerData(4998, Qt::Vertical).toString(), QStringLiteral("4999"));
    EXPECT_EQ(grid()->model()->index(0, 0).data().toString(), QStringLiteral("5"));
    EXPECT_EQ(w->editor.edit(), (Cell{3, 1}));
    EXPECT_EQ(grid()->currentIndex(), grid()->model()->index(2, 0));
    // The column width is given in twips and converted to pixels.
    EXPECT_EQ(grid()->horizontalHeader()->sectionSize(0), twipsToPixels(395));
}

TEST_F(Rogz5Test, HintsShowWhereTheMouseRests) {
    open(kTwoDraws);
    const std::pair<const char*, const char*> hints[] = {{"Text2", " Számok bevitele "},
                                                         {"Command3D4", " A kitöltött táblázat adatait rögzíti "},
                                                         {"Command3D5", " Rögzítés nélkül kilép"}};
    for (const auto& [name, hint] : hints)
        EXPECT_EQ(c<QWidget>(name)->toolTip(), QString::fromUtf8(hint)) << name;
}

TEST_F(Rogz5Test, TypedDrawIsSavedIntoBothFiles) {
    open(kTwoDraws);
    box("Text2")->setFocus();
    for (const char* n : {"7", "17", "27", "37", "47"})
        typeEnter(QString::fromLatin1(n));
    // Five numbers fill row 3, then the edit cell moves to row 4 and the focus to the grid.
    EXPECT_EQ(w->editor.edit(), (Cell{4, 1}));
    EXPECT_TRUE(grid()->hasFocus());

    // A third digit is refused (with a beep).
    typeEnter(QStringLiteral("8"));
    // The 8 and its Enter filled row 4, column 1. Later digits go to the box, which holds at most
    // two, so the 3 is refused.
    key(Qt::Key_1, QStringLiteral("1"));
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("1"));
    key(Qt::Key_2, QStringLiteral("2"));
    key(Qt::Key_3, QStringLiteral("3"));
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("12"));
    // Delete is no typed character: it edits the full box without a refusal.
    key(Qt::Key_Home);
    key(Qt::Key_Delete, QStringLiteral("\x7f"));
    // With the cursor at Home, Delete removes the 1, and the cell follows the box at once.
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("2"));
    EXPECT_EQ(w->editor.cell(4, 2), "2");
    w->editor.setCell(4, 1, "");  // leave row 4 out of the save

    // Both files are rewritten with every kept row quoted and ended by CRLF.
    w->Command3D4_Click();
    EXPECT_TRUE(dialogs.messages.empty());
    const std::string saved = "\"0001 05 12 33 48 90\"\r\n\"0002 01 02 03 04 05\"\r\n\"0003 07 17 27 37 47\"\r\n";
    EXPECT_EQ(readBytes(folder.file("lotto5.txt")), saved);
    EXPECT_EQ(readBytes(folder.file("lotto5.old")), saved);
    EXPECT_FALSE(w->isVisible()) << "the window closes after a save";
}

// A 95 in row 2 refuses the save. The row number is padded to two characters, and the refusal
// carries a title different from the row buttons' one.
TEST_F(Rogz5Test, BadRowIsReportedAndNothingWritten) {
    open(kTwoDraws);
    w->editor.setCell(2, 3, "95");
    w->Command3D4_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Hiba a  2 sorban !"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2010"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(readBytes(folder.file("lotto5.txt")), kTwoDraws);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Rogz5Test, FailedWriteLeavesBothHistoryFilesUnchanged) {
    open(kTwoDraws);
    // The copy cannot be replaced: a folder stands in its place.
    std::filesystem::path old = programFolder() / "lotto5.old";
    std::filesystem::remove(old);
    std::filesystem::create_directory(old);
    // Row 3 gets 1 to 5, a valid new draw, so the save gets as far as writing the files.
    w->editor.setCell(3, 1, "1");
    for (int c = 2; c <= 5; ++c)
        w->editor.setCell(3, c, std::to_string(c));
    w->Command3D4_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The message names the copy that failed, and lotto5.txt also keeps its loaded text.
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Hiba a ") + folder.file("lotto5.old") +
                                            QStringLiteral(" mentésekor - sikertelen mentés !"));
    EXPECT_EQ(readBytes(folder.file("lotto5.txt")), kTwoDraws);
    EXPECT_TRUE(std::filesystem::is_directory(old));
    EXPECT_TRUE(w->isVisible()) << "the grid stays for another try";
}

// 5001 draws overflow the 4999 rows, so the grid grows to hold them all plus one free row, where
// editing starts.
TEST_F(Rogz5Test, LongHistoryIsNeverCut) {
    std::string history;
    for (int i = 1; i <= 5001; ++i)
        history += "\"" +
                   std::string(i < 10     ? "000"
                               : i < 100  ? "00"
                               : i < 1000 ? "0"
                                          : "") +
                   std::to_string(i) + " 01 02 03 04 05\"\r\n";
    open(history);
    EXPECT_EQ(grid()->model()->rowCount(), 5002);
    EXPECT_EQ(w->editor.edit(), (Cell{5002, 1}));
    w->Command3D4_Click();
    // The input lines are already quoted and end in CRLF, so an unchanged save writes them back
    // byte for byte.
    EXPECT_EQ(readBytes(folder.file("lotto5.old")), history);
}

// With no whole row selected, the insert button refuses. Once row 1 is selected, insert pushes the
// rows down one and drop pulls them back, emptying row 3 again; neither raises a second message.
TEST_F(Rogz5Test, RowButtonsNeedAWholeRow) {
    open(kTwoDraws);
    w->Command3D2_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Nincs sor kíválasztva !"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("LOTTO"));

    grid()->selectRow(0);
    w->Command3D2_Click();  // "Sor beszúr"
    EXPECT_EQ(w->editor.cell(1, 1), "");
    EXPECT_EQ(w->editor.cell(2, 1), "5");
    grid()->selectRow(0);
    w->Command3D1_Click();  // "Sor kihagy"
    EXPECT_EQ(w->editor.cell(1, 1), "5");
    EXPECT_EQ(w->editor.cell(3, 1), "");
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// A folder that takes no new file (the player may write the two history
// files but not the folder) on a disk that runs out of room mid-save.
TEST_F(Rogz5Test, ASaveOnAFullDiskIsReportedAndCutsNoFile) {
    // Each unquoted line is 19 characters. Saved quoted with CRLF it takes 23 bytes, so 3000 lines
    // need 69000 bytes, more than the 61440 the fault lets through.
    std::string history;
    for (int i = 1; i <= 3000; ++i) {
        const std::string serial = std::to_string(i);
        history +=
            std::string(4 - serial.size(), '0') + serial + " 05 12 33 48 " + std::to_string(80 + i % 10) + "\r\n";
    }
    open(history);
    // With no temporary file allowed, the save writes the target directly, and the fault stops it
    // partway.
    suite::AtomicFileWriter::refuseTemporaryFiles(true);
    suite::AtomicFileWriter::simulateDirectWriteFaults({.writableBytes = 61440});
    QTest::mouseClick(button("Command3D4"), Qt::LeftButton);
    // The faults are cleared right after the click so they do not reach later tests.
    suite::AtomicFileWriter::simulateDirectWriteFaults({});
    suite::AtomicFileWriter::refuseTemporaryFiles(false);

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Hiba a ") + folder.file("lotto5.txt") +
                                            QStringLiteral(" mentésekor - sikertelen mentés !"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
    // Whole files compared (a difference would print thousands of lines).
    EXPECT_TRUE(readBytes(folder.file("lotto5.txt")) == history);
    EXPECT_TRUE(readBytes(folder.file("lotto5.old")) == history);
    EXPECT_TRUE(w->isVisible()) << "the grid stays for another try";
}

}  // namespace
}  // namespace drawreplay
