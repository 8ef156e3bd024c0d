/*
 * Tests reading draw lines, reading the history files that hold them, and saving the five-number
 * lottery history to its two files. A line holds a serial, then three-character number fields
 * found by character column. The file tests run in a temporary folder, and the save tests check
 * that a refused or failed save leaves both files and the folder's entries as they were, including
 * writes in place under simulated disk faults.
 */
#include "common/core/drawline.h"

#include <gtest/gtest.h>

#include "common/core/textfile.h"
#include "temp_folder.h"

namespace suite {
namespace {

// Blanks, tabs included, are skipped among the digits, and reading stops at the first other
// character: "1 2" gives 12 and "9x9" gives 9. A sign, a letter or no digit first gives 0.
TEST(DrawLine, FieldValueTakesLeadingDigitsBlanksIgnored) {
    struct Case {
        std::string_view piece;
        int value;
    };
    for (const Case& c : {Case{" 05", 5}, Case{"0012", 12}, Case{"1 2", 12}, Case{"  7", 7}, Case{"", 0},
                          Case{"   ", 0}, Case{"ab1", 0}, Case{" -5", 0}, Case{"9x9", 9}, Case{"\t42", 42}})
        EXPECT_EQ(drawFieldValue(c.piece), c.value) << "'" << c.piece << "'";
}

// The serial fills four columns, then each number is a blank and two digits; j picks the field
// after the serial, and j of 0 names no field and gives 0.
TEST(DrawLine, SerialAndNumbersStandInTheirColumns) {
    const std::string lotto = "0123 05 12 33 48 90";
    EXPECT_EQ(drawSerial(lotto), 123);
    EXPECT_EQ(drawLineNumbers(lotto, kLotto5Count), (std::vector<int>{5, 12, 33, 48, 90}));
    EXPECT_EQ(drawLineNumber(lotto, 3), 33);
    EXPECT_EQ(drawLineNumber(lotto, 0), 0);

    // A short line gives 0 for the numbers it lacks.
    EXPECT_EQ(drawLineNumbers("0007 01 02", kLotto5Count), (std::vector<int>{1, 2, 0, 0, 0}));

    // Twenty three-character fields after a four-character serial make the 64 characters asserted;
    // numbers below 10 take a leading 0 to fill their field.
    std::string keno = "4321";
    for (int n = 1; n <= kKenoCount; ++n)
        keno += (n * 4 < 10 ? " 0" : " ") + std::to_string(n * 4);
    ASSERT_EQ(keno.size(), 64u);
    const std::vector<int> numbers = drawLineNumbers(keno, kKenoCount);
    ASSERT_EQ(numbers.size(), 20u);
    for (int j = 1; j <= kKenoCount; ++j) {
        EXPECT_EQ(numbers[static_cast<std::size_t>(j - 1)], j * 4);
        EXPECT_EQ(drawLineNumber(keno, j), j * 4);
    }

    // Columns count characters: an accented letter in the serial is one.
    EXPECT_EQ(drawLineNumbers("ő001 05 06 07 08 09", kLotto5Count), (std::vector<int>{5, 6, 7, 8, 9}));
}

// The serial takes the first four columns, blanks and all, and reaches past them only over digits
// that a blank then follows. So "10000 06" reads 10000, but "10000" alone reads 1000, and "12345x
// 01 02" reads 1234 with "5x" as the first field.
TEST(DrawLine, SerialsPastFourDigitsMoveTheFields) {
    struct Case {
        std::string_view line;
        std::string_view serialText;
        int serial;
        std::vector<int> numbers;
    };
    for (const Case& c : {
             Case{"9999 01 02 03 04 05", "9999", 9999, {1, 2, 3, 4, 5}},
             Case{"10000 06 07 08 09 10", "10000", 10000, {6, 7, 8, 9, 10}},
             Case{"123456 90 89 88 87 86", "123456", 123456, {90, 89, 88, 87, 86}},
             Case{"10000", "1000", 1000, {0, 0, 0, 0, 0}},         // no blank after the digits: the columns
             Case{"12345x 01 02", "1234", 1234, {5, 1, 2, 0, 0}},  // nor after a letter
             Case{"0012 05", "0012", 12, {5, 0, 0, 0, 0}},
             Case{"12 3 05 06 07 08 09", "12 3", 123, {5, 6, 7, 8, 9}},
             Case{"", "", 0, {0, 0, 0, 0, 0}},
             Case{"10000 ő1 02 03 04 05", "10000", 10000, {0, 2, 3, 4, 5}},
         }) {
        EXPECT_EQ(drawSerialText(c.line), c.serialText) << c.line;
        EXPECT_EQ(drawSerial(c.line), c.serial) << c.line;
        EXPECT_EQ(drawLineNumbers(c.line, kLotto5Count), c.numbers) << c.line;
        for (int j = 1; j <= kLotto5Count; ++j)
            EXPECT_EQ(drawLineNumber(c.line, j), c.numbers[static_cast<std::size_t>(j - 1)]) << c.line << " #" << j;
    }
    // newestSerial reads the last line's serial, and findSerial the index of the line holding a
    // given serial, both past 9999 too.
    const DrawHistory h{{"9999 01 02 03 04 05", "10000 06 07 08 09 10", "10001 11 12 13 14 15"}};
    EXPECT_EQ(h.newestSerial(), 10001);
    EXPECT_EQ(h.findSerial(10000), std::optional<std::size_t>{1});
    EXPECT_FALSE(h.findSerial(1000));
}

// Numbers outside the pool are left out: 00, 91 and the " -3" field, which reads as 0. That leaves
// 5 and 90.
TEST(DrawLine, SetLeavesOutNumbersOutsideThePool) {
    const NumberSet s = drawLineSet("0001 00 05 91 90 -3", kLotto5Count, kLotto5Pool);
    EXPECT_EQ(s.count(), 2);
    EXPECT_TRUE(s.test(5));
    EXPECT_TRUE(s.test(90));
}

class DrawHistoryFile : public test::TempFolder {};

// Quotes and leading blanks are dropped, so quoted and bare lines read alike. The file is found
// whatever the case of its name: LOTTO5.OLD answers kLotto5CopyName.
TEST_F(DrawHistoryFile, ReadsQuotedAndBareLinesAlike) {
    put("LOTTO5.OLD", "\"0001 01 02 03 04 05\"\r\n  0002 10 20 30 40 50\r\n\"0003 07 17 27 37 47\"\n");
    const auto h = readDrawHistory(dir_, kLotto5CopyName);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->lines,
              (std::vector<std::string>{"0001 01 02 03 04 05", "0002 10 20 30 40 50", "0003 07 17 27 37 47"}));
    EXPECT_EQ(h->newestSerial(), 3);
    EXPECT_EQ(h->findSerial(2), 1u);
    EXPECT_FALSE(h->findSerial(4));
    EXPECT_FALSE(h->findSerial(-1));

