/*
 * Tests the substitution step that turns wheel rows into full 13-match rows. checkSubstitution
 * checks a wheel index, the marks and the plus-one text and returns either a refusal or a plan of
 * per-match codes; expandWheel fills each row's unmarked matches from the wheel row, every
 * combination of the marked signs, and the plus-one sign at the end. writeSubstitution does the
 * same from the wheel file found in a folder into an output file. Ranges carry each match's sign
 * range from row to row and from run to run, so tests that reuse one Ranges see earlier rows.
 * referenceExpand is a plain recursive expansion the engine is compared against.
 */
#include "toto/substitution.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "toto/shippedwheels.h"
#include "toto/totorow.h"

namespace toto {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::string>;

// Marks from a list of (match, signs) such as {9, "1x"}.
TotoMarks marksOf(std::initializer_list<std::pair<int, std::string>> marked) {
    TotoMarks marks;
    for (const auto& [m, signs] : marked)
        for (char s : signs)
            marks.toggle(m, s == '1' ? 1 : s == 'x' ? 2 : 3);
    return marks;
}

SubstitutionPlan planOf(int wheel, const TotoMarks& marks, const std::string& plus) {
    // A refusal fails the calling test, but the plan is returned anyway.
    const SubstitutionCheck check = checkSubstitution(wheel, marks, plus);
    EXPECT_FALSE(check.refusal.has_value());
    return check.plan;
}

Rows expand(const Rows& wheelRows, const SubstitutionPlan& plan, Ranges& ranges) {
    Rows out;
    suite::QuietObserver quiet;
    // Each finished row reaches the callback as a view, so it is copied into the list at once.
    expandWheel(
        wheelRows, plan, ranges, [&](std::string_view r) { out.emplace_back(r); }, quiet);
    return out;
}

// The plain reference: each match's signs in the order they are written,
// every combination with match 1 outermost.
Rows referenceExpand(const Rows& wheelRows, const TotoMarks& marks, int wheel, char plus) {
    Rows out;
    for (const std::string& line : wheelRows) {
        // Indexed by match 1..13; j walks the wheel row's signs at even positions 0, 2, 4, ...
        std::vector<std::string> choices(14);
        std::size_t j = 0;
        for (int m = 1; m <= 13; ++m) {
            const auto mi = static_cast<std::size_t>(m);
            // Wheel 3, the 13-match wheel, ignores the marks and takes every match from the row.
            if (wheel != 3 && marks.matchMarkCount(m) > 0) {
                std::string signs = marks.markedSigns(m);
                // Columns 1 and 3 together are written 2 before 1, as CodeBWritesTwoBeforeOne
                // expects.
                if (signs == "12")
                    signs = "21";
                choices[mi] = signs;
            } else {
                choices[mi] = std::string(1, line[2 * j]);
                ++j;
            }
        }
        // Fourteen signs with blanks between: 27 characters, the plus-one sign at position 26.
        std::string row(27, ' ');
        row[26] = plus;
        // Match 1 is the outermost loop, so match 13 changes fastest, the order the engine must
        // keep.
        std::function<void(int)> walk = [&](int m) {
            if (m > 13) {
                out.push_back(row);
                return;
            }
            for (char s : choices[static_cast<std::size_t>(m)]) {
                // Match m sits at position 2m - 2.
                row[static_cast<std::size_t>(2 * m - 2)] = s;
                walk(m + 1);
            }
        };
        walk(1);
    }
    return out;
}

TEST(Substitution, WorkedExampleOfTheTenMatchWheel) {
    const TotoMarks marks = marksOf({{4, "2"}, {9, "1x"}, {13, "1x2"}});
    const SubstitutionPlan plan = planOf(0, marks, "1");
    // One sign is coded as itself; 1 and x together as 'a', all three as 'h'.
    EXPECT_EQ(plan.codes[4], '2');
    EXPECT_EQ(plan.codes[9], 'a');
    EXPECT_EQ(plan.codes[13], 'h');
    Ranges ranges;
    // The ten wheel signs fill matches 1-3, 5-8 and 10-12; match 9 takes 1 and x, match 13 all
    // three: 2 * 3 = 6 rows, each ending in the plus-one 1.
    EXPECT_EQ(expand({"1 x 2 1 1 x 2 2 x 1"}, plan, ranges),
              (Rows{"1 x 2 2 1 1 x 2 1 2 x 1 1 1", "1 x 2 2 1 1 x 2 1 2 x 1 x 1", "1 x 2 2 1 1 x 2 1 2 x 1 2 1",
                    "1 x 2 2 1 1 x 2 x 2 x 1 1 1", "1 x 2 2 1 1 x 2 x 2 x 1 x 1", "1 x 2 2 1 1 x 2 x 2 x 1 2 1"}));
}

TEST(Substitution, CodeBWritesTwoBeforeOne) {
    const TotoMarks marks = marksOf({{7, "12"}});
    const SubstitutionPlan plan = planOf(2, marks, "x");
    EXPECT_EQ(plan.codes[7], 'b');
    Ranges ranges;
    // The 12-match row fills matches 1-6 and 8-13; match 7 gives 2 first, then 1.
    EXPECT_EQ(expand({"x 1 2 2 1 x 1 x 2 1 1 x"}, plan, ranges),
              (Rows{"x 1 2 2 1 x 2 1 x 2 1 1 x x", "x 1 2 2 1 x 1 1 x 2 1 1 x x"}));
}

TEST(Substitution, MarkCodesAndTheirRanges) {
    const struct {
        unsigned mask;
        char code;
        int from, to;
    } cases[] = {{1, '1', 1, 1}, {2, 'x', 2, 2}, {4, '2', 3, 3}, {3, 'a', 1, 2},
                 {5, 'b', 3, 4}, {6, 'c', 2, 3}, {7, 'h', 1, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(markCode(c.mask), c.code);
        // The 9s show codeRange writes both bounds on success.
        std::int16_t from = 9, to = 9;
        EXPECT_TRUE(codeRange(c.code, from, to));
        EXPECT_EQ(from, c.from);
        EXPECT_EQ(to, c.to);
    }
    EXPECT_EQ(markCode(0), ' ');
    std::int16_t from = 2, to = 3;
    // A rejected code leaves from and to as they were.
    EXPECT_FALSE(codeRange('X', from, to));
    EXPECT_EQ(from, 2);
    EXPECT_EQ(to, 3);
}

TEST(Substitution, ChecksInTheirOrder) {
    using Said = suite::Said<Message>;
    const TotoMarks none;
    const TotoMarks two = marksOf({{1, "1"}, {2, "x"}});
    const TotoMarks three = marksOf({{1, "1"}, {2, "x"}, {3, "12"}});
    // Marks count by matches: "three" has four cells over three matches and passes on the 10-match
    // wheel.
    const TotoMarks four = marksOf({{1, "1"}, {2, "x"}, {3, "2"}, {4, "1x2"}});
    const TotoMarks one = marksOf({{5, "2"}});
    const struct {
        const char* what;
        int wheel;
        const TotoMarks& marks;
        std::string plus;
        std::optional<Said> refusal;
        char plusOne;
    } cases[] = {
        {"no wheel", -1, three, "1", Said{Message::NoWheelChosen}, 0},
        {"no marks on the 11-match wheel comes first", 1, none, "", Said{Message::NoMarks}, 0},
        {"two marks on the 10-match wheel", 0, two, "1", Said{Message::WrongMarkCount, {" 3"}}, 0},
        {"four marks on the 10-match wheel", 0, four, "1", Said{Message::WrongMarkCount, {" 3"}}, 0},
        {"marks on the 13-match wheel", 3, one, "1", Said{Message::WrongMarkCount, {" 0"}}, 0},
        {"empty plus-one", 0, three, "", Said{Message::BadPlusOne}, 0},
        {"the digit 3", 0, three, "3", Said{Message::BadPlusOne}, 0},
        {"two signs", 0, three, "1x", Said{Message::BadPlusOne}, 0},
        {"upper-case X", 0, three, "X", std::nullopt, 'x'},
        {"blanks around", 2, one, "  2 ", std::nullopt, '2'},
        {"13-match wheel unmarked", 3, none, "1", std::nullopt, '1'},
    };
    for (const auto& c : cases) {
        const SubstitutionCheck check = checkSubstitution(c.wheel, c.marks, c.plus);
        EXPECT_EQ(check.refusal, c.refusal) << c.what;
        if (!c.refusal) {
            EXPECT_EQ(check.plan.plusOne, c.plusOne) << c.what;
        }
    }
    // The argument fills its place in the template, and the message's two lines are parted by a
    // bare CR.
    EXPECT_EQ(suite::messageText(kMessages[Message::WrongMarkCount], {" 3"}),
              "Hibás FIX, Ke., He. kijelölés, vagy kulcs választás !\r"
              "Csak a kulcson kívüli, összesen 3 mérkőzést kell kijelölni !");
}

TEST(Substitution, ThirteenMatchRowsGetTheirPlusOneSign) {
    const SubstitutionPlan plan = planOf(3, TotoMarks{}, "x");
    Ranges ranges;
    EXPECT_EQ(
        expand(readTotoFields("  1 x 2 2 1 1 x 2 1 2 x 1 x  \r\n\"2 2 2 2 2 2 2 2 2 2 2 2 2\"\r\n"), plan, ranges),
        (Rows{"1 x 2 2 1 1 x 2 1 2 x 1 x x", "2 2 2 2 2 2 2 2 2 2 2 2 2 x"}));
}

// A sign that is not 1, x or 2 keeps the range of the row before; before
// any row has set it, the row yields nothing. Ranges outlive the run.
TEST(Substitution, OddSignsKeepTheRangeOfTheRowBefore) {
    // Matches 1 to 3 are fixed to 1, so the wheel row's first sign is match 4.
    const SubstitutionPlan plan = planOf(0, marksOf({{1, "1"}, {2, "1"}, {3, "1"}}), "1");
    Ranges ranges;
    // With fresh ranges, an odd sign for match 4 leaves nothing to keep, so no row comes out.
    EXPECT_EQ(expand({"X 1 1 1 1 1 1 1 1 1"}, plan, ranges), Rows{});
    // "X" keeps match 4 at 2 from the row before; the empty line yields nothing; "1 1" sets
    // matches 4 and 5 only and keeps 6 to 13 from before.
    EXPECT_EQ(expand({"2 1 1 1 1 1 1 1 1 1", "X 1 1 1 1 1 1 1 1 x", "", "1 1"}, plan, ranges),
              (Rows{"1 1 1 2 1 1 1 1 1 1 1 1 1 1", "1 1 1 2 1 1 1 1 1 1 1 1 x 1", "1 1 1 1 1 1 1 1 1 1 1 1 x 1"}));
    EXPECT_EQ(ranges.from[4], 1);  // the last row set match 4 to "1"
    // Every sign is odd, so every match keeps its range from the last row of the previous run.
    EXPECT_EQ(expand({"X X X X X X X X X X"}, plan, ranges), Rows{"1 1 1 1 1 1 1 1 1 1 1 1 x 1"});
}

TEST(Substitution, RandomPlansAgainstThePlainReference) {
    std::mt19937 rng(77);
    const char signs[] = {'1', 'x', '2'};
    for (int t = 0; t < 200; ++t) {
        const int w = static_cast<int>(rng() % 4);
        const int n = 10 + w;
        TotoMarks marks;
        std::vector<int> matches(13);
        for (int m = 0; m < 13; ++m)
            matches[static_cast<std::size_t>(m)] = m + 1;
        std::shuffle(matches.begin(), matches.end(), rng);
        // Wheel w has 10 + w matches, so 3 - w distinct matches get a random non-empty mask, the
        // count the check demands.
        for (int i = 0; i < 3 - w; ++i) {
            const unsigned mask = 1 + rng() % 7;
            for (int c = 1; c <= 3; ++c)
                if (mask & (1u << (c - 1)))
                    marks.toggle(matches[static_cast<std::size_t>(i)], c);
        }
        const char plus = signs[rng() % 3];
        Rows wheel;
        for (int r = 0; r < 4; ++r) {
            std::string row;
            for (int j = 0; j < n; ++j)
                row += std::string(j ? " " : "") + signs[rng() % 3];
            wheel.push_back(row);
        }
        const SubstitutionPlan plan = planOf(w, marks, std::string(1, plus));
        Ranges ranges;
        EXPECT_EQ(expand(wheel, plan, ranges), referenceExpand(wheel, marks, w, plus)) << "case " << t;
    }
}

class SubstitutionRunTest : public ::testing::Test {
protected:
    SubstitutionRunTest() {
        // The random seed and test name keep runs and tests from sharing a folder.
        folder = fs::temp_directory_path() /
                 ("toto_run_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~SubstitutionRunTest() override { fs::remove_all(folder); }
    void ship(int w) {
        const ShippedWheel& spec = kShippedWheels[static_cast<std::size_t>(w)];
        write(folder / spec.fileName, wheelFileText(codeWords(shippedCode(w)), spec.matches));
    }
    static void write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path folder;
};

// Counts what the engine reports as it goes.
struct CountingObserver : suite::WorkObserver {
    // The latest progress count the engine reported.
    std::int64_t last = 0;
    // Counts stop polls; the observer never asks to stop.
    int polls = 0;
    void progress(std::int64_t done) override { last = done; }
    bool stopRequested() override {
        ++polls;
        return false;
    }
};

TEST_F(SubstitutionRunTest, ThreeThreeWayMarksOnTheTenMatchWheelWrite98415Rows) {
    ship(0);
    const TotoMarks marks = marksOf({{2, "1x2"}, {6, "1x2"}, {11, "1x2"}});
    // Each of 3645 wheel rows expands into 3 * 3 * 3 = 27 rows: 98415 in all.
    const SubstitutionPlan plan = planOf(0, marks, "2");
    Ranges ranges;
    CountingObserver observer;
    const RunResult result = writeSubstitution(folder, plan, folder / "out.txt", ranges, observer);
    EXPECT_EQ(result.outcome, RunOutcome::Written);
    EXPECT_EQ(result.rows, 98415);
    EXPECT_EQ(observer.last, 98415);
    // One stop poll per wheel row, by this count.
    EXPECT_EQ(observer.polls, 3645);

    Rows wheel;
    std::istringstream in(read(folder / "10h03645.txt"));
    for (std::string line; std::getline(in, line);)
        wheel.push_back(line.substr(0, line.size() - 1));
    std::string expected;
    for (const std::string& row : referenceExpand(wheel, marks, 0, '2'))
        expected += row + "\r\n";
    EXPECT_EQ(read(folder / "out.txt"), expected);
    // Each row is 27 characters plus CR LF: 29 bytes.
    EXPECT_EQ(expected.size(), 98415u * 29u);
}

TEST_F(SubstitutionRunTest, TheThirteenMatchWheelWritesEveryRowOnce) {
    // The blank lines between rows yield nothing, so only two rows come out.
    write(folder / "13h59049.txt", "1 1 1 1 1 1 1 1 1 1 1 1 1\r\n\r\n2 x 2 x 2 x 2 x 2 x 2 x 2\r\n\r\n");
    Ranges ranges;
    CountingObserver observer;
    const RunResult result =
        writeSubstitution(folder, planOf(3, TotoMarks{}, "1"), folder / "out.txt", ranges, observer);
    EXPECT_EQ(result.rows, 2);
    EXPECT_EQ(read(folder / "out.txt"), "1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n2 x 2 x 2 x 2 x 2 x 2 x 2 1\r\n");
}

TEST_F(SubstitutionRunTest, TheShippedWheelIsFoundRegardlessOfLetterCase) {
    // The wheel file is found under capital letters, and matches 1 and 2 are filled from the marks
    // before the wheel's signs.
    write(folder / "11H09477.TXT", "1 x 2 1 1 x 2 2 x 1 2\r\n");
    Ranges ranges;
    suite::QuietObserver quiet;
    const RunResult result =
        writeSubstitution(folder, planOf(1, marksOf({{1, "x"}, {2, "2"}}), "1"), folder / "out.txt", ranges, quiet);
    EXPECT_EQ(result.outcome, RunOutcome::Written);
    EXPECT_EQ(read(folder / "out.txt"), "x 2 1 x 2 1 1 x 2 2 x 1 2 1\r\n");
}

TEST_F(SubstitutionRunTest, AMissingWheelWritesNothingAndKeepsTheOutput) {
    write(folder / "out.txt", "kept\r\n");
    Ranges ranges;
    suite::QuietObserver quiet;
    const SubstitutionPlan plan = planOf(3, TotoMarks{}, "1");
    // With no wheel file the output is neither overwritten nor created.
    EXPECT_EQ(writeSubstitution(folder, plan, folder / "out.txt", ranges, quiet).outcome, RunOutcome::WheelMissing);
    EXPECT_EQ(writeSubstitution(folder, plan, folder / "new.txt", ranges, quiet).outcome, RunOutcome::WheelMissing);
    EXPECT_EQ(read(folder / "out.txt"), "kept\r\n");
    EXPECT_FALSE(fs::exists(folder / "new.txt"));
    // With the wheel in place the next run writes normally.
    write(folder / "13h59049.txt", "1 1 1 1 1 1 1 1 1 1 1 1 1\r\n");
    EXPECT_EQ(writeSubstitution(folder, plan, folder / "out.txt", ranges, quiet).rows, 1);
    EXPECT_EQ(read(folder / "out.txt"), "1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n");
}

TEST_F(SubstitutionRunTest, AShippedWheelIsNeverTheOutput) {
    write(folder / "10h03645.txt", "1 1 1 1 1 1 1 1 1 1\r\n");
    write(folder / "13h59049.txt", "1 1 1 1 1 1 1 1 1 1 1 1 1\r\n");
    const std::string before = read(folder / "10h03645.txt");
    fs::create_symlink(folder / "10h03645.txt", folder / "link.txt");
    Ranges ranges;
    suite::QuietObserver quiet;
    const SubstitutionPlan plan = planOf(3, TotoMarks{}, "1");
    // The same shipped file named directly, through ".", through a symlink, and a shipped name not
    // yet on disk are all refused before anything is written.
    for (const fs::path& out :
         {folder / "10h03645.txt", folder / "." / "10h03645.txt", folder / "link.txt", folder / "12h27702.txt"})
        EXPECT_EQ(writeSubstitution(folder, plan, out, ranges, quiet).outcome, RunOutcome::ShippedOutput) << out;
    EXPECT_EQ(read(folder / "10h03645.txt"), before);
    EXPECT_FALSE(fs::exists(folder / "12h27702.txt"));
}

TEST_F(SubstitutionRunTest, AnOutputThatCannotBeWrittenIsReported) {
    write(folder / "13h59049.txt", "1 1 1 1 1 1 1 1 1 1 1 1 1\r\n");
    Ranges ranges;
    suite::QuietObserver quiet;
    const RunResult result =
        writeSubstitution(folder, planOf(3, TotoMarks{}, "1"), folder / "missing" / "out.txt", ranges, quiet);
    EXPECT_EQ(result.outcome, RunOutcome::CannotWrite);
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

}  // namespace
}  // namespace toto
