/*
 * Drives the wheel-entry window through a test harness: rows are typed into its editor, its button
 * handlers are called directly, and scripted dialogs record each message and file request and
 * supply the chosen path. A save writes each row as two-digit numbers, each followed by a space,
 * with CRLF line ends. A successful save records the path in filenev.txt, and a failed save leaves
 * that file as it was. A load reads a wheel back and sets the caption to its path, or stops or
 * truncates with a message on bad rows. The random-row button and the row-length box are checked
 * against scripted numbers.
 */
#include "drawreplay/quinteval/kenorogz.h"

#include <gtest/gtest.h>

#include "../support/scripted_random.h"
#include "../support/window_test.h"
#include "common/core/textfile.h"
#include "common/ui/platform.h"

namespace drawreplay {
namespace {

using namespace suite::ui;
using suite::ui::test::readBytes;
using suite::ui::test::writeBytes;

class KenorogzTest : public suite::ui::test::WindowTest<Kenorogz> {
protected:
    void SetUp() override { make(); }
    // Fills row r from editor column 1 onward; cells past the given list keep whatever they held.
    void row(int r, std::vector<std::string> cells) {
        for (std::size_t c = 0; c < cells.size(); ++c)
            w->editor.setCell(r, static_cast<int>(c) + 1, cells[c]);
    }
};

TEST_F(KenorogzTest, SavesTheRowsAndRemembersThePath) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  5-s kulcsok rögzítése"));
    EXPECT_EQ(box("Text3")->text(), QStringLiteral("5"));
    row(1, {"05", "12", "33", "48", "90"});
    // A single digit such as "1" is saved padded to "01", as the expected bytes show.
    row(2, {"1", "2"});
    dialogs.fileAnswer = folder.file("tkulcs.txt");
    w->Command3D4_Click();
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileRequest& f = dialogs.fileRequests[0];
    EXPECT_TRUE(f.save);
    EXPECT_TRUE(f.overwritePrompt);
    EXPECT_EQ(f.fileName, QStringLiteral("tkulcs.txt"));
    EXPECT_EQ(f.folder, folder.path());
    EXPECT_EQ(f.filter, QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt"));
    EXPECT_EQ(f.defaultExt, QStringLiteral("txt"));
    EXPECT_EQ(readBytes(folder.file("tkulcs.txt")), "05 12 33 48 90 \r\n01 02 \r\n");
    // Only after the save succeeds is the path kept, followed by its own CRLF.
    EXPECT_EQ(readBytes(folder.file("filenev.txt")), folder.file("tkulcs.txt").toStdString() + "\r\n");

    // Loading it back gives the same rows, and its path as the caption.
    w->editor.clearCells();
    // Row 2 held two numbers, so after reloading its third cell comes back empty.
    dialogs.fileAnswer = folder.file("tkulcs.txt");
    w->Betolt_Click();
    EXPECT_EQ(w->windowTitle(), folder.file("tkulcs.txt"));
    EXPECT_EQ(w->editor.cell(1, 5), "90");
    EXPECT_EQ(w->editor.cell(2, 2), "02");
    EXPECT_EQ(w->editor.cell(2, 3), "");
}

TEST_F(KenorogzTest, RowCheckStopsTheSaveBeforeTheDialog) {
    // The empty third cell fails the full row check, so the message comes first and no file dialog
    // is ever opened.
    row(1, {"01", "02", "", "04"});
    w->Command3D4_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Hiba a 1 sorban"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2010"));
    EXPECT_TRUE(dialogs.fileRequests.empty());

    // The short check of "Rögzít és kilép" passes it as a 2-number row.
    w->show();
    dialogs.fileAnswer = folder.file("k.txt");
    w->Command3D3_Click();
    EXPECT_EQ(readBytes(folder.file("k.txt")), "01 02 \r\n");
    EXPECT_FALSE(w->isVisible());
}

TEST_F(KenorogzTest, FailedSaveIsReportedAndTheLastPathKept) {
    // A previous path is seeded so the test can prove a failed save leaves it untouched.
    writeBytes(folder.file("filenev.txt"), "C:\\old\\kulcs.txt\r\n");
    row(1, {"01", "02", "03", "04", "05"});
    // The "missing" subfolder is never created, so writing there fails.
    const QString bad = folder.file("missing/tkulcs.txt");
    dialogs.fileAnswer = bad;
    w->Command3D3_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Hiba a ") + bad + QStringLiteral(" mentésekor - sikertelen mentés !"));
    EXPECT_EQ(readBytes(folder.file("filenev.txt")), "C:\\old\\kulcs.txt\r\n");
}

