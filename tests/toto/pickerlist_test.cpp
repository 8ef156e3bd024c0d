/*
 * Tests the file picker helpers. pickerNameField lower-cases a file name and pads or cuts it to a
 * field sized by a TextWidth measure. listPickerFiles scans a folder for text files whose first
 * line, read by readFirstLine, passes a given test. pickerNameOrder and pickerDateOrder return
 * orders of indexes into that list. The PickerFolder fixture gives each test an empty temporary
 * folder named after the test and removes it afterwards.
 */
#include "common/core/pickerlist.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace suite {
namespace {

namespace fs = std::filesystem;

// A face where every character is `each` twips wide.
TextWidth flat(int each) {
    // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte
    // 'Á' counts once.
    return [each](std::string_view text) {
        int n = 0;
        for (unsigned char c : text)
            n += (c & 0xC0) != 0x80;
        return n * each;
    };
}

TEST(PickerNameField, PaddedCutAndNarrowed) {
    // At 60 twips a letter every expected field is 32 characters long, at 100 twips 24: long names
    // are cut and end in "..", short ones are padded with blanks.
    const struct {
        const char* what;
        std::string name;
        int each;
        std::string field;
    } cases[] = {
        {"short, padded to 32", "KULCS.TXT", 60, "kulcs.txt" + std::string(23, ' ')},
        {"40 letters end in ..", std::string(36, 'A') + ".txt", 60, std::string(30, 'a') + ".."},
        {"narrowed, blanks at the end stay", "Kulcs.txt", 100, "kulcs.txt" + std::string(15, ' ')},
        {"narrowed into the name", std::string(26, 'b') + ".txt", 100, std::string(22, 'b') + ".."},
        {"narrowed to the name's last letters", std::string(19, 'c') + ".txt", 100, std::string(19, 'c') + ".tx.."},
        {"accented capitals lower-cased", "ÁRVÍZTŰRŐ.txt", 60, "árvíztűrő.txt" + std::string(19, ' ')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pickerNameField(c.name, flat(c.each)), c.field) << c.what;
}

class PickerFolder : public ::testing::Test {
protected:
    PickerFolder() {
        // The test's own name keeps the tests' folders apart; remove_all first clears what an
        // earlier run left behind.
        folder = fs::temp_directory_path() /
                 ("picker_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~PickerFolder() override { fs::remove_all(folder); }
    void file(const std::string& name, const std::string& bytes, int daysAgo = 0) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        // Back-dates the modification time by whole days so the date order can be checked.
        fs::last_write_time(folder / name, fs::file_time_type::clock::now() - std::chrono::hours(24 * daysAgo));
    }
    fs::path folder;
};

// Fourteen signs with blanks between them: 27 characters before the CR LF, the shape totoListed
// accepts.
const std::string kRow = "1 x 2 1 x 2 1 x 2 1 x 2 1 x\r\n";

// The listing test of the toto files, on the first line as read.
bool totoListed(std::string_view line) {
    // Blanks on both ends are trimmed, so a row indented by blanks still passes.
    std::string_view t = line;
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    // 27 characters with a blank second character; a first character of any kind is allowed.
    return t.size() == 27 && t[1] == ' ';
}

TEST_F(PickerFolder, ListsTextFilesWhoseFirstLinePasses) {
    file("b.txt", kRow);
    // The name keeps its capitals here; only the entry's name field is lower-cased.
    file("A.TXT", "   " + kRow);                       // blanks first: listed
    file("c.txt", "abcdefghijklmnopqrstuvwxyz0\r\n");  // 27, no blank second
    file("d.txt", "");                                 // no line
    file("e.dat", kRow);                               // not a text file
    fs::create_directories(folder / "f.txt");          // a folder
    file("g.txt", kRow + "anything\r\n");
    // Only b.txt, A.TXT and g.txt pass: c.txt has no blank second, d.txt has no line, e.dat is not
    // .txt and f.txt is a folder.
    const auto files = listPickerFiles(folder, totoListed, flat(60));
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].name, "A.TXT");
    EXPECT_EQ(files[1].name, "b.txt");
    EXPECT_EQ(files[2].name, "g.txt");
    EXPECT_EQ(files[0].path, folder / "A.TXT");
    // The entry is the 32-character name field ("a.txt" and 27 blanks), a tab, then the date key.
    EXPECT_EQ(files[0].entry, "a.txt" + std::string(27, ' ') + "\t" + files[0].dateKey);
    // Ten characters with dashes at 4 and 7: a year-month-day shape.
    ASSERT_EQ(files[0].dateKey.size(), 10u);
    EXPECT_EQ(files[0].dateKey[4], '-');
    EXPECT_EQ(files[0].dateKey[7], '-');
}

TEST_F(PickerFolder, NameAndDateOrders) {
    file("new.txt", kRow, 0);
    file("old.txt", kRow, 400);
    file("mid.txt", kRow, 30);
    const auto files = listPickerFiles(folder, totoListed, flat(60));
    std::vector<std::string> byName, byDate;
    for (std::size_t i : pickerNameOrder(files))
        byName.push_back(files[i].name);
    for (std::size_t i : pickerDateOrder(files))
        byDate.push_back(files[i].name);
    EXPECT_EQ(byName, (std::vector<std::string>{"mid.txt", "new.txt", "old.txt"}));
    // Oldest first: 400, then 30, then 0 days ago.
    EXPECT_EQ(byDate, (std::vector<std::string>{"old.txt", "mid.txt", "new.txt"}));
}

TEST_F(PickerFolder, FirstLineOnly) {
    file("a.txt", "first\r\nsecond\r\n");
    file("b.txt", "");
    file("c.txt", "\r\nsecond");
    // Returns the text before the first CR LF; an empty file and a missing file give nullopt,
    // while a file that starts with CR LF gives an empty line.
    EXPECT_EQ(readFirstLine(folder / "a.txt"), "first");
    EXPECT_EQ(readFirstLine(folder / "b.txt"), std::nullopt);
    EXPECT_EQ(readFirstLine(folder / "c.txt"), "");
    EXPECT_EQ(readFirstLine(folder / "none.txt"), std::nullopt);
}

}  // namespace
}  // namespace suite
