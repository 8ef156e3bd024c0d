/*
 * Tests numberedListName and NumberedLists, which write each list exported in one run to the next
 * numbered lista file in a folder. The number is zero-padded to at least three digits. Lines go
 * out in Windows-1250, each ending in CR LF. A failed write still uses up its number.
 */
#include "common/core/numberedlist.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace suite {
namespace {

TEST(NumberedListTest, NameCarriesAtLeastThreeDigits) {
    struct Case {
        long long number;
        const char* name;
    };
    for (const Case& c : {Case{1, "lista001.txt"}, Case{12, "lista012.txt"}, Case{999, "lista999.txt"},
                          Case{1000, "lista1000.txt"}, Case{32768, "lista32768.txt"}})
        EXPECT_EQ(numberedListName(c.number), c.name);
    EXPECT_EQ(messageText(numberedlist::kMessages[numberedlist::Message::Written], {"/data/lista002.txt"}),
              "A mentés az /data/lista002.txt file-ba történt !");
}

class NumberedListFolder : public test::TempFolder {};

TEST_F(NumberedListFolder, EachExportOfARunGetsTheNextFile) {
    NumberedLists run;
    const std::vector<std::vector<std::string>> lists{{"1   101000100100000001", " blank around "}, {}, {"ő"}};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const NumberedListResult r = run.exportLines(dir_, lists[i]);
        EXPECT_TRUE(r.written);
        // The i-th export takes number i+1, and an empty list gives an empty file.
        EXPECT_EQ(r.file, path(numberedListName(static_cast<long long>(i) + 1)));
    }
    EXPECT_EQ(run.counter(), 3);
    EXPECT_EQ(bytesOf(path("lista001.txt")), "1   101000100100000001\r\n blank around \r\n");
    EXPECT_EQ(bytesOf(path("lista002.txt")), "");
    EXPECT_EQ(bytesOf(path("lista003.txt")), "\xF5\r\n");  // Windows-1250
}

TEST_F(NumberedListFolder, ANewRunReplacesTheFilesOfTheLastOne) {
    // A new run starts again at 1 and overwrites the file whose name differs only in case,
    // returning that name.
    put("LISTA001.TXT", "old\r\n");
    NumberedLists run;
    const NumberedListResult r = run.exportLines(dir_, {"new"});
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.file, path("LISTA001.TXT"));  // the file that was really written
    EXPECT_EQ(entries(), std::vector<std::string>{"LISTA001.TXT"});
    EXPECT_EQ(bytesOf(r.file), "new\r\n");
}

TEST_F(NumberedListFolder, AFailedWriteIsReportedAndUsesUpItsNumber) {
    NumberedLists run;
    const NumberedListResult r = run.exportLines(dir_ / "missing", {"x"});
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.file, dir_ / "missing" / "lista001.txt");
    // The failed first export used number 1, so the next one gets 2.
    EXPECT_EQ(run.exportLines(dir_, {"x"}).file, path("lista002.txt"));
}

}  // namespace
}  // namespace suite
