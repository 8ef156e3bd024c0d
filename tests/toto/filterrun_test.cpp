/*
 * Tests the toto filtering functions on real files in a folder of each test's own. runFilter reads
 * wheel rows from an input file, scores each row against a counter (MarkedCounter for ticked
 * signs, FileCounter for result lines) and writes to the output only the rows whose hit count is
 * not ticked in the SkipSet. runHitCheck scores the same rows into listed entries and a hit
 * distribution. Both report progress to a suite::WorkObserver and give up when it asks to stop.
 * The rest covers the input and result file checks, the log blocks and their appending, and the
 * order in which checkFilter and checkHitCheck refuse.
 */
#include "toto/filterrun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "toto/runlog.h"
#include "toto/sievecheck.h"

namespace toto {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder under the system temp directory, named after the test, and the
// folder is removed when the test ends.
class FilterFiles : public ::testing::Test {
protected:
    FilterFiles() {
        folder = fs::temp_directory_path() /
                 ("toto_filter_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears anything left under this name before, so every test starts in an empty folder.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~FilterFiles() override { fs::remove_all(folder); }
    // Binary mode, so CR LF endings reach the file unchanged; the path is returned for the call
    // under test.
    fs::path file(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path folder;
};

// Ticks sign column 1 of each of the 13 matches, so a "1" in a match is a hit; the 14th sign is
// never scored, as the row ending in "1" in AllBoxesTickedKeepOnlyRowsWithoutHits shows.
TotoMarks allOnes() {
    TotoMarks marks;
    for (int m = 1; m <= 13; ++m)
        marks.toggle(m, 1);
    return marks;
}

// A SkipSet is indexed by hit count: each listed count is set and the rest stay false from the
// value-initialised {}, so skipping({13}) drops only the 13-hit rows.
SkipSet skipping(std::initializer_list<int> hits) {
    SkipSet s{};
    for (int h : hits)
        s[static_cast<std::size_t>(h)] = true;
    return s;
}

MarkedCounter onesCounter() { return MarkedCounter(*MarkedResult::fromMarks(allOnes())); }

// With skip {13}, the first row scores 13 and is dropped; the others score 12, 11 and 0 and are
// written, so read is 4 and written is 3.
TEST_F(FilterFiles, RowsAreCopiedExactlyAsRead) {
    const fs::path in = file("in.txt",
                             "   1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n"   // leading blanks dropped
                             "1 1 1 1 1 1 1 1 1 1 1 1 2 x \r\n"     // trailing blank kept
                             "\"1 1 1 1 1 1 1 1 1 1 1 2 2 2\"\r\n"  // quotes dropped
                             "2 2 2 2 2 2 2 2 2 2 2 2 2 1\r\n");
    MarkedCounter counter = onesCounter();
    suite::QuietObserver quiet;
    const FilterOutcome o = runFilter(folder, in, folder / "out.txt", counter, skipping({13}), quiet);
    EXPECT_EQ(o.status, FilterOutcome::Status::Done);
    EXPECT_EQ(o.read, 4);
    EXPECT_EQ(o.written, 3);
    EXPECT_EQ(read("out.txt"),
              "1 1 1 1 1 1 1 1 1 1 1 1 2 x \r\n1 1 1 1 1 1 1 1 1 1 1 2 2 2\r\n2 2 2 2 2 2 2 2 2 2 2 2 2 1\r\n");
}

TEST_F(FilterFiles, AllBoxesTickedKeepOnlyRowsWithoutHits) {
    const fs::path in =
        file("in.txt", "1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n2 2 2 2 2 2 2 2 2 2 2 2 2 1\r\nx x x x x x x x x x x x 1 1\r\n");
    MarkedCounter counter = onesCounter();
    suite::QuietObserver quiet;
    const FilterOutcome o = runFilter(folder, in, folder / "out.txt", counter,
                                      skipping({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), quiet);
    // Skipping every count from 1 to 13 keeps only the 0-hit rows: the first row scores 13, the
    // third scores 1 (only its match 13 is "1"), and the second scores 0.
    EXPECT_EQ(o.written, 1);
    EXPECT_EQ(read("out.txt"), "2 2 2 2 2 2 2 2 2 2 2 2 2 1\r\n");
    // A second run writes the same.
    runFilter(folder, in, folder / "out.txt", counter, skipping({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), quiet);
    // The output is replaced, not appended to: still one row.
    EXPECT_EQ(read("out.txt"), "2 2 2 2 2 2 2 2 2 2 2 2 2 1\r\n");
}

TEST_F(FilterFiles, AnEmptyInputGivesAnEmptyOutput) {
    const fs::path in = file("in.txt", "");
    // An existing output is truncated even when no row is read.
    file("out.txt", "old\r\n");
    MarkedCounter counter = onesCounter();
    suite::QuietObserver quiet;
    const FilterOutcome o = runFilter(folder, in, folder / "out.txt", counter, skipping({13}), quiet);
    EXPECT_EQ(o.status, FilterOutcome::Status::Done);
    EXPECT_EQ(o.read, 0);
    EXPECT_EQ(read("out.txt"), "");
}

TEST_F(FilterFiles, TheOutputIsNeverTheInputNorAShippedWheel) {
    const std::string rows = "1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n";
    const fs::path in = file("in.txt", rows);
    file("13h59049.txt", "1 1 1 1 1 1 1 1 1 1 1 1 1\r\n");
    fs::create_symlink(in, folder / "link.txt");
    MarkedCounter counter = onesCounter();
    suite::QuietObserver quiet;
    // A link to the input and the path through "." name the same file as the input, and both are
    // refused like the input itself; the file 13h59049.txt in the folder is refused as an output
    // too.
    for (const fs::path& out : {in, folder / "." / "in.txt", folder / "link.txt", folder / "13h59049.txt"})
        EXPECT_EQ(runFilter(folder, in, out, counter, skipping({13}), quiet).status, FilterOutcome::Status::BadOutput)
            << out;
    // Refused runs leave both files as they were.
    EXPECT_EQ(read("in.txt"), rows);
    EXPECT_EQ(read("13h59049.txt"), "1 1 1 1 1 1 1 1 1 1 1 1 1\r\n");
    EXPECT_EQ(runFilter(folder, folder / "none.txt", folder / "out.txt", counter, skipping({13}), quiet).status,
              FilterOutcome::Status::InputUnreadable);
    // An output in a folder that does not exist cannot be opened: the status is CannotWrite and
    // nothing is written.
    const FilterOutcome failed = runFilter(folder, in, folder / "no" / "out.txt", counter, skipping({1}), quiet);
    EXPECT_EQ(failed.status, FilterOutcome::Status::CannotWrite);
    EXPECT_EQ(failed.written, 0);
}

TEST_F(FilterFiles, ResultLinesJudgeARowByItsBestLine) {
    const fs::path in = file("in.txt",
                             "1 1 1 1 1 1 1 1 1 1 1 1 1 2\r\n"    // equals line 2: 13
                             "1 1 1 1 1 1 1 1 1 1 1 x x 1\r\n"    // 11 against line 2
                             "2 2 2 2 2 2 2 2 2 2 2 2 2 2\r\n");  // 1 against line 1, 0 against line 2
    FileCounter counter(
        {readRowSigns("x x x x x x x x x x x x 2 1").first, readRowSigns("1 1 1 1 1 1 1 1 1 1 1 1 1 x").first});
    suite::QuietObserver quiet;
    runFilter(folder, in, folder / "out.txt", counter, skipping({13}), quiet);
    EXPECT_EQ(read("out.txt"), "1 1 1 1 1 1 1 1 1 1 1 x x 1\r\n2 2 2 2 2 2 2 2 2 2 2 2 2 2\r\n");

    // The hit check lists only rows of 10 or more hits, so row 3's single hit shows only in the
    // distribution, and it stars the 13-hit entry.
    const HitCheck check = runHitCheck(in, counter, quiet);
    ASSERT_EQ(check.entries.size(), 2u);
    EXPECT_EQ(check.entries[0], " 1 1 1 1 1 1 1 1 1 1 1 1 1 2   13 *      1");
    EXPECT_EQ(check.entries[1], " 1 1 1 1 1 1 1 1 1 1 1 x x 1   11        2");
    EXPECT_EQ(check.starred, std::vector<int>{0});
    EXPECT_EQ(check.distribution[13], 1);
    EXPECT_EQ(check.distribution[11], 1);
    EXPECT_EQ(check.distribution[1], 1);
}

TEST_F(FilterFiles, HitCheckListsHighRowsWithTheirNumbers) {
    std::string bytes;
    for (int i = 1; i <= 60; ++i) {
        // Row 57 has 12 hits, row 20 has 10, row 30 has 9; the others none.
        std::string row = "2 2 2 2 2 2 2 2 2 2 2 2 2 1";
        const int ones = i == 57 ? 12 : i == 20 ? 10 : i == 30 ? 9 : 0;
        for (int m = 0; m < ones; ++m)
            row[static_cast<std::size_t>(2 * m)] = '1';
        // Row 57 starts with two blanks, which its entry drops.
        bytes += (i == 57 ? "  " : "") + row + "\r\n";
    }
    const fs::path in = file("in.txt", bytes);
    MarkedCounter counter = onesCounter();
    suite::QuietObserver quiet;
    const HitCheck check = runHitCheck(in, counter, quiet);
    EXPECT_EQ(check.read, 60);
    ASSERT_EQ(check.entries.size(), 2u);
    // Entries follow file order. The 9-hit row 30 is left out while the 10-hit row 20 is listed,
    // and only the 12-hit row gets a star.
    EXPECT_EQ(check.entries[0], " 1 1 1 1 1 1 1 1 1 1 2 2 2 1   10       20");
    EXPECT_EQ(check.entries[1], " 1 1 1 1 1 1 1 1 1 1 1 1 2 1   12 *     57");
    // 42 = one blank + the 27-character row + 3 blanks + 2-digit hits + a 2-character star slot +
    // the row number right-aligned in 7.
    EXPECT_EQ(check.entries[1].size(), 42u);
    EXPECT_EQ(check.starred, std::vector<int>{1});
    const auto lines = distributionLines(check.distribution);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], " 0   57");
    EXPECT_EQ(lines[9], " 9   1");
    EXPECT_EQ(lines[13], " 13   0");
    // The distribution counts every row read, listed or not.
    std::int64_t sum = 0;
    for (auto n : check.distribution)
        sum += n;
    EXPECT_EQ(sum, 60);
}

// Stops after the given number of rows.
class StopAfter final : public suite::WorkObserver {
public:
    explicit StopAfter(std::int64_t rows) : rows_(rows) {}
    void progress(std::int64_t done) override { done_ = done; }
    // Becomes true once progress has reported `rows` done; with more rows than the file holds, it
    // never asks to stop.
    bool stopRequested() override { return done_ >= rows_; }

private:
    std::int64_t rows_;
    std::int64_t done_ = 0;
};

TEST_F(FilterFiles, AStoppedRunWritesNothingAndAStoppedCheckSaysSo) {
    const std::string row = "1 1 1 1 1 1 1 1 1 1 1 1 x 1\r\n";
    const fs::path in = file("in.txt", row + row + row);
    file("out.txt", "before\r\n");
    MarkedCounter counter = onesCounter();
    // Stopped after 1 or 2 of the 3 rows, the filter writes nothing and keeps the old output
    // bytes, and the check reports stopped having read exactly that many rows.
    for (std::int64_t after : {1, 2}) {
        StopAfter stop(after);
        const FilterOutcome o = runFilter(folder, in, folder / "out.txt", counter, skipping({13}), stop);
        EXPECT_EQ(o.status, FilterOutcome::Status::Stopped) << after;
        EXPECT_EQ(o.written, 0) << after;
        EXPECT_EQ(read("out.txt"), "before\r\n") << after;
        StopAfter stopCheck(after);
        const HitCheck check = runHitCheck(in, counter, stopCheck);
        EXPECT_TRUE(check.stopped) << after;
        EXPECT_EQ(check.read, after);
    }
    // Asked only after the last row: the work is whole.
    StopAfter late(4);
    EXPECT_EQ(runFilter(folder, in, folder / "out.txt", counter, skipping({13}), late).status,
              FilterOutcome::Status::Done);
    EXPECT_EQ(read("out.txt"), row + row + row);
    StopAfter lateCheck(4);
    const HitCheck whole = runHitCheck(in, counter, lateCheck);
    EXPECT_FALSE(whole.stopped);
    // Each row scores 12 because its match 13 is x, so every entry is starred.
    EXPECT_EQ(whole.starred, (std::vector<int>{0, 1, 2}));
}

TEST_F(FilterFiles, TheInputCheckTestsEveryLineForLength) {
    const std::string row = "1 x 2 1 x 2 1 x 2 1 x 2 1 x\r\n";
    // rows nullopt means the file is refused; a count means it passed with that many rows.
    const struct {
        const char* what;
        std::string bytes;
        std::optional<std::int64_t> rows;
    } cases[] = {
        {"no lines", "", 0},
        {"four rows", row + row + row + row, 4},
        {"a fifth line of 28", row + row + row + row + "1 x 2 1 x 2 1 x 2 1 x 2 1  x\r\n", std::nullopt},
        {"27 letters pass", "abcdefghijklmnopqrstuvwxyz0\r\n", 1},
        {"blanks around pass", "  1 x 2 1 x 2 1 x 2 1 x 2 1 x  \r\n", 1},
        {"an empty line inside fails", row + "\r\n" + row, std::nullopt},
    };
    for (const auto& c : cases) {
        // file() rewrites in.txt for each case, so each check sees only its own bytes.
        const InputCheck check = checkInputFile(file("in.txt", c.bytes));
        EXPECT_TRUE(check.readable) << c.what;
        EXPECT_EQ(check.rows, c.rows) << c.what;
    }
    // Only a missing file is unreadable; a refused file still reads.
    EXPECT_FALSE(checkInputFile(folder / "none.txt").readable);
}

TEST_F(FilterFiles, ResultFilesLoadUpToTheListCapacity) {
    std::string bytes;
    // kMaxResultLines + 1 lines, one too many.
    for (std::size_t i = 0; i <= kMaxResultLines; ++i)
        bytes += "1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n";
    const ResultLoad tooLong = loadResultFile(file("r.txt", bytes));
    EXPECT_EQ(tooLong.status, ResultLoad::Status::TooLong);
    // TooLong still keeps the first kMaxResultLines lines.
    EXPECT_EQ(tooLong.lines.shown.size(), kMaxResultLines);

    const ResultLoad bad =
        loadResultFile(file("r.txt", "1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n2 2 2 2 2 2 2 2 2 2 2 2 2 2\r\n1 1\r\n"));
    EXPECT_EQ(bad.status, ResultLoad::Status::BadLine);

    const ResultLoad good = loadResultFile(file("r.txt", "  1 X 2 1 1 1 1 1 1 1 1 1 1 1  \r\n"));
    EXPECT_EQ(good.status, ResultLoad::Status::Loaded);
    ASSERT_EQ(good.lines.shown.size(), 1u);
    // A shown line keeps one leading blank and its letter case, while the signs are lower-cased,
    // so X reads as x.
    EXPECT_EQ(good.lines.shown[0], " 1 X 2 1 1 1 1 1 1 1 1 1 1 1");
    EXPECT_EQ(good.lines.signs[0][1], U'x');
    EXPECT_EQ(loadResultFile(folder / "none.txt").status, ResultLoad::Status::Unreadable);
}

TEST(RunLog, TheMarkedResultBlockHas35Lines) {
    TotoMarks marks = allOnes();
    marks.toggle(7, 2);
    marks.toggle(13, 2);
    marks.toggle(13, 3);
    const auto block = markedLogBlock("c:/in.txt", "c:/out.txt", Stamp{2010, 3, 27, 14, 5, 9}, marks,
                                      skipping({12, 13}), LogCounts{10, 7});
    // The block is six head lines, 13 lines of ticked signs, a blank, 13 skip lines for hits 1 to
    // 13, a blank and the counts: 6+13+1+13+1+1 = 35.
    ASSERT_EQ(block.size(), 35u);
    EXPECT_EQ(block[0], "");
    EXPECT_EQ(block[1], "Eredmény - kijelölt");
    EXPECT_EQ(block[2], "Input  file : c:/in.txt");
    EXPECT_EQ(block[3], "Output file : c:/out.txt");
    // The stamp prints month-day-year, with each field two digits wide.
    EXPECT_EQ(block[4], "Eredmény : 03-27-2010 14:05:09");
    EXPECT_EQ(block[5], "");
    EXPECT_EQ(block[6], " 1. 1");
    // Match 7's added column 2 shows as x after its 1, and match 13's columns 2 and 3 show as x
    // and 2.
    EXPECT_EQ(block[12], " 7. 1x");
    EXPECT_EQ(block[18], " 13. 1x2");
    EXPECT_EQ(block[19], "");
    EXPECT_EQ(block[20], " 1  0");
    EXPECT_EQ(block[32], " 13  1");
    EXPECT_EQ(block[33], "");
    // kihagy is inp minus out: 10 - 7 = 3.
    EXPECT_EQ(block[34], "inp: 10  out: 7  kihagy: 3");
}

TEST(RunLog, TheResultFileBlockHas22Lines) {
    const auto block =
        fileLogBlock("in", "out", "c:/eredm.txt", Stamp{2009, 12, 31, 23, 59, 59}, skipping({1}), LogCounts{0, 0});
    ASSERT_EQ(block.size(), 22u);
    EXPECT_EQ(block[1], "Eredmény - file");
    EXPECT_EQ(block[4], "Eredmény file : c:/eredm.txt  12-31-2009 23:59:59");
    EXPECT_EQ(block[6], "Kihagy:");
    EXPECT_EQ(block[7], " 1  1");
    EXPECT_EQ(block[19], " 13  0");
    EXPECT_EQ(block[21], "inp: 0  out: 0  kihagy: 0");
}

TEST_F(FilterFiles, TheLogIsAppendedToAndKeepsItsEarlierBlocks) {
    file("szures.txt", "r\xe9gi\r\n");  // Windows-1250 bytes of an earlier block
    ASSERT_TRUE(appendRunLog(folder, {"", "Eredmény - file"}));
    // The new lines follow the earlier bytes, each ending in CR LF, with é in the same single-byte
    // encoding as the earlier block.
    EXPECT_EQ(read("szures.txt"), "r\xe9gi\r\n\r\nEredm\xe9ny - file\r\n");
    fs::remove(folder / "szures.txt");
    // With no log file, appending creates one that holds only the new lines.
    ASSERT_TRUE(appendRunLog(folder, {"a"}));
    EXPECT_EQ(read("szures.txt"), "a\r\n");
}

// Each case gives what checkFilter and checkHitCheck return. The filter asks for the input, then
// the output, then the result, then a skip box. The hit check needs neither the output nor a skip
// box. A null marks pointer with a nonzero count passes the result test, as in the file case.
TEST(SieveChecks, RefusalsInTheirOrder) {
    const TotoMarks full = allOnes();
    TotoMarks twelve = allOnes();
    twelve.toggle(13, 1);
    const SkipSet none{};
    const SkipSet some = skipping({13});
    const struct {
        const char* what;
        SieveState state;
        std::optional<Message> filter;
        std::optional<Message> check;
    } cases[] = {
        {"nothing chosen", {false, false, &full, 0, some}, Message::NoInput, Message::NoWheel},
        {"no output", {true, false, &twelve, 0, none}, Message::NoOutput, Message::ResultIncomplete},
        {"twelve matches marked", {true, true, &twelve, 0, some}, Message::ResultNotMarked, Message::ResultIncomplete},
        {"no result file", {true, true, nullptr, 0, some}, Message::NoResultFile, Message::NoResultFile},
        {"no skip box", {true, true, &full, 0, none}, Message::NoSkip, std::nullopt},
        {"no skip box, file", {true, true, nullptr, 3, none}, Message::NoSkip, std::nullopt},
        {"all set", {true, true, &full, 0, some}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(checkFilter(c.state), c.filter) << c.what;
        EXPECT_EQ(checkHitCheck(c.state), c.check) << c.what;
    }
}

}  // namespace
}  // namespace toto
