/*
 * Checks exportListNumbered, which writes a ListBox's rows to a numbered text file in the program
 * folder and reports the outcome in a message box. Before each test the fixture resets the shared
 * numberedLists() state so numbering starts fresh. It also points the program folder at a scratch
 * folder and records message requests in answers instead of showing them.
 */
#include "common/ui/numberedlist.h"

#include <gtest/gtest.h>

#include "../../support/window_support.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"

namespace suite::ui {
namespace {

class ExportListNumberedTest : public ::testing::Test {
protected:
    void SetUp() override { numberedLists() = suite::NumberedLists{}; }
    test::ProgramFolderScope folder;
    test::DialogAnswers answers;
    ListBox list;
};

TEST_F(ExportListNumberedTest, WritesTheListAndNamesTheFileWritten) {
    list.addItem(std::string("2   101000100100000001"));
    list.addItem(std::string("1   101001000000100001"));
    exportListNumbered(nullptr, list);
    // With the numbering freshly reset, the second export lands in lista002.txt. Its rows keep
    // list order and end in CRLF, and the second message names that file.
    exportListNumbered(nullptr, list);

    EXPECT_EQ(test::readBytes(folder.file("lista002.txt")), "2   101000100100000001\r\n1   101001000000100001\r\n");
    ASSERT_EQ(answers.messages.size(), 2u);
    const MessageRequest& m = answers.messages[1];
    EXPECT_EQ(m.text,
              QStringLiteral("A mentés az ") + folder.file("lista002.txt") + QStringLiteral(" file-ba történt !"));
    EXPECT_EQ(m.title, QStringLiteral("Velmoro-soft/2001"));
    EXPECT_EQ(m.icon, MsgIcon::Information);
    EXPECT_EQ(list.count(), 2);
}

TEST_F(ExportListNumberedTest, AFailedWriteShowsTheSaveFailureOnly) {
    const QString missing = folder.file("nincs");
    // The folder does not exist, so the write fails. Exactly one critical message follows, naming
    // the path the first file would have had.
    setProgramFolder(missing.toStdString());
    exportListNumbered(nullptr, list);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text,
              QStringLiteral("Hiba a ") + missing + QStringLiteral("/lista001.txt mentésekor - sikertelen mentés !"));
    EXPECT_EQ(answers.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(answers.messages[0].title, QStringLiteral("Velmoro-soft/2001"));
}

}  // namespace
}  // namespace suite::ui
