/*
 * Drives the Seged list viewer through the test window fixture: a load click asks the scripted
 * dialogs for a file, splits it into list items and may show a capacity notice, while failures
 * clear the list silently. Each test queues the answer in dialogs.fileAnswers before the click
 * that opens the dialog, then checks the list together with the recorded dialogs.fileRequests and
 * dialogs.messages. The last test covers the title, and shows that hiding the window, by button or
 * close box, keeps its items and position for the next showViewer.
 */
#include "common/ui/seged.h"

#include <gtest/gtest.h>

#include "../../support/window_test.h"
#include "common/ui/listbox.h"
#include "common/ui/widgets.h"

namespace suite::ui {
namespace {

// The base fixture supplies folder, dialogs and w, so the constructor only builds the window under
// test.
class SegedTest : public test::WindowTest<Seged> {
protected:
    SegedTest() { w = std::make_unique<Seged>(); }
};

TEST_F(SegedTest, LoadsEveryFieldOfTheChosenFileInFileOrder) {
    // A comma splits a line, quotes go and keep their comma, an empty line
    // is an empty item; the last line needs no line end.
    test::writeBytes(folder.file("lista"), "12,34\r\n\"Velmoro, Soft\"\r\n\r\n   kulcs\n\xF5t\xF6s");
    dialogs.fileAnswers.push_back(folder.file("lista"));
    // The first load clicks the button and later loads call Command3D1_Click directly, so both the
    // button's wiring and the handler are covered.
    w->Command3D1->click();

    // Traced: "12,34" gives two items, the quoted line gives one item that keeps its comma, the
    // bare CR LF gives "", the leading blanks of "   kulcs" are dropped, and the last line,
    // written as raw non-UTF-8 bytes with no line end, still comes back as the expected UTF-8
    // item.
    EXPECT_EQ(w->List1->items(), (std::vector<std::string>{"12", "34", "Velmoro, Soft", "", "kulcs", "őtös"}));
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileRequest& r = dialogs.fileRequests[0];
    EXPECT_FALSE(r.save);
    // The first request opens in the program folder, proposes no name, and uses the all-files
    // filter at index 1.
    EXPECT_EQ(r.folder, folder.path());
    EXPECT_EQ(r.fileName, "");
    EXPECT_EQ(r.filter, FileDialog::kAllFilter);
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_TRUE(dialogs.messages.empty());

    // The next load proposes the file chosen before, and replaces the items.
    test::writeBytes(folder.file("masik.txt"), "egy\r\n");
    dialogs.fileAnswers.push_back(folder.file("masik.txt"));
    w->Command3D1_Click();
    // The proposal is the full path of the earlier choice, not just its file name.
    EXPECT_EQ(dialogs.fileRequests.back().fileName, folder.file("lista"));
    EXPECT_EQ(w->List1->items(), std::vector<std::string>{"egy"});

    // A program that offers text files too.
    w->setOpenFilter(QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt"), QStringLiteral("txt"));
    w->Command3D1_Click();
    EXPECT_EQ(dialogs.fileRequests.back().filter, QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt"));
    EXPECT_EQ(dialogs.fileRequests.back().defaultExt, QStringLiteral("txt"));
}

// A file of more fields than the list holds: the first 32736 show, and the
// viewer says how many there are and how many it leaves out.
TEST_F(SegedTest, AFilePastTheListSaysWhatItLeavesOut) {
    std::string bytes;
    // The lines are numbered from 1, so the last item the list keeps is the text "32736" and 3
    // lines are left out.
    for (int i = 1; i <= kListCapacity + 3; ++i)
        bytes += std::to_string(i) + "\r\n";
    test::writeBytes(folder.file("hosszu.txt"), bytes);
    dialogs.fileAnswers.push_back(folder.file("hosszu.txt"));
    w->Command3D1_Click();
    ASSERT_EQ(w->List1->count(), kListCapacity);
    EXPECT_EQ(w->List1->item(kListCapacity - 1), "32736");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The notice names the capacity, the total of 32739 and the 3 that are left out.
    EXPECT_EQ(dialogs.messages[0].text,
              QString::fromUtf8("A listában csak az első 32736 sor fér el: összesen 32739 sor van, 3 nem látható !"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Velmoro-Soft/2001"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Information);
}

// Each round first loads two items, so a count of 0 afterwards proves that the failed load cleared
// the list; the answers are a cancel (the empty optional), a file that does not exist, and a
// folder instead of a file.
TEST_F(SegedTest, CancelOrAnUnreadableFileLeavesTheListEmptySilently) {
    test::writeBytes(folder.file("lista.txt"), "1\r\n2\r\n");
    for (const std::optional<QString>& answer :
         {std::optional<QString>{}, std::optional<QString>{folder.file("nincs.txt")},
          std::optional<QString>{folder.path()}}) {
        dialogs.fileAnswers.push_back(folder.file("lista.txt"));
        w->Command3D1_Click();
        ASSERT_EQ(w->List1->count(), 2);
        dialogs.fileAnswers.push_back(answer);
        w->Command3D1_Click();
        EXPECT_EQ(w->List1->count(), 0) << answer.value_or("cancel").toStdString();
    }
    // None of the three failures may bring up a message.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SegedTest, EmptyFileGivesAnEmptyList) {
    test::writeBytes(folder.file("ures.txt"), "");
    dialogs.fileAnswers.push_back(folder.file("ures.txt"));
    w->Command3D1_Click();
    // An empty file produces no items at all, not a single empty item.
    EXPECT_EQ(w->List1->count(), 0);
}

// The window is top-level, and both the Vége button (Command3D2) and close() only hide it:
// showViewer brings it back at the same position with both items still there.
TEST_F(SegedTest, VegeAndTheCloseBoxHideAndKeepItemsAndPlace) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Segéd lista megjelenítése           Velmoro-Soft/2001"));
    EXPECT_TRUE(w->isWindow());
    w->showViewer();
    ASSERT_TRUE(w->isVisible());
    w->List1->addItems({"a", "b"});
    w->move(17, 23);
    const QPoint where = w->pos();

    w->Command3D2->click();
    EXPECT_FALSE(w->isVisible());
    w->showViewer();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->pos(), where);
    EXPECT_EQ(w->List1->count(), 2);

    w->close();
    EXPECT_FALSE(w->isVisible());
    w->showViewer();
    EXPECT_EQ(w->pos(), where);
    EXPECT_EQ(w->List1->count(), 2);
}

}  // namespace
}  // namespace suite::ui