    // A missing file gives no history at all; an empty one gives an empty history whose newest
    // serial is 0.
    EXPECT_FALSE(readDrawHistory(dir_, kKenoCopyName));
    put("keno.old", "");
    const auto empty = readDrawHistory(dir_, kKenoCopyName);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->lines.empty());
    EXPECT_EQ(empty->newestSerial(), 0);
}

// Trailing empty or blank lines, with either line ending, are dropped and do not count as draws.
TEST_F(DrawHistoryFile, EmptyLinesAtTheEndAreNoDraws) {
    for (const std::string_view tail : {"\r\n\r\n", "\n\n\n", "\r\n \r\n\t\r\n", "\r\n\r\n  "}) {
        put("lotto5.old", std::string("\"0001 01 02 03 04 05\"\r\n\"0002 10 20 30 40 50\"") + std::string(tail));
        const auto h = readDrawHistory(dir_, kLotto5CopyName);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->lines.size(), 2u) << tail;
        EXPECT_EQ(h->newestSerial(), 2) << tail;
    }
    // Empty lines between draws stay: they keep their place in the history.
    put("lotto5.old", "0001 01 02 03 04 05\r\n\r\n0002 10 20 30 40 50\r\n\r\n");
    EXPECT_EQ(readDrawHistory(dir_, kLotto5CopyName)->lines,
              (std::vector<std::string>{"0001 01 02 03 04 05", "", "0002 10 20 30 40 50"}));
    // A history of empty lines only is read as an empty one.
    put("lotto5.old", "\r\n\r\n");
    EXPECT_TRUE(readDrawHistory(dir_, kLotto5CopyName)->lines.empty());
}

