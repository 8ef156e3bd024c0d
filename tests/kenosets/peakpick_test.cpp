/*
 * Drives the Form1 window through a fixture that builds it, writes a KENO.TXT history and records
 * file dialogs and message boxes instead of showing them. Each run button fills List1 with one
 * scored row per combination of number blocks or endings, puts the row count in Label1 and the
 * last combination scored in the text boxes. The list is sorted, so the best rows come last, and
 * the window must keep its last 14 rows in view. Save writes the rows through a save dialog;
 * reload reads a file back through an open dialog, splitting at commas.
 */
#include "kenosets/peakpick/form1.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include "../support/window_test.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/widgets.h"
#include "store_fixture.h"

namespace kenosets {
namespace {

using namespace suite::ui;
using kenosets::test::drawLine;
using suite::ui::test::readBytes;
using suite::ui::test::writeBytes;
using Lines = std::vector<std::string>;

class PeakpickTest : public suite::ui::test::WindowTest<Form1> {
protected:
    // Each test starts with a freshly made window.
    PeakpickTest() { make(); }
    ListBox* list() const { return c<ListBox>("List1"); }
    QString box(const char* name) const { return c<TextBox>(name)->text(); }
    QString label() const { return c<Label>("Label1")->text(); }
    // KENO.TXT is the history the runs read; tests that never call this run with it missing.
    void history(const Lines& lines) { writeLines(QStringLiteral("KENO.TXT"), lines); }
};

TEST_F(PeakpickTest, Window) {
    EXPECT_EQ(w->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Melyiket melyikkel ?"));
    const std::pair<const char*, const char*> captions[] = {{"Command3D1", "Végződés"},  {"Command3D3", "10 interv"},
                                                            {"Command3D4", "5 interv"},  {"Command1", "5 interv 3"},
                                                            {"Command2", "5 interv 4"},  {"SSCommand1", "Mentés"},
                                                            {"SSCommand2", "Vissza t."}, {"Command3D2", "Vége"}};
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(c<QPushButton>(name)->text(), QString::fromUtf8(caption)) << name;
    for (const char* t : {"Text1", "Text2", "Text3", "Text4"})
        EXPECT_TRUE(box(t).isEmpty());
    EXPECT_TRUE(label().isEmpty());
    // The end button reports through endProgram, once per click, and the spy counts the emissions.
    QSignalSpy ended(w.get(), &Form1::endProgram);
    w->Command3D2_Click();
    EXPECT_EQ(ended.count(), 1);
}

// "KENO.TXT" missing: all 120 block pairs score 0000; the last 14 rows
// show; the boxes hold the last pair scored.
TEST_F(PeakpickTest, BlockPairsWithoutTheHistory) {
    w->show();
    w->Command3D4_Click();
    // 120 is the number of pairs among 16 blocks, 16*15/2.
    ASSERT_EQ(list()->count(), 120);
    EXPECT_EQ(label(), QStringLiteral("120"));
    for (const std::string& item : list()->items())
        EXPECT_TRUE(item.starts_with("0000 ")) << item;
    // With 120 rows and 14 in view, the first shown row is 120-14=106, and the viewport's top and
    // bottom pixels land on rows 106 and 119.
    EXPECT_EQ(w->firstShownRow(), 106);
    EXPECT_EQ(list()->indexAt(QPoint(2, 2)).row(), 106);
    EXPECT_EQ(list()->indexAt(QPoint(2, list()->viewport()->height() - 2)).row(), 119);
    EXPECT_EQ(box("Text1"), QStringLiteral(" 75"));
    EXPECT_EQ(box("Text2"), QStringLiteral(" 80"));
    EXPECT_TRUE(box("Text3").isEmpty());
    // A missing history raises no message.
    EXPECT_TRUE(dialogs.messages.empty());
}

// The best items, in the list's last 14 rows, are in view after a run:
// the list lies inside the window, no control covers it, and the screen
// shows the text of the best item in the last row.
TEST_F(PeakpickTest, NothingCoversTheBestItems) {
    w->show();
    // Waiting for exposure and then processing events lets layout and painting settle before
    // geometry and screen pixels are read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->Command3D4_Click();
    QCoreApplication::processEvents();
    const QRect listPlace = list()->geometry();
    EXPECT_TRUE(w->rect().contains(listPlace));
    // Only direct children that are visible are checked, since hidden ones draw nothing over the
    // list.
    for (const QWidget* other : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != list() && other->isVisible()) {
            EXPECT_FALSE(other->geometry().intersects(listPlace)) << other->objectName().toStdString();
        }
    }
    // Row 119 holds the best item; its rectangle must fit fully in the viewport, and the captured
    // pixels there must read as exactly one text line.
    const QRect best = list()->visualRect(list()->listModel()->index(119));
    ASSERT_TRUE(list()->viewport()->rect().contains(best));
    EXPECT_EQ(suite::ui::test::textLines(suite::ui::test::shownOnScreen(list()->viewport()).copy(best)), 1);
}

TEST_F(PeakpickTest, EveryRunListsItsCombinations) {
    // Serial 1 holds firstNumbers(1) and serial 2 firstNumbers(41), so blocks in the two ranges
    // score differently.
    history({drawLine(1, test::firstNumbers(1)), drawLine(2, test::firstNumbers(41))});
    struct Case {
        // A pointer to a member function lets one loop drive every run button.
        void (Form1::*run)();
        int items;
        const char* text4;
    };
    // The counts are the ways to choose 4, 3 or 2 of 16 blocks (1820, 560, 120), 2 of 8 (28) and 2
    // of 10 (45).
    const Case cases[] = {{&Form1::Command2_Click, 1820, " 80"},
                          {&Form1::Command1_Click, 560, " 80"},
                          {&Form1::Command3D4_Click, 120, " 80"},
                          {&Form1::Command3D3_Click, 28, " 80"},
                          {&Form1::Command3D1_Click, 45, " 80"}};
    for (const Case& cs : cases) {
        (w.get()->*cs.run)();
        EXPECT_EQ(list()->count(), cs.items);
        EXPECT_EQ(label(), QString::number(cs.items));
        EXPECT_EQ(box("Text4"), QString::fromUtf8(cs.text4));  // the pair runs leave it
    }
    EXPECT_EQ(box("Text1"), QStringLiteral(" 8"));
    EXPECT_EQ(box("Text2"), QStringLiteral(" 9"));
    EXPECT_EQ(box("Text3"), QStringLiteral(" 80"));
    // Twice the same run gives the same list.
    w->Command3D4_Click();
    const Lines once = list()->items();
    w->Command3D4_Click();
    EXPECT_EQ(list()->items(), once);
    // 1..20 and 41..60: blocks 5..20 and 45..60 hold five numbers each.
    EXPECT_EQ(once.back(), "0010   55   60");
}

TEST_F(PeakpickTest, SaveAndReload) {
    history({drawLine(1, test::firstNumbers(1))});
    // With the list still empty, Save returns before asking for a file.
    w->SSCommand1_Click();
    EXPECT_TRUE(dialogs.fileRequests.empty());  // an empty list shows no dialog

    w->Command3D3_Click();
    const Lines decades = list()->items();
    const QString file = folder.file(QStringLiteral("Melyiket.txt"));
    // The fake dialog answers with this path and records each request for the checks below.
    dialogs.fileAnswer = file;
    w->SSCommand1_Click();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileRequest& r = dialogs.fileRequests.back();
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.fileName, QStringLiteral("Melyiket.txt"));
    EXPECT_EQ(r.filter, QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt"));
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_EQ(r.defaultExt, QStringLiteral("txt"));
    std::string bytes;
    for (const auto& l : decades)
        bytes += l + "\r\n";
    // The file holds each row exactly as listed, each followed by CRLF, with nothing after the
    // last one.
    EXPECT_EQ(readBytes(file), bytes);

    // Back without their leading blank, in the same order.
    w->Command3D4_Click();
    // Filling the list with 120 block pairs first shows that the reload replaces the list rather
    // than adding to it.
    w->SSCommand2_Click();
    EXPECT_FALSE(dialogs.fileRequests.back().save);
    Lines trimmed;
    for (const auto& l : decades)
        trimmed.push_back(l.substr(1));
    EXPECT_EQ(list()->items(), trimmed);
    EXPECT_EQ(label(), QStringLiteral("120"));  // the label stays

    // A cancelled open keeps the list.
    dialogs.fileAnswer.reset();
    // With no answer set, the open dialog counts as cancelled.
    w->SSCommand2_Click();
    EXPECT_EQ(list()->items(), trimmed);
}

TEST_F(PeakpickTest, AFailedSaveSaysSo) {
    w->Command3D4_Click();
    // A folder holding a subfolder sits at the chosen path, so writing a file there fails.
    QDir(folder.path()).mkpath(QStringLiteral("taken/x"));
    dialogs.fileAnswer = folder.file(QStringLiteral("taken"));
    w->SSCommand1_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Hiba a ") + folder.file(QStringLiteral("taken")) +
                                            QString::fromUtf8(" mentésekor - sikertelen mentés !"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2010"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
}

TEST_F(PeakpickTest, ReloadSplitsFieldsAtCommas) {
    writeBytes(folder.file(QStringLiteral("list.txt")),
               std::string("0002   5   10\r\n\"0001   5   15\"\r\n0003, 0000\r\n\r\n0004\r\n"));
    dialogs.fileAnswer = folder.file(QStringLiteral("list.txt"));
    w->SSCommand2_Click();
    // Quotes are dropped, the comma splits 0003 from 0000 without its blank, the blank line
    // becomes an empty item, and the list comes back sorted.
    EXPECT_EQ(list()->items(), (Lines{"", "0000", "0001   5   15", "0002   5   10", "0003", "0004"}));
}

}  // namespace
}  // namespace kenosets
