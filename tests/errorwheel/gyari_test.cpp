#include "errorwheel/faultwheel/gyari.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFontInfo>
#include <QTest>

#include "../support/catalogue_window_test.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/widgets.h"

namespace errorwheel {
namespace {

using namespace suite::ui;
using suite::ui::test::readBytes;
using suite::ui::test::writeBytes;
using Lines = std::vector<std::string>;

class GyariTest : public suite::ui::test::CatalogueWindowTest<Gyari> {
protected:
    GyariTest() : CatalogueWindowTest(QStringLiteral("ktippek.inf")) {}
};

TEST_F(GyariTest, WindowAndItsStartState) {
    open("x\r\n");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Eddigi beépített kulcsok !"));
    EXPECT_TRUE(w->isModal());
    EXPECT_EQ(option(0)->text(), "Tipus");
    EXPECT_EQ(option(1)->text(), "Szám db.");
    EXPECT_EQ(button("Command3D3")->text(), "Hozzáad");
    EXPECT_EQ(button("Command3D2")->text(), "Töröl");
    EXPECT_EQ(button("Kilép")->text(), "Kilép");
    EXPECT_TRUE(option(0)->isChecked());
    EXPECT_TRUE(List2->isHidden());
    EXPECT_EQ(List1->geometry(), List2->geometry());
    // The 12-character name column lines up in the lists and the entry line.
    for (const QWidget* c : std::initializer_list<const QWidget*>{List1, List2, Text1})
        EXPECT_TRUE(QFontInfo(c->font()).fixedPitch()) << c->objectName().toStdString();
}

TEST_F(GyariTest, PlainAndKeyViews) {
    open("30_10_3h.txt x\r\n12_5_2h.txt y\r\n05_3_1h.txt z\r\n");
    EXPECT_EQ(List1->items(), (Lines{"05_3_1h.txt z", "12_5_2h.txt y", "30_10_3h.txt x"}));
    EXPECT_EQ(Label1->text(), "3");

    Text1->setText("typed");
    option(1)->click();
    EXPECT_EQ(List2->items(), (Lines{"10_30__3.txt x", "3_5____1txt z", "5_12___2txt y"}));
    EXPECT_TRUE(List1->isHidden());
    EXPECT_FALSE(List2->isHidden());
    for (const char* b : {"Command3D2", "Command3D3", "Kilép"})
        EXPECT_FALSE(button(b)->isEnabled()) << b;
    EXPECT_EQ(Text1->text(), "typed");

    // Rebuilt from the plain view each time it is chosen.
    option(0)->click();
    EXPECT_TRUE(button("Kilép")->isEnabled());
    Text1->setText("07_4_1h.");
    button("Command3D3")->click();
    option(1)->click();
    EXPECT_EQ(List2->count(), 4);
    EXPECT_EQ(List2->item(2), "4_7____1");
}

TEST_F(GyariTest, MissingOrEmptyFileGivesAnEmptyUncountedList) {
    for (const std::optional<std::string>& bytes : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        open(bytes);
        EXPECT_EQ(List1->count(), 0);
        EXPECT_TRUE(Label1->text().isEmpty());
        w->kilép_click();
        EXPECT_EQ(w->result(), QDialog::Accepted);
        EXPECT_EQ(file(), bytes.value_or("<missing>")) << "nothing to write, none written";
    }
}

TEST_F(GyariTest, AddDeleteAndSave) {
    open("12_5_2h.txt y\r\n30_10_3h.txt x\r\n");
    button("Command3D3")->click();  // empty Text1: nothing
    EXPECT_EQ(List1->count(), 2);

    Text1->setText("05_3_1h.txt  új");
    button("Command3D3")->click();
    EXPECT_EQ(List1->item(0), "05_3_1h.txt  új");
    EXPECT_TRUE(Text1->text().isEmpty());
    EXPECT_EQ(Label1->text(), "3");

    select(1);
    button("Command3D2")->click();
    EXPECT_EQ(List1->items(), (Lines{"05_3_1h.txt  új", "30_10_3h.txt x"}));
    EXPECT_EQ(Label1->text(), "2");
    EXPECT_TRUE(dialogs.messages.empty());
    button("Command3D2")->click();  // nothing selected any more
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Nincs listasor kiválasztva ");
    EXPECT_EQ(dialogs.messages[0].title, "Velmoro-Soft/2000");
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(List1->count(), 2);
    // A line made current by the focus alone is not selected.
    List1->setCurrentIndex(List1->model()->index(0, 0));
    List1->selectionModel()->clearSelection();
    button("Command3D2")->click();
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(List1->count(), 2);

    button("Kilép")->click();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(file(), "05_3_1h.txt  \xFAj\r\n30_10_3h.txt x\r\n");
}

TEST_F(GyariTest, ClickHandsTheFileNameOver) {
    open("05_3_1h.txt z\r\n30_10_3h.txtxy\r\nrövid\r\n");
    w->List1_Click();  // nothing selected: nothing
    EXPECT_TRUE(Text1->text().isEmpty());
    // The first 12 characters, without the blanks that pad the name column
    // (a name ending in a blank would be another file here).
    const std::pair<int, std::string> rows[] = {{0, "05_3_1h.txt"}, {1, "30_10_3h.txt"}, {2, "rövid"}};
    for (const auto& [row, name] : rows) {
        select(row);
        w->List1_Click();
        EXPECT_EQ(Text1->text(), QString::fromStdString(List1->item(row)));
        EXPECT_EQ(mainDialog.fileName(), QString::fromStdString(name)) << row;
    }
    EXPECT_EQ(w->result(), 0);

    emit Text1->doubleClicked();
    EXPECT_TRUE(Text1->text().isEmpty());

    // The name as the program folder spells it, so that loading it finds it.
    writeBytes(folder.file("w21_2000.txt"), "01 02\r\n");
    open("W21_2000.txt régi\r\n");
    select(0);
    w->List1_Click();
    EXPECT_EQ(mainDialog.fileName(), "w21_2000.txt");
}

// No line of the player's is lost: lines past what the list holds wait
// unseen and are written back, a full list says why it takes no line, and
// a line of blanks is a description.
TEST_F(GyariTest, EveryLineOfTheFileIsKept) {
    std::string bytes = "   \r\n";
    for (int i = 0; i < kListCapacity; ++i)
        bytes += std::to_string(10000 + i) + "_5_2h.txt\r\n";
    open(bytes);
    EXPECT_EQ(List1->count(), kListCapacity);
    EXPECT_EQ(List1->item(0), "   ");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "A katalógus 32737 sorából a lista csak 32736-ot mutat ! A többit a Kilép változatlanul visszaírja.");
    EXPECT_EQ(dialogs.messages[0].title, "Velmoro-Soft/2000");
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Information) << "a note, not a refusal";