// Serials take four digits with leading zeros, and numbers two. Each history line is quoted and
// ends in CRLF; no draws give no bytes.
TEST(Lotto5Writer, NumbersTheLinesFromOneAndQuotesThem) {
    EXPECT_EQ(lotto5LineText(7, {1, 2, 30, 45, 90}), "0007 01 02 30 45 90");
    EXPECT_EQ(lotto5HistoryBytes({{5, 12, 33, 48, 90}, {1, 2, 3, 4, 5}}),
              "\"0001 05 12 33 48 90\"\r\n\"0002 01 02 03 04 05\"\r\n");
    EXPECT_EQ(lotto5HistoryBytes({}), "");
}

// Both files get the same bytes and keep the names they already have, case included; no lower-case
// file is added beside them.
TEST_F(DrawHistoryFile, SaveWritesBothFilesAlikeUnderTheirExistingNames) {
    put("Lotto5.TXT", "old\r\n");
    put("LOTTO5.old", "older\r\n");
    const HistorySaveResult r = saveLotto5History(dir_, {{5, 12, 33, 48, 90}});
    ASSERT_TRUE(r.ok());
    const std::string expected = "\"0001 05 12 33 48 90\"\r\n";
    EXPECT_EQ(bytesOf(path("Lotto5.TXT")), expected);
    EXPECT_EQ(bytesOf(path("LOTTO5.old")), expected);
    EXPECT_EQ(entries(), (std::vector<std::string>{"LOTTO5.old", "Lotto5.TXT"}));

    // An empty grid makes two empty files.
    ASSERT_TRUE(saveLotto5History(dir_, {}).ok());
    EXPECT_EQ(bytesOf(path("Lotto5.TXT")), "");
    EXPECT_EQ(bytesOf(path("LOTTO5.old")), "");
}

TEST_F(DrawHistoryFile, FailedSaveLeavesBothFilesAsTheyWere) {
    // Either file that cannot be replaced (here a folder in its place)
    // stops the save before the other is touched.
    for (const std::string_view blocked : {kLotto5HistoryName, kLotto5CopyName}) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        const std::string_view other = blocked == kLotto5HistoryName ? kLotto5CopyName : kLotto5HistoryName;
        put(other, "\"0001 01 02 03 04 05\"\r\n");
        // A folder where the file should be makes its replacement fail.
        std::filesystem::create_directory(path(blocked));

        const HistorySaveResult r = saveLotto5History(dir_, {{5, 12, 33, 48, 90}, {6, 7, 8, 9, 10}});
        EXPECT_EQ(r.status, HistorySaveStatus::WriteFailed) << blocked;
        EXPECT_EQ(r.failedFile, path(blocked));
        EXPECT_EQ(bytesOf(path(other)), "\"0001 01 02 03 04 05\"\r\n") << blocked;
        EXPECT_TRUE(std::filesystem::is_directory(path(blocked)));
        EXPECT_EQ(entries().size(), 2u) << "no temporary file is left";
    }
}

// One draw over kMaxDrawSerial is refused before any file is touched. Exactly kMaxDrawSerial draws
// save, and they read back as 9999 lines with serial 9999.
TEST_F(DrawHistoryFile, MoreDrawsThanTheSerialHoldsAreNotSaved) {
    put("lotto5.txt", "keep\r\n");
    const std::vector<Lotto5Draw> draws(kMaxDrawSerial + 1, Lotto5Draw{1, 2, 3, 4, 5});
    EXPECT_EQ(saveLotto5History(dir_, draws).status, HistorySaveStatus::TooManyDraws);
    EXPECT_EQ(bytesOf(path("lotto5.txt")), "keep\r\n");
    EXPECT_EQ(entries(), (std::vector<std::string>{"lotto5.txt"}));

    const std::vector<Lotto5Draw> full(kMaxDrawSerial, Lotto5Draw{1, 2, 3, 4, 5});
    ASSERT_TRUE(saveLotto5History(dir_, full).ok());
    const auto h = readDrawHistory(dir_, kLotto5CopyName);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->lines.size(), 9999u);
    EXPECT_EQ(h->newestSerial(), 9999);
}

