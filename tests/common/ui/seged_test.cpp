#include "common/ui/seged.h"

#include <gtest/gtest.h>

#include "../../support/window_support.h"
#include "common/ui/listbox.h"
#include "common/ui/widgets.h"

namespace suite::ui {
namespace {

class SegedTest : public ::testing::Test {
protected:
    test::ProgramFolderScope folder;
    test::DialogAnswers answers;
    Seged seged;
};

TEST_F(SegedTest, LoadsEveryFieldOfTheChosenFileInFileOrder) {
    // A comma splits a line, quotes go and keep their comma, an empty line
    // is an empty item; the last line needs no line end.
    test::writeBytes(folder.file("lista"), "12,34\r\n\"Velmoro, Soft\"\r\n\r\n   kulcs\n\xF5t\xF6s");
    answers.fileAnswers.push_back(folder.file("lista"));
    seged.Command3D1->click();

    EXPECT_EQ(seged.List1->items(), (std::vector<std::string>{"12", "34", "Velmoro, Soft", "", "kulcs", "őtös"}));
    ASSERT_EQ(answers.fileRequests.size(), 1u);
    const FileRequest& r = answers.fileRequests[0];
    EXPECT_FALSE(r.save);
    EXPECT_EQ(r.folder, folder.path());
    EXPECT_EQ(r.fileName, "");
    EXPECT_EQ(r.filter, FileDialog::kAllFilter);
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_TRUE(answers.messages.empty());

    // The next load proposes the file chosen before, and replaces the items.
    test::writeBytes(folder.file("masik.txt"), "egy\r\n");
    answers.fileAnswers.push_back(folder.file("masik.txt"));
    seged.Command3D1_Click();
    EXPECT_EQ(answers.fileRequests.back().fileName, folder.file("lista"));
    EXPECT_EQ(seged.List1->items(), std::vector<std::string>{"egy"});

    // A program that offers text files too.
    seged.setOpenFilter(QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt"), QStringLiteral("txt"));
    seged.Command3D1_Click();
    EXPECT_EQ(answers.fileRequests.back().filter, QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt"));
    EXPECT_EQ(answers.fileRequests.back().defaultExt, QStringLiteral("txt"));
}

TEST_F(SegedTest, CancelOrAnUnreadableFileLeavesTheListEmptySilently) {
    test::writeBytes(folder.file("lista.txt"), "1\r\n2\r\n");
    for (const std::optional<QString>& answer :
         {std::optional<QString>{}, std::optional<QString>{folder.file("nincs.txt")},
          std::optional<QString>{folder.path()}}) {
        answers.fileAnswers.push_back(folder.file("lista.txt"));
        seged.Command3D1_Click();
        ASSERT_EQ(seged.List1->count(), 2);
        answers.fileAnswers.push_back(answer);
        seged.Command3D1_Click();
        EXPECT_EQ(seged.List1->count(), 0) << answer.value_or("cancel").toStdString();
    }
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(SegedTest, EmptyFileGivesAnEmptyList) {
    test::writeBytes(folder.file("ures.txt"), "");
    answers.fileAnswers.push_back(folder.file("ures.txt"));
    seged.Command3D1_Click();
    EXPECT_EQ(seged.List1->count(), 0);
}

TEST_F(SegedTest, VegeAndTheCloseBoxHideAndKeepItemsAndPlace) {
    EXPECT_EQ(seged.windowTitle(), QStringLiteral(" Segéd lista megjelenítése           Velmoro-Soft/2001"));
    EXPECT_TRUE(seged.isWindow());
    seged.showViewer();
    ASSERT_TRUE(seged.isVisible());
    seged.List1->addItems({"a", "b"});
    seged.move(17, 23);
    const QPoint where = seged.pos();

    seged.Command3D2->click();
    EXPECT_FALSE(seged.isVisible());
    seged.showViewer();
    EXPECT_TRUE(seged.isVisible());
    EXPECT_EQ(seged.pos(), where);
    EXPECT_EQ(seged.List1->count(), 2);

    seged.close();
    EXPECT_FALSE(seged.isVisible());
    seged.showViewer();
    EXPECT_EQ(seged.pos(), where);
    EXPECT_EQ(seged.List1->count(), 2);
}

}  // namespace
}  // namespace suite::ui
