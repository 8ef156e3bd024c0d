/*
 * Tests the catalogue window over the fixture, which writes the given bytes as gtippek.inf, loads
 * the window, records every message box instead of showing it and reads the file back. Tests call
 * the click handlers directly, then check the list items, the count in Label1, the recorded
 * messages and the file bytes. Edits live only in the list until kilép_click writes every line,
 * sorted, in CP1250 with CRLF endings. Closing writes nothing, and Form_Load reads the file again.
 * open(std::nullopt) leaves the file as it stands: missing in a fresh folder, or what the last
 * save wrote.
 */
#include "goaltoto/pitchcheck/gyari.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTest>

#include "../support/catalogue_window_test.h"
#include "common/core/encoding.h"
#include "common/core/listorder.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/widgets.h"

namespace goaltoto {
namespace {

using namespace suite::ui;
using suite::ui::test::readBytes;
using suite::ui::test::writeBytes;
using Lines = std::vector<std::string>;

// std::string::resize pads with blanks, or cuts a longer string to n, so the name and event
// columns start at fixed positions.
std::string padded(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}

// Every test here reads and writes the catalogue under this file name.
class GyariTest : public suite::ui::test::CatalogueWindowTest<Gyari> {
protected:
    GyariTest() : CatalogueWindowTest(QStringLiteral("gtippek.inf")) {}
};

// The case-insensitive order puts "ak.txt" before "GK1.TXT" and "GK1.TXT" before "gk2.txt". Plain
// byte order would put the upper-case name first.
TEST_F(GyariTest, WindowListsTheCatalogueInCaseInsensitiveOrder) {
    open("gk2.txt  b\r\nGK1.TXT  a\r\nak.txt\r\n");
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Eddigi beépített kulcsok !"));
    EXPECT_EQ(option(0)->text(), QString::fromUtf8("File név"));
    EXPECT_EQ(option(1)->text(), QString::fromUtf8("Események"));
    EXPECT_EQ(button("Command3D3")->text(), QString::fromUtf8("Hozzáad"));
    EXPECT_EQ(button("Command3D2")->text(), QString::fromUtf8("Töröl"));
    EXPECT_EQ(button("Kilép")->text(), QString::fromUtf8("Kilép"));
    EXPECT_TRUE(option(0)->isChecked());
    EXPECT_TRUE(List2->isHidden());
    EXPECT_EQ(List1->geometry(), List2->geometry());
    EXPECT_FALSE(w->isModal());
    for (const QWidget* c : std::initializer_list<const QWidget*>{List1, List2, Text1})
        EXPECT_TRUE(QFontInfo(c->font()).fixedPitch()) << "character positions line up";
    EXPECT_EQ(List1->items(), (Lines{"ak.txt", "GK1.TXT  a", "gk2.txt  b"}));
    EXPECT_EQ(Label1->text(), "3");
}

// Esc leaves the window and its unsaved edits alone: "Kilép" and the close
// box are the ways out.
TEST_F(GyariTest, EscLeavesTheWindowAndItsEdits) {
    open("a.txt\r\n");
    w->show();
    Text1->setText("b.txt");
    w->Command3D3_Click();
    // Esc is sent both to the window and to the focused entry line, and the added line must still
    // be listed afterwards.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QTest::keyClick(Text1, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(List1->items(), (Lines{"a.txt", "b.txt"}));
}

// Label1 stays blank rather than showing "0" when no line was read.
TEST_F(GyariTest, MissingOrEmptyFileGivesAnEmptyCatalogue) {
    open(std::nullopt);
    EXPECT_EQ(List1->count(), 0);
    EXPECT_TRUE(Label1->text().isEmpty());
    open("");
    EXPECT_EQ(List1->count(), 0);
    EXPECT_TRUE(Label1->text().isEmpty());
    w->Command3D2_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8("Nincs listasor kiválasztva "));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
}

// The proposed name is the first 12 characters of the line with the blanks cut off. "gk3.txt     "
// gives "gk3.txt", and "nagyonhosszunev.txt" gives "nagyonhosszu".
TEST_F(GyariTest, ClickingADescriptionProposesItsFileName) {
    open("gk3.txt     harmadik\r\nnagyonhosszunev.txt x\r\n");
    List1->setCurrentIndexRow(0);
    w->List1_Click();
    EXPECT_EQ(Text1->text(), "gk3.txt     harmadik");
    // The name column's padding would name another file here.
    EXPECT_EQ(mainDialog.fileName(), "gk3.txt");
    List1->setCurrentIndexRow(1);
    w->List1_Click();
    EXPECT_EQ(mainDialog.fileName(), "nagyonhosszu") << "12 characters";
}

// The Cancel answer must leave both the list and the entry text alone. An Ok answer adds the line
// and clears the entry.
TEST_F(GyariTest, AddAndDeleteAskFirstAndKilepSavesSorted) {
    open("b.txt\r\n");
    w->Command3D3_Click();  // empty entry line: nothing, no question
    EXPECT_TRUE(dialogs.messages.empty());
    Text1->setText("A.txt  új");
    dialogs.messageAnswer = MsgResult::Cancel;
    w->Command3D3_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8("Biztos, hogy új kulcsleírást akar megadni ?"));
    EXPECT_EQ(dialogs.messages[0].title, "Velmoro-Soft/2004");
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(List1->count(), 1);
    EXPECT_EQ(Text1->text(), QString::fromUtf8("A.txt  új"));
    dialogs.messageAnswer = MsgResult::Ok;
    w->Command3D3_Click();
    Text1->setText("c.txt");
    w->Command3D3_Click();
    EXPECT_EQ(List1->items(), (Lines{"A.txt  új", "b.txt", "c.txt"}));
    EXPECT_TRUE(Text1->text().isEmpty());
    EXPECT_EQ(Label1->text(), "3");

