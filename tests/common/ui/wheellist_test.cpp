/*
 * Tests saveWheelList and loadWheelList, each of which takes a parent, a FileDialog, the ListBox
 * and a message title. test::DialogAnswers supplies the single file answer and records requests
 * and messages, so each test sets fileAnswer before each call.
 */
#include "common/ui/wheellist.h"

#include <gtest/gtest.h>

#include "../../support/window_support.h"
#include "common/ui/dialogs.h"
#include "common/ui/listbox.h"

namespace suite::ui {
namespace {

class WheelListTest : public ::testing::Test {
protected:
    test::ProgramFolderScope folder;
    test::DialogAnswers answers;
    FileDialog dialog;
    ListBox list{true};
};

TEST_F(WheelListTest, SaveWritesTheListedRowsOrNothing) {
    answers.fileAnswer = folder.file("kulcs.txt");
    // An empty list returns false before any dialog is asked for.
    EXPECT_FALSE(saveWheelList(nullptr, dialog, list, "T"));  // empty: no dialog
    EXPECT_TRUE(answers.fileRequests.empty());

    list.addItem(std::string(" 03 04 "));
    list.addItem(std::string(" 01 02 "));
    // Success returns the chosen path. The file holds the rows in the list's own order, which here
    // puts " 01 02 " first although it was added second.
    EXPECT_EQ(saveWheelList(nullptr, dialog, list, "T"), folder.file("kulcs.txt"));
    EXPECT_EQ(test::readBytes(folder.file("kulcs.txt")), " 01 02 \r\n 03 04 \r\n");
    // The request proposes the bare file name, not a path.
    EXPECT_EQ(answers.fileRequests.at(0).fileName, "kulcs.txt");

    // A path in a folder that does not exist makes the write fail: false, and one message under
    // the title the caller gave.
    answers.fileAnswer = folder.file("nincs/kulcs.txt");
    EXPECT_FALSE(saveWheelList(nullptr, dialog, list, "T"));
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].title, "T");
}

TEST_F(WheelListTest, LoadReplacesTheListOnlyWithAWheelReadAndSaysWhenItIsFull) {
    list.addItem(std::string("kept"));
    // A cancel (no answer) and a missing file both return false and leave the old item in place.
    answers.fileAnswer.reset();
    EXPECT_FALSE(loadWheelList(nullptr, dialog, list, "T"));
    answers.fileAnswer = folder.file("nincs.txt");
    EXPECT_FALSE(loadWheelList(nullptr, dialog, list, "T"));
    EXPECT_EQ(list.items(), (std::vector<std::string>{"kept"}));

    std::string big;
    // This file is kListCapacity + 5 lines long; the load still returns true but keeps only
    // kListCapacity rows, and it warns once with the exclamation icon.
    for (int i = 0; i < kListCapacity + 5; ++i)
        big += "01 02\r\n";
    test::writeBytes(folder.file("big.txt"), big);
    answers.fileAnswer = folder.file("big.txt");
    EXPECT_TRUE(loadWheelList(nullptr, dialog, list, "T"));
    EXPECT_EQ(list.count(), kListCapacity);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, QStringLiteral("Lista betelt, maximum 32736 sor tölthető be !"));
    EXPECT_EQ(answers.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(answers.messages[0].title, "T");  // the window's own
}

}  // namespace
}  // namespace suite::ui
