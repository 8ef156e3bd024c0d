/*
 * Tests the wheel-file helpers. isWheelFirstLine judges a trimmed first field, and listWheelFiles
 * scans a folder for text files whose first line passes. dateText formats a time to the minute,
 * and byDate reorders a listing by that text. The WheelFolder fixture gives each test a fresh
 * temporary directory, writes files with a chosen modification time and removes the directory
 * afterwards. dateText reads local time, so the date test pins TZ to UTC while it runs.
 */
#include "drawreplay/wheelfiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <utility>

#include <unistd.h>

namespace drawreplay {
namespace {

namespace fs = std::filesystem;

// The cases pin the rule down: after trimming, a field of 2, 5, 8 … 29 characters passes, while 7
// characters ("0102 03") or 32 characters (11 numbers) do not. "1 2 3" has a passing length of 5
// but a digit where a blank is expected. Length is counted in characters, so "Ő" counts once.
TEST(WheelFiles, FirstLineLayout) {
    struct Case {
        std::string_view field;
        bool wheel;
    };
    for (const Case& c : {
             Case{"01 02 03 04 05", true}, Case{"  07  ", true},  // outer blanks do not count
             Case{"01 02 03 04 05 06 07 08 09 10", true},         // 29 characters
             Case{"01 02 03 04 05 06 07 08 09 10 11", false},     // 11 numbers
             Case{"1 2 3", false},                                // valid length, a digit in place 3
             Case{"0102 03", false},                              // 7 characters
             Case{"ab cd", true},                                 // the digits are not examined
             Case{"", false}, Case{"Ő1 02", true},                // characters, not bytes
         })
        EXPECT_EQ(isWheelFirstLine(c.field), c.wheel) << c.field;
}

class WheelFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the trailing XXXXXX in place, so the buffer must be writable and it
        // then holds the created directory's name.
        std::string pattern = (fs::temp_directory_path() / "wheelfilesXXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    // remove_all also takes the subdirectory and files a test leaves behind.
    void TearDown() override { fs::remove_all(dir); }
    void file(const std::string& name, const std::string& bytes, std::time_t modified = 1'700'000'000) {
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << bytes;
        // The time_t goes through system_clock into the filesystem clock, so each file gets a
        // known minute; the default gives every file the same time.
        fs::last_write_time(p, fs::file_time_type::clock::from_sys(std::chrono::system_clock::from_time_t(modified)));
    }
    std::vector<std::string> names(const std::vector<WheelFileEntry>& entries) const {
        std::vector<std::string> out;
        for (const auto& e : entries)
            out.push_back(e.name);
        return out;
    }
    fs::path dir;
};

TEST_F(WheelFolder, ListsTheTextFilesThatBeginWithAWheelRow) {
    file("b.txt", "\"01 02 03 04 05\"\r\n");
    file("A.TXT", " 05 12 33 48 70 \r\n");
    file("a very long wheel name.txt", "01 02,03\r\n");  // a comma ends the field
    file("empty.txt", "");                               // nothing to examine: stays
    file("three.txt", "1 2 3\r\n");
    file("note.txt", "Kedves játékos!\r\n");
    file("blank.txt", "\r\n01 02\r\n");  // an empty first line is no row
    file("kulcs.dat", "01 02\r\n");
    file(".hidden.txt", "01 02\r\n");
    file("FILENEV.TXT", "01 02\r\n");
    fs::create_directory(dir / "dir.txt");

    const std::vector<WheelFileEntry> entries = listWheelFiles(dir);
    // The order is by name ignoring case. The empty file stays, while the non-row first lines, the
    // .dat file, the hidden file, FILENEV.TXT and the directory are all left out.
    EXPECT_EQ(names(entries), (std::vector<std::string>{"a very long wheel name.txt", "A.TXT", "b.txt", "empty.txt"}));
    for (const auto& e : entries)
        EXPECT_EQ(e.dateText.size(), kDateTextWidth);
    // "A.TXT" is five characters followed by eight blanks, then a tab and the date text.
    EXPECT_EQ(entries[1].text(), "A.TXT" + std::string(8, ' ') + '\t' + entries[1].dateText);
    // A missing file gives a result that converts to false, and b.txt's field comes back without
    // its quotes.
    EXPECT_FALSE(readFirstField(dir / "missing.txt"));
    EXPECT_EQ(readFirstField(dir / "b.txt"), "01 02 03 04 05");
}

TEST_F(WheelFolder, DateOrderFallsBackToNameOrder) {
    // TZ is saved and forced to UTC so dateText's local time is fixed; the last lines restore or
    // unset it.
    const char* tz = std::getenv("TZ");
    const std::string saved = tz ? tz : "";
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(dateText(0), "19700101 0000");
    EXPECT_EQ(dateText(1'262'304'000 - 60), "20091231 2359");

    file("c.txt", "01 02\r\n", 1'262'304'000);       // 2010-01-01 00:00
    file("b.txt", "01 02\r\n", 1'262'304'000 + 30);  // the same minute
    file("a.txt", "01 02\r\n", 1'262'304'000 + 3600);
    file("d.txt", "01 02\r\n", 1'262'304'000 - 60);
    const std::vector<WheelFileEntry> entries = listWheelFiles(dir);
    EXPECT_EQ(names(entries), (std::vector<std::string>{"a.txt", "b.txt", "c.txt", "d.txt"}));
    // b.txt and c.txt share the minute "20100101 0000" and keep name order. d.txt, a minute
    // earlier, comes first, and a.txt, an hour later, comes last.
    EXPECT_EQ(names(byDate(entries)), (std::vector<std::string>{"d.txt", "b.txt", "c.txt", "a.txt"}));

    if (tz)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace drawreplay