// A wheel in a folder that takes no new file, saved in place on a disk
// that runs out of room: reported, and the wheel on disk stays whole.
TEST_F(KenorogzTest, ASaveWithoutRoomKeepsTheWheelWhole) {
    const std::string wheel = "01 02 03 04 05 \r\n06 07 08 09 10 \r\n";
    const QString file = writeFile("tkulcs.txt", wheel);
    writeBytes(folder.file("filenev.txt"), "C:\\old\\kulcs.txt\r\n");
    row(1, {"01", "02", "03", "04", "05"});
    row(2, {"11", "22", "33", "44", "55"});
    row(3, {"12", "23", "34", "45", "56"});
    // One fault fills the disk and the other lets only 8 bytes through, fewer than the new wheel
    // needs.
    const suite::DirectWriteFaults noRoom[] = {{.fullDisk = true}, {.writableBytes = 8}};
    for (const suite::DirectWriteFaults& faults : noRoom) {
        dialogs.messages.clear();
        dialogs.fileAnswer = file;
        // With temporary files refused the writer must write in place; both switches are reset
        // right after the click so later saves behave normally.
        suite::AtomicFileWriter::refuseTemporaryFiles(true);
        suite::AtomicFileWriter::simulateDirectWriteFaults(faults);
        w->Command3D4_Click();
        suite::AtomicFileWriter::simulateDirectWriteFaults({});
        suite::AtomicFileWriter::refuseTemporaryFiles(false);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text,
                  QStringLiteral("Hiba a ") + file + QStringLiteral(" mentésekor - sikertelen mentés !"));
        // The wheel already on disk must keep its original bytes despite the partial write.
        EXPECT_EQ(readBytes(file), wheel);
        EXPECT_EQ(readBytes(folder.file("filenev.txt")), "C:\\old\\kulcs.txt\r\n");
    }
}

TEST_F(KenorogzTest, LoadStopsAtANumberAbove90WithItsMessage) {
    // The quoted second line still loads as numbers, while loading stops at 91 in the third line,
    // keeping only the 11 and 12 before it.
    writeBytes(folder.file("w.txt"), "01 02 03 04 05\r\n\"06 07 08 09 10\"\r\n11 12 91 13 14\r\n");
    dialogs.fileAnswer = folder.file("w.txt");
    w->Betolt_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("90-nál nagyobb szám van a kulcsban !\r11 12 91 13 14"));
    EXPECT_EQ(w->editor.cell(2, 1), "06");
    EXPECT_EQ(w->editor.cell(3, 2), "12");
    EXPECT_EQ(w->editor.cell(3, 3), "");
}

TEST_F(KenorogzTest, LoadKeepsTenNumbersOfALongerRowWithItsMessage) {
    // Only ten cells fit, so the twelve-number row keeps its first ten and the caption is still
    // set.
    writeBytes(folder.file("w.txt"), "01 02 03 04 05\r\n01 02 03 04 05 06 07 08 09 10 11 12\r\n");
    dialogs.fileAnswer = folder.file("w.txt");
    w->Betolt_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("10-nél több szám van a kulcs egy sorában, a többi nem fért el !\r"
                             "01 02 03 04 05 06 07 08 09 10 11 12"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2010"));
    EXPECT_EQ(w->editor.cell(2, 10), "10");
    EXPECT_EQ(w->windowTitle(), folder.file("w.txt"));
}

TEST_F(KenorogzTest, RandomRowsAndRowLength) {
    auto random = testing_support::ScriptedRandom::numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    w->setRandomSource(&random);
    // An empty, zero, negative or too large Text1 value each falls back to 10 rows.
    for (const char* text : {"", "0", "-3", "1000"}) {
        box("Text1")->setText(QString::fromLatin1(text));
        auto r = testing_support::ScriptedRandom::numbers({});
        // Row k is drawn as k, 19+k, 39+k, 59+k, 79+k, so row 10 ends with 89.
        for (int i = 0; i < 10; ++i)
            r.append({1 + i, 20 + i, 40 + i, 60 + i, 80 + i});
        w->setRandomSource(&r);
        w->Command3D6_Click();
        EXPECT_EQ(box("Text1")->text(), QStringLiteral("10")) << text;
        EXPECT_EQ(w->editor.cell(10, 5), "89") << text;
        EXPECT_EQ(w->editor.cell(11, 1), "") << text;
    }
    // Back on the first script, two rows of five take 1..5 and 6..10, so row 2 ends with 10 and
    // row 3 stays empty.
    w->setRandomSource(&random);
    box("Text1")->setText(QStringLiteral("2"));
    w->Command3D6_Click();
    EXPECT_EQ(w->editor.cell(2, 5), "10");
    EXPECT_EQ(w->editor.cell(3, 1), "");

    // A length of 12, 0 or empty is reset to 10, and the editor follows it.
    for (const char* text : {"12", "0", ""}) {
        box("Text3")->setText(QString::fromLatin1(text));
        w->Text3_LostFocus();
        EXPECT_EQ(box("Text3")->text(), QStringLiteral("10"));
        EXPECT_EQ(w->editor.rowLength(), 10);
    }
    box("Text3")->setText(QStringLiteral("3"));
    w->Text3_LostFocus();
    EXPECT_EQ(w->editor.rowLength(), 3);
}

}  // namespace
}  // namespace drawreplay