    Text1->setText("05_3_1h.txt új");
    button("Command3D3")->click();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text,
              "A lista betelt, legfeljebb 32736 kulcsleírás fér el benne ! A leírás nem került be.");
    EXPECT_EQ(Text1->text(), "05_3_1h.txt új");

    button("Kilép")->click();
    EXPECT_EQ(file(), bytes);
}

TEST_F(GyariTest, EveryLineReadsBackAsWritten) { expectLinesReadBackAsWritten(); }

// Down then "Töröl" removes the line the entry box shows, and Esc leaves
// the window and its edits alone.
TEST_F(GyariTest, KeyboardSelectionAndEsc) {
    open("05_3_1h.txt a\r\n12_5_2h.txt b\r\n30_10_3h.txt c\r\n");
    w->show();
    List1->setFocus();
    select(0);
    QTest::keyClick(List1, Qt::Key_Down);
    EXPECT_EQ(Text1->text(), QString::fromStdString(List1->item(1)));
    const std::string shown = List1->item(1);
    button("Command3D2")->click();
    ASSERT_EQ(List1->count(), 2);
    EXPECT_NE(List1->item(0), shown);
    EXPECT_NE(List1->item(1), shown);

    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(List1->count(), 2);
}

TEST_F(GyariTest, UnwritableCatalogueKeepsTheWindowAndItsEdits) {
    open("12_5_2h.txt y\r\n");
    // A folder where the file should go: it cannot be replaced.
    QDir(folder.path()).remove("ktippek.inf");
    QDir(folder.path()).mkdir("ktippek.inf");
    Text1->setText("05_3_1h.txt z");
    button("Command3D3")->click();
    select(0);
    w->List1_DblClick();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("Hiba a "));
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(" mentésekor - sikertelen mentés !"));
    EXPECT_NE(w->result(), QDialog::Accepted);
    EXPECT_EQ(List1->count(), 2);
}

}  // namespace
}  // namespace errorwheel
