/*
 * Checks reading and writing of wheel files. wheelRows turns file text into rows padded to six
 * columns. saveWidth picks from the six range boxes how many characters of each row are saved, and
 * savedLines cuts the rows to that width. sortedRows orders the rows. writeWheelFile and
 * readWheelFile round-trip them through a real file inside a temporary folder.
 */
#include "goaltoto/wheelfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <stdlib.h>

namespace goaltoto {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// Makes a unique folder under /tmp with mkdtemp for one test, and removes it with everything in it
// when the test ends.
class TempFolder {
public:
    TempFolder() {
        char name[] = "/tmp/goaltoto_wheelfile_XXXXXX";
        path_ = ::mkdtemp(name);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    fs::path file(const char* name) const { return path_ / name; }

private:
    fs::path path_;
};

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Reads every byte unchanged, so the CRLF line ends that were written can be compared exactly.
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(WheelFile, RecordsBecomeRowsOfSixColumns) {
    struct Case {
        const char* name;
        const char* text;
        Lines rows;
    };
    // A line may end in CRLF or LF, and each comma also ends a record. An empty line before a
    // later record becomes a row of 01s, while empty or blank lines at the end are dropped.
    const Case cases[] = {
        {"short lines", "01 02\r\n03\r\n", {"01 02 01 01 01 01", "03 01 01 01 01 01"}},
        {"an empty line in the middle",
         "01\r\n\r\n02\r\n",
         {"01 01 01 01 01 01", "01 01 01 01 01 01", "02 01 01 01 01 01"}},
        {"empty lines at the end are no records", "01\r\n\r\n  \r\n", {"01 01 01 01 01 01"}},
        {"quotes dropped", "\"01 03\"\r\n", {"01 03 01 01 01 01"}},
        {"a comma splits the line", "01,02\n", {"01 01 01 01 01 01", "02 01 01 01 01 01"}},
        {"seven columns stay whole", "01 02 03 04 05 06 07\r\n", {"01 02 03 04 05 06 07"}},
        {"no line end after the last", "05 04 03 02 01 01", {"05 04 03 02 01 01"}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wheelRows(c.text), c.rows) << c.name;
}

TEST(WheelFile, SaveWidthCutsOnlyTrailingColumnsOfRangeOne) {
    using R = std::array<std::string, 6>;
    // The width is 3 × columns − 1: two columns give 5 and six give 17. Columns are cut only from
    // the right, and only while their box reads 1. A box of 3, a blank box or "x" stops the cut,
    // and the first column always stays.
    const std::pair<R, std::size_t> cases[] = {
        {R{"3", "2", "1", "1", "1", "1"}, 5},
        {R{"3", "2", "3", "3", "3", "3"}, 17},
        // A fixed column in front or in the middle keeps the columns after it.
        {R{"3", "1", "3", "3", "3", "3"}, 17},
        {R{"1", "3", "1", "1", "1", "1"}, 5},
        // At least one column: never an empty line.
        {R{"1", "1", "1", "1", "1", "1"}, 2},
        {R{" 1 ", "1", "1", "1", "1", "1"}, 2},
        // A box without a number says nothing about its column: kept.
        {R{"", "1", "1", "1", "1", "1"}, 2},
        {R{"3", "2", "", "1", "1", "1"}, 8},
        {R{"3", "2", "x", "", "", ""}, 17},
    };
    for (const auto& [ranges, width] : cases)
        EXPECT_EQ(saveWidth(ranges), width) << ranges[0] << "," << ranges[1] << "," << ranges[2];
}

TEST(WheelFile, SavedLinesCutEachRow) {
    // Each row is cut to its first five characters, and a row already as short as "02 01" is kept
    // as it is. Width 17 drops the seventh column together with the blank before it.
    EXPECT_EQ(savedLines({"01 03 02 01 01 01", "02 01", "01 02 03 04 05 06 07"}, 5),
              (Lines{"01 03", "02 01", "01 02"}));
    EXPECT_EQ(savedLines({"01 02 03 04 05 06 07"}, 17), (Lines{"01 02 03 04 05 06"}));
    EXPECT_EQ(savedLines({"Nincs hiba !"}, 5), (Lines{"Nincs"}));
}

TEST(WheelFile, SortedRowsAscendingEqualRowsKept) {
    // Plain text order applies: "01 02" sorts before "01 02 01" because it is its prefix. Both
    // equal "02 01" rows stay.
    EXPECT_EQ(sortedRows({"02 01", "01 02 01", "01 02", "01 01", "02 01"}),
              (Lines{"01 01", "01 02", "01 02 01", "02 01", "02 01"}));
}

TEST(WheelFile, WrittenWholeWithCrLfAndReadBack) {
    TempFolder folder;
    const fs::path file = folder.file("gkulcs.txt");
    ASSERT_TRUE(writeWheelFile(file, {"01 03", "02 01"}));
    EXPECT_EQ(bytesOf(file), "01 03\r\n02 01\r\n");
    // Reading pads the saved two-column rows back to six columns with 01.
    EXPECT_EQ(readWheelFile(file), (Lines{"01 03 01 01 01 01", "02 01 01 01 01 01"}));
    // A missing file reads as no result.
    EXPECT_FALSE(readWheelFile(folder.file("nincs.txt")));
    // A folder that is not there: reported, nothing written.
    EXPECT_FALSE(writeWheelFile(folder.file("nincs") / "x.txt", {"01"}));
    EXPECT_FALSE(fs::exists(folder.file("nincs")));
}

}  // namespace
}  // namespace goaltoto