// The history in a folder that takes no new file, written in place, on a
// disk that runs out of room.
class HistoryInPlace : public DrawHistoryFile {
protected:
    void SetUp() override {
        DrawHistoryFile::SetUp();
        // Refusing temporary files makes the save write each file in place.
        AtomicFileWriter::refuseTemporaryFiles(true);
    }
    void TearDown() override {
        // Both settings are set on the class, not on one writer, so they are cleared before the
        // next test runs.
        AtomicFileWriter::simulateDirectWriteFaults({});
        AtomicFileWriter::refuseTemporaryFiles(false);
        DrawHistoryFile::TearDown();
    }
};

// Each draw has five different numbers within 1..90: the first cycles through 1..80, the last
// through 85..90, and the middle three stay 82 to 84.
std::vector<Lotto5Draw> manyDraws(int count) {
    std::vector<Lotto5Draw> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back({1 + i % 80, 82, 83, 84, 85 + i % 6});
    return draws;
}

TEST_F(HistoryInPlace, ASaveWithoutRoomLeavesBothFilesAsTheyWere) {
    std::vector<Lotto5Draw> draws = manyDraws(3000);
    const std::string saved = lotto5HistoryBytes(draws);
    // The same draws unquoted: a save rewrites every byte.
    std::string bare;
    for (std::size_t i = 0; i < draws.size(); ++i)
        bare += lotto5LineText(static_cast<int>(i) + 1, draws[i]) + "\r\n";
    draws.push_back({7, 17, 27, 37, 47});
    // The bytes that one more quoted line adds to the saved history.
    const std::size_t appended = lotto5HistoryBytes(draws).size() - saved.size();

    // Each case starts both files from old, sets a byte budget or disk fault, and expects the
    // named file to fail. Even where the copy is the one that fails, the history keeps its old
    // bytes.
    const struct {
        const char* what;
        std::string old;
        DirectWriteFaults faults;
        std::string_view failed;
    } cases[] = {
        {"no room to reserve", saved, {.fullDisk = true}, kLotto5HistoryName},
        {"the history runs out of room", bare, {.writableBytes = 61440}, kLotto5HistoryName},
        {"the copy runs out of room", saved, {.writableBytes = appended + 10}, kLotto5CopyName},
        {"the copy runs out of room on a rewrite", bare, {.writableBytes = saved.size() + 4096}, kLotto5CopyName},
        {"no reservation and no room", saved, {.noReservation = true, .writableBytes = 3}, kLotto5HistoryName},
    };
    for (const auto& c : cases) {
        put(kLotto5HistoryName, c.old);
        put(kLotto5CopyName, c.old);
        AtomicFileWriter::simulateDirectWriteFaults(c.faults);
        // Faults are cleared as soon as the save returns, so only the save runs under them.
        const HistorySaveResult r = saveLotto5History(dir_, draws);
        AtomicFileWriter::simulateDirectWriteFaults({});
        EXPECT_EQ(r.status, HistorySaveStatus::WriteFailed) << c.what;
        EXPECT_EQ(r.failedFile, path(c.failed)) << c.what;
        // Whole files compared (a difference would print thousands of lines).
        EXPECT_TRUE(bytesOf(path(kLotto5HistoryName)) == c.old) << c.what;
        EXPECT_TRUE(bytesOf(path(kLotto5CopyName)) == c.old) << c.what;
        // Nothing is left beside the two files.
        EXPECT_EQ(entries(), (std::vector<std::string>{"lotto5.old", "lotto5.txt"})) << c.what;
    }

    // With room for both, both are saved.
    put(kLotto5HistoryName, bare);
    put(kLotto5CopyName, bare);
    ASSERT_TRUE(saveLotto5History(dir_, draws).ok());
    EXPECT_TRUE(bytesOf(path(kLotto5HistoryName)) == lotto5HistoryBytes(draws));
    EXPECT_TRUE(bytesOf(path(kLotto5CopyName)) == lotto5HistoryBytes(draws));
}

}  // namespace
}  // namespace suite