    // Row 1 of the sorted list is "b.txt".
    List1->setCurrentIndexRow(1);
    dialogs.messageAnswer = MsgResult::Cancel;
    w->Command3D2_Click();
    EXPECT_EQ(List1->count(), 3);
    EXPECT_EQ(dialogs.messages.back().text,
              QString::fromUtf8("Biztos, hogy törölni akarja a kiválasztott kulcsleírást ?"));
    dialogs.messageAnswer = MsgResult::Ok;
    w->Command3D2_Click();
    EXPECT_EQ(List1->items(), (Lines{"A.txt  új", "c.txt"}));
    EXPECT_EQ(Label1->text(), "2");
    // The deletion leaves no row selected, so a further delete is refused with the same message as
    // on an empty list.
    const std::size_t asked = dialogs.messages.size();
    w->Command3D2_Click();
    ASSERT_EQ(dialogs.messages.size(), asked + 1);
    EXPECT_EQ(dialogs.messages.back().text, QString::fromUtf8("Nincs listasor kiválasztva "));
    EXPECT_EQ(List1->count(), 2) << "no line selected: nothing removed";

    EXPECT_EQ(file(), "b.txt\r\n") << "nothing is written before Kilép";
    w->show();
    w->kilép_click();
    EXPECT_EQ(file(), suite::toCp1250("A.txt  új") + "\r\nc.txt\r\n");
    EXPECT_FALSE(w->isVisible());
}

// The close box drops the added "b.txt", and Form_Load brings back only what is on disk.
TEST_F(GyariTest, CloseBoxSavesNothingAndAFailedSaveKeepsTheWindow) {
    open("a.txt\r\n");
    Text1->setText("b.txt");
    w->Command3D3_Click();
    w->show();
    w->close();
    EXPECT_EQ(file(), "a.txt\r\n");
    w->Form_Load();
    EXPECT_EQ(List1->items(), (Lines{"a.txt"})) << "showing again reads the file again";

    // The catalogue's place is taken by a folder: the save fails, is
    // reported, and the window stays with the edits.
    QFile::remove(folder.file("gtippek.inf"));
    // A folder with the catalogue's name cannot be opened for writing, so the save fails.
    QDir(folder.path()).mkdir("gtippek.inf");
    Text1->setText("b.txt");
    w->Command3D3_Click();
    w->show();
    w->kilép_click();
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().icon, MsgIcon::Critical);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(List1->count(), 2);
}

// A wheel named in a different letter case from its file is proposed as
// the file is spelt, as the catalogue file itself is found; a name that no
// file has stays as written.
TEST_F(GyariTest, TheProposedNameIsTheFileWhateverItsCase) {
    // On disk the file is spelt in lower case, but the catalogue line names it "W21_2000.txt".
    writeBytes(folder.file("w21_2000.txt"), "01 01 01 01 01 01\r\n");
    open("W21_2000.txt 21. fordulo\r\nGK9.TXT      nincs ilyen\r\n");
    List1->setCurrentIndexRow(1);
    w->List1_Click();
    EXPECT_EQ(mainDialog.fileName(), "w21_2000.txt");
    option(1)->click();
    // The row is picked by its leading name, so the check does not depend on how the event view
    // orders these two lines.
    List2->setCurrentIndexRow(List2->items()[0].starts_with("W21") ? 0 : 1);
    w->List2_Click();
    EXPECT_EQ(mainDialog.fileName(), "w21_2000.txt");
    option(0)->click();
    List1->setCurrentIndexRow(0);
    w->List1_Click();
    EXPECT_EQ(mainDialog.fileName(), "GK9.TXT");
}

