/*
 * Tests rememberLastPath and recallLastPath, which keep the last used file path as one line in
 * filenev.txt inside a folder and read it back split into folder and file name. The path is
 * written in Windows-1250 with CR LF when the code page holds it, and in UTF-8 otherwise. Reading
 * trims blanks, strips surrounding quotes and keeps only the first line. Commas stay inside the
 * name.
 */
#include "common/core/lastpath.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace suite {
namespace {

using LastPath = test::TempFolder;

TEST_F(LastPath, RemembersInTheCodePage) {
    ASSERT_TRUE(rememberLastPath(dir_, "C:\\Lottó\\ötös.txt"));
    EXPECT_EQ(bytesOf(path("filenev.txt")), "C:\\Lott\xF3\\\xF6t\xF6s.txt\r\n");
    ASSERT_TRUE(rememberLastPath(dir_, "/home/ő/b.txt"));
    EXPECT_EQ(bytesOf(path("filenev.txt")), "/home/\xF5/b.txt\r\n");
    // Writing into a folder that does not exist reports failure.
    EXPECT_FALSE(rememberLastPath(path("missing"), "/a/b.txt"));
}

TEST_F(LastPath, ReusesAnUpperCaseFile) {
    // A file whose name differs only in case is overwritten in place, and no second file appears.
    put("FILENEV.TXT", "old\r\n");
    ASSERT_TRUE(rememberLastPath(dir_, "/a/b.txt"));
    EXPECT_EQ(entries(), std::vector<std::string>{"FILENEV.TXT"});
    EXPECT_EQ(bytesOf(path("FILENEV.TXT")), "/a/b.txt\r\n");
    const auto got = recallLastPath(dir_);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->fileName, "b.txt");
}

TEST_F(LastPath, RecallsFolderAndName) {
    const struct {
        std::string content;
        std::optional<std::pair<std::string, std::string>> expected;
    } cases[] = {
        {"C:\\a\\b.txt\r\n", {{"C:\\a\\", "b.txt"}}},
        {"/home/x/y,z.txt", {{"/home/x/", "y,z.txt"}}},
        {"\"C:\\a b\\c.txt\"\r\n", {{"C:\\a b\\", "c.txt"}}},
        {"  /a/b\r\n", {{"/a/", "b"}}},
        {"C:/a\\b/c", {{"C:/a\\b/", "c"}}},
        {"/a/dir/", {{"/a/dir/", ""}}},
        {"name.txt", {{"", "name.txt"}}},
        {"first\r\nsecond\\x", {{"", "first"}}},
        {"C:\\L\xF5tt\xF3\\\xF6.txt\r\n", {{"C:\\Lőttó\\", "ö.txt"}}},
        {"", std::nullopt},
        {"\r\n", std::nullopt},
    };
    // The split comes after the last slash or backslash, whichever kind. A path with neither has
    // an empty folder, and a path ending in a separator has an empty name. An empty first line
    // recalls nothing.
    for (const auto& c : cases) {
        put("filenev.txt", c.content);
        const auto got = recallLastPath(dir_);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.content;
        if (got) {
            EXPECT_EQ(got->folder, c.expected->first) << c.content;
            EXPECT_EQ(got->fileName, c.expected->second) << c.content;
        }
    }
}

TEST_F(LastPath, NothingToRecallWithoutTheFile) {
    EXPECT_FALSE(recallLastPath(dir_).has_value());
    EXPECT_FALSE(recallLastPath(path("missing")).has_value());
}

TEST_F(LastPath, RoundTrip) {
    const std::string saved = "/srv/Lottó adatok/Ötös, 2024.txt";
    ASSERT_TRUE(rememberLastPath(dir_, saved));
    const auto got = recallLastPath(dir_);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->folder + got->fileName, saved);
    EXPECT_EQ(got->fileName, "Ötös, 2024.txt");
}

TEST_F(LastPath, PathsTheCodePageCannotHoldGoOutInUtf8) {
    // Each path has a character outside the code page, so the file holds its UTF-8 bytes
    // unchanged.
    for (const std::string saved : {"/home/ő/Лото/ötös.txt", "/data/抽選/5.txt", "C:\\Ωmega\\a.txt"}) {
        ASSERT_TRUE(rememberLastPath(dir_, saved));
        EXPECT_EQ(bytesOf(path("filenev.txt")), saved + "\r\n") << saved;
        const auto got = recallLastPath(dir_);
        ASSERT_TRUE(got.has_value()) << saved;
        EXPECT_EQ(got->folder + got->fileName, saved);
    }
    // A "?" of the path itself is no sign of a missing letter.
    ASSERT_TRUE(rememberLastPath(dir_, "/a/ő?.txt"));
    // The question mark alone does not push the path into UTF-8, so it still goes out in the code
    // page.
    EXPECT_EQ(bytesOf(path("filenev.txt")), "/a/\xF5?.txt\r\n");
}

}  // namespace
}  // namespace suite
