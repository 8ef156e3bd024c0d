#include "errorwheel/faultwheel/gyari.h"

#include <QDir>
#include <gtest/gtest.h>

#include "../support/window_support.h"
#include "common/ui/listbox.h"
#include "common/ui/widgets.h"

namespace errorwheel {
namespace {

using namespace suite::ui;
using suite::ui::test::readBytes;
using suite::ui::test::writeBytes;
using Lines = std::vector<std::string>;

class GyariTest : public ::testing::Test {
protected:
    // Opens the window on a catalogue file of these bytes (none: no file).
    void open(const std::optional<std::string>& bytes) {
        if (bytes) writeBytes(folder.file("ktippek.inf"), *bytes);
        w = std::make_unique<Gyari>(mainDialog);
        w->Form_Load();
    }
    std::string file() const { return readBytes(folder.file("ktippek.inf")); }
    void select(int row) { w->List1->setCurrentIndexRow(row); }

    suite::ui::test::DialogAnswers dialogs;
    suite::ui::test::ProgramFolderScope folder;
    FileDialog mainDialog;
    std::unique_ptr<Gyari> w;
};

TEST_F(GyariTest, WindowAndItsStartState) {
    open("x\r\n");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Eddigi beépített kulcsok !"));
    EXPECT_EQ(w->Option1[0]->text(), "Tipus");
    EXPECT_EQ(w->Option1[1]->text(), "Szám db.");
    EXPECT_EQ(w->Command3D3->text(), "Hozzáad");
    EXPECT_EQ(w->Command3D2->text(), "Töröl");
    EXPECT_EQ(w->Kilép->text(), "Kilép");
    EXPECT_TRUE(w->Option1[0]->isChecked());
    EXPECT_TRUE(w->List2->isHidden());
    EXPECT_EQ(w->List1->geometry(), w->List2->geometry());
}

TEST_F(GyariTest, PlainAndKeyViews) {
    open("30_10_3h.txt x\r\n12_5_2h.txt y\r\n05_3_1h.txt z\r\n");
    EXPECT_EQ(w->List1->items(), (Lines{"05_3_1h.txt z", "12_5_2h.txt y", "30_10_3h.txt x"}));
    EXPECT_EQ(w->Label1->text(), "3");

    w->Text1->setText("typed");
    w->Option1[1]->click();
    EXPECT_EQ(w->List2->items(), (Lines{"10_30__3.txt x", "3_5____1txt z", "5_12___2txt y"}));
    EXPECT_TRUE(w->List1->isHidden());
    EXPECT_FALSE(w->List2->isHidden());
    for (QWidget* b : {static_cast<QWidget*>(w->Command3D2), static_cast<QWidget*>(w->Command3D3),
                       static_cast<QWidget*>(w->Kilép)})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(w->Text1->text(), "typed");

    // Rebuilt from the plain view each time it is chosen.
    w->Option1[0]->click();
    EXPECT_TRUE(w->Kilép->isEnabled());
    w->Text1->setText("07_4_1h.");
    w->Command3D3->click();
    w->Option1[1]->click();
    EXPECT_EQ(w->List2->count(), 4);
    EXPECT_EQ(w->List2->item(2), "4_7____1");
}

TEST_F(GyariTest, MissingOrEmptyFileGivesAnEmptyUncountedList) {
    for (const std::optional<std::string>& bytes : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        open(bytes);
        EXPECT_EQ(w->List1->count(), 0);
        EXPECT_TRUE(w->Label1->text().isEmpty());
        w->kilép_click();
        EXPECT_EQ(w->result(), QDialog::Accepted);
        EXPECT_EQ(file(), "");
    }
}

TEST_F(GyariTest, AddDeleteAndSave) {
    open("12_5_2h.txt y\r\n30_10_3h.txt x\r\n");
    w->Command3D3->click();  // empty Text1: nothing
    EXPECT_EQ(w->List1->count(), 2);

    w->Text1->setText("05_3_1h.txt  új");
    w->Command3D3->click();
    EXPECT_EQ(w->List1->item(0), "05_3_1h.txt  új");
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_EQ(w->Label1->text(), "3");

    select(1);
    w->Command3D2->click();
    EXPECT_EQ(w->List1->items(), (Lines{"05_3_1h.txt  új", "30_10_3h.txt x"}));
    EXPECT_EQ(w->Label1->text(), "2");
    EXPECT_TRUE(dialogs.messages.empty());
    w->Command3D2->click();  // nothing selected any more
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Nincs listasor kiválasztva ");
    EXPECT_EQ(dialogs.messages[0].title, "Velmoro-Soft/2000");
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(w->List1->count(), 2);
    // A line made current by the focus alone is not selected.
    w->List1->setCurrentIndex(w->List1->model()->index(0, 0));
    w->List1->selectionModel()->clearSelection();
    w->Command3D2->click();
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(w->List1->count(), 2);

    w->Kilép->click();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(file(), "05_3_1h.txt  \xFAj\r\n30_10_3h.txt x\r\n");
}

TEST_F(GyariTest, ClickHandsTheFileNameOver) {
    open("05_3_1h.txt z\r\n30_10_3h.txtxy\r\nrövid\r\n");
    w->List1_Click();  // nothing selected: nothing
    EXPECT_TRUE(w->Text1->text().isEmpty());
    // The first 12 characters, without the blanks that pad the name column
    // (a name ending in a blank would be another file here).
    const std::pair<int, std::string> rows[] = {{0, "05_3_1h.txt"}, {1, "30_10_3h.txt"}, {2, "rövid"}};
    for (const auto& [row, name] : rows) {
        select(row);
        w->List1_Click();
        EXPECT_EQ(w->Text1->text(), QString::fromStdString(w->List1->item(row)));
        EXPECT_EQ(mainDialog.fileName(), QString::fromStdString(name)) << row;
    }
    EXPECT_EQ(w->result(), 0);

    emit w->Text1->doubleClicked();
    EXPECT_TRUE(w->Text1->text().isEmpty());
}

TEST_F(GyariTest, UnwritableCatalogueKeepsTheWindowAndItsEdits) {
    open("12_5_2h.txt y\r\n");
    // A folder where the file should go: it cannot be replaced.
    QDir(folder.path()).remove("ktippek.inf");
    QDir(folder.path()).mkdir("ktippek.inf");
    w->Text1->setText("05_3_1h.txt z");
    w->Command3D3->click();
    select(0);
    w->List1_DblClick();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("Hiba a "));
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(" mentésekor - sikertelen mentés !"));
    EXPECT_NE(w->result(), QDialog::Accepted);
    EXPECT_EQ(w->List1->count(), 2);
}

}  // namespace
}  // namespace errorwheel