// More lines than the list holds: the list shows the first ones, a message
// says so, and "Kilép" writes every line back, in order.
TEST_F(GyariTest, LinesBeyondTheListAreKeptAndWrittenBack) {
    // 7919 shares no factor with 33000, so i*7919 % 33000 visits every number below 33000 exactly
    // once. This gives 33000 distinct names in scrambled order.
    std::vector<std::string> lines;
    for (int i = 0; i < 33000; ++i)
        lines.push_back("gk" + std::to_string((i * 7919) % 33000) + ".txt leírás");
    std::string bytes;
    for (const std::string& l : lines)
        bytes += suite::toCp1250(l) + "\r\n";
    open(bytes);
    // Only 32736 of the 33000 lines fit in the list. The rest stay held and are written back on
    // save.
    EXPECT_EQ(List1->count(), 32736);
    EXPECT_EQ(Label1->text(), "32736");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              QString::fromUtf8("A katalógus 33000 sorából a lista csak 32736-ot mutat ! A többit a Kilép "
                                "változatlanul visszaírja."));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Information) << "a note, not a refusal";

    // Full: "Hozzáad" says why and keeps the text; nothing is asked.
    Text1->setText("zz.txt új");
    // The second recorded message shows that no OK/Cancel question came before the refusal.
    w->Command3D3_Click();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text,
              QString::fromUtf8("A lista betelt, legfeljebb 32736 kulcsleírás fér el benne ! A leírás nem került be."));
    EXPECT_EQ(dialogs.messages[1].icon, MsgIcon::Critical);
    EXPECT_EQ(Text1->text(), QString::fromUtf8("zz.txt új"));

    // One shown line deleted, one added in its room: the file holds the
    // lines the list could not show, unchanged, among the others.
    const std::string deleted = List1->item(5);
    List1->setCurrentIndexRow(5);
    w->Command3D2_Click();
    Text1->setText("zz.txt új");
    w->Command3D3_Click();
    w->show();
    w->kilép_click();
    // The expected file is every original line minus the deleted one plus the new one. It is
    // stable-sorted with the same comparison the list uses.
    std::vector<std::string> expected = lines;
    expected.erase(std::find(expected.begin(), expected.end(), deleted));
    expected.push_back("zz.txt új");
    std::stable_sort(expected.begin(), expected.end(), suite::listTextLess);
    std::string written;
    for (const std::string& l : expected)
        written += suite::toCp1250(l) + "\r\n";
    EXPECT_EQ(file(), written);

    // Read again, the same file comes back.
    open(std::nullopt);
    w->show();
    w->kilép_click();
    EXPECT_EQ(file(), written);
}

// This runs the fixture's shared round-trip check on this window.
TEST_F(GyariTest, EveryLineReadsBackAsWritten) { expectLinesReadBackAsWritten(); }

// A description of blanks only is a record: it is saved, and read back,
// also as the only line of the file.
TEST_F(GyariTest, ALineOfBlanksSurvivesTheRoundTrip) {
    // A line of three blanks is not trimmed away. It is listed, saved and read back as it is.
    open(std::nullopt);
    Text1->setText("   ");
    w->Command3D3_Click();
    EXPECT_EQ(List1->items(), (Lines{"   "}));
    w->show();
    w->kilép_click();
    EXPECT_EQ(file(), "   \r\n");
    open(std::nullopt);
    EXPECT_EQ(List1->items(), (Lines{"   "}));
    EXPECT_EQ(Label1->text(), "1");
    // Truly empty lines at the end are no descriptions.
    open("a.txt\r\n  \r\n\r\n\r\n");
    EXPECT_EQ(List1->items(), (Lines{"  ", "a.txt"}));
}

TEST_F(GyariTest, EventViewOrdersByTheEventText) {
    // In each line the event text starts at column 39. The event view keeps 22 characters of it
    // with the trailing blanks cut off, so c shows only "aranylabda".
    const std::string a = padded("gk3.txt     B fordulo", 39) + "Bajnokok";
    const std::string b = padded("gk1.txt     A", 39) + "Bajnokok";
    const std::string c = padded("gk2.txt", 39) + padded("aranylabda", 22) + "2010 tavasz, 13 meccs";
    const std::string d = "gk9.txt";
    open(a + "\r\n" + b + "\r\n" + c + "\r\n" + d + "\r\n");
    option(1)->click();
    EXPECT_TRUE(List1->isHidden());
    EXPECT_FALSE(List2->isHidden());
    // d has no event text, so it sorts first. a and b share "Bajnokok", and b comes out before a
    // even though the file lists a first.
    EXPECT_EQ(List2->items(), (Lines{d, padded("gk2.txt", 39) + "aranylabda", b, a}));
    // The event view allows only Kilép; adding and deleting work only in the file-name view.
    EXPECT_FALSE(button("Command3D2")->isEnabled());
    EXPECT_FALSE(button("Command3D3")->isEnabled());
    EXPECT_TRUE(button("Kilép")->isEnabled());

    // A click in the event list empties the entry line instead of copying the row into it. It
    // still proposes the row's file name.
    Text1->setText("x");
    List2->setCurrentIndexRow(1);
    w->List2_Click();
    EXPECT_TRUE(Text1->text().isEmpty());
    EXPECT_EQ(mainDialog.fileName(), "gk2.txt");

    option(0)->click();
    EXPECT_FALSE(List1->isHidden());
    EXPECT_TRUE(List2->isHidden());
    EXPECT_TRUE(button("Command3D2")->isEnabled());
    EXPECT_TRUE(button("Command3D3")->isEnabled());
}

}  // namespace
}  // namespace goaltoto
