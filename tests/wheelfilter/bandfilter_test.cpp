/*
 * Tests the band filter in three layers. The refusal checks checkGroupCount and checkPerGroup
 * return an optional Message, whose text is compared. The row tests GroupCountTest and
 * PerGroupTest are held against plain reference loops, on fixed cases and on random markings.
 * runFilter reads a wheel file, writes the kept rows to another file and reports the counts, the
 * capped lists and a status.
 */
#include "wheelfilter/bandfilter.h"

#include <gtest/gtest.h>

#include <random>

#include "../common/core/temp_folder.h"
#include "common/core/wheelfile.h"

namespace wheelfilter {
namespace {

// Group g holds the given numbers.
BandMarking withGroups(std::initializer_list<std::pair<int, std::initializer_list<int>>> groups) {
    // Only the named entries are set to 1; every other groupSet entry and groupsMarked keep the
    // defaults of BandMarking.
    BandMarking m;
    for (const auto& [g, numbers] : groups)
        for (int n : numbers)
            m.groupSet[g][n] = 1;
    return m;
}

// The filters as designed, number by number and group by group.
bool referenceGroupCount(const BandMarking& m, const std::string& row, int loaded, double least, double most) {
    // Indexed by group 1..kGroups with slot 0 unused; a group counts once however many of the
    // row's numbers fall in it.
    std::array<int, kGroups + 1> touched{};
    for (int j = 1; j <= loaded; ++j) {
        // Numbers outside 0..kMaxNumber touch no group, and the check also keeps the groupSet
        // index in range.
        const int n = suite::rowNumber(row, j);
        for (int k = 1; k <= kGroups; ++k)
            if (n >= 0 && n <= kMaxNumber && m.groupSet[k][n] == 1)
                touched[k] = 1;
    }
    int count = 0;
    for (int k = 1; k <= kGroups; ++k)
        count += touched[k];
    // The limits are doubles, so a half limit rounds the bound inward. For example, "01 05 40"
    // touches groups 1, 2, 3 and 5, a count of 4, so a range of 1.5..3 drops the row.
    return !(count < least || count > most);
}

// Maxima are tested after every number, minima only once the row ends. With loaded 0 the loop
// never runs, so even a negative maximum cannot fail the row.
bool referencePerGroup(const BandMarking& m, const std::string& row, int loaded) {
    std::array<int, kGroups + 1> count{};
    for (int j = 1; j <= loaded; ++j) {
        const int n = suite::rowNumber(row, j);
        for (int k = 1; k <= kGroups; ++k) {
            // Only a mark of exactly 1 counts; the random test also writes 2, which both
            // references treat as unmarked.
            if (n >= 0 && n <= kMaxNumber && m.groupSet[k][n] == 1)
                ++count[k];
            // This runs for every group, including ones the number is not in, so a count of 0
            // already fails against a maximum of -1.
            if (count[k] > m.groupMax[k])
                return false;
        }
    }
    for (int k = 1; k <= kGroups; ++k)
        if (count[k] < m.groupMin[k])
            return false;
    return true;
}

// The message a check shows; no value when it passes.
std::optional<std::string> shown(std::optional<Message> refusal) {
    // A refusal is turned into its shown text through kMessages, so the tests can compare plain
    // strings.
    if (!refusal)
        return std::nullopt;
    return suite::messageText(kMessages[*refusal]);
}

// The row test sees at most `loaded` numbers; a shorter row is passed on as a shorter vector,
// without padding.
bool keeps(const RowTest& test, const std::string& row, int loaded) {
    std::vector<int> numbers = suite::rowNumbers(row);
    if (numbers.size() > static_cast<std::size_t>(loaded))
        numbers.resize(static_cast<std::size_t>(loaded));
    return test.keep(numbers);
}

// The refusals come in a fixed order: no input file, no output name, no group marked, then the
// limits. Each case expects only the first that applies.
TEST(BandFilterChecks, StopAtTheFirstFailureInTheirOrder) {
    BandMarking marked;
    marked.groupsMarked = 1;
    const BandMarking unmarked;
    const FilterSettings ready{true, true};
    struct Case {
        FilterSettings settings;
        const BandMarking* m;
        const char* least;
        const char* most;
        const char* message;  // nullptr: passes
    };
    // Group-count filter.
    for (const Case& c : {
             // Each case gives the expected message, or nullptr for a pass. An empty minimum
             // passes, but an empty maximum, a maximum of 0, a minimum above the maximum or
             // non-numeric text is refused.
             Case{{false, false}, &unmarked, "", "", "Nincs *szűrendő file* megadva !"},
             Case{{true, false}, &unmarked, "", "", "Nincs *szűrt fájl* (név) megadva !"},
             Case{ready, &unmarked, "1", "3", "Nincs csoport kijelölés !"},
             Case{ready, &marked, "1", "", "Hibás minimum, maximum megadás !"},
             Case{ready, &marked, "", "0", "Hibás minimum, maximum megadás !"},
             Case{ready, &marked, "4", "2", "Hibás minimum, maximum megadás !"},
             Case{ready, &marked, "x", "abc", "Hibás minimum, maximum megadás !"},
             Case{ready, &marked, "", "3", nullptr},
             Case{ready, &marked, "1.5", "3", nullptr},
             Case{ready, &marked, "3", "3", nullptr},
         }) {
        const auto got = shown(checkGroupCount(c.settings, *c.m, c.least, c.most));
        if (c.message)
            EXPECT_EQ(got, c.message) << c.least << "/" << c.most;
        else
            EXPECT_FALSE(got) << c.least << "/" << c.most;
    }

    // Per-group filter: the sums look at the limits alone, against the
    // row size caption.
    struct Sums {
        // The arrays are indexed by group with slot 0 unused; aggregate initialization zeroes
        // every slot not listed.
        std::array<std::int16_t, kGroups + 1> min, max;
        const char* rowSize;
        const char* message;
    };
    for (const Sums& s : {
             // The minima 2+2+2 = 6 exceed the row size 5. The next case reaches 6 through group
             // 10 alone, and the third has maxima 2+2 = 4, which fall short of 5.
             Sums{{0, 2, 2, 2}, {0, 9, 9, 9}, "5", "A minimumok összege nagyobb a típusnál !"},
             Sums{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6},
                  {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9},
                  "5",
                  "A minimumok összege nagyobb a típusnál !"},
             Sums{{0, 1}, {0, 2, 2}, "5", "A maximumok összege kisebb a típusnál !"},
             Sums{{0, 2, 3}, {0, 2, 3}, "5", nullptr},
             Sums{{0, 1}, {0, 9}, " 5", nullptr},
         }) {
        BandMarking m = marked;
        m.groupMin = s.min;
        m.groupMax = s.max;
        const auto got = shown(checkPerGroup(ready, m, s.rowSize));
        if (s.message)
            EXPECT_EQ(got, s.message);
        else
            EXPECT_FALSE(got);
    }
    // The per-group check refuses the missing files and the missing marking with the same texts
    // and in the same order.
    EXPECT_EQ(shown(checkPerGroup({false, true}, unmarked, "5")), "Nincs *szűrendő file* megadva !");
    EXPECT_EQ(shown(checkPerGroup({true, false}, marked, "5")), "Nincs *szűrt fájl* (név) megadva !");
    EXPECT_EQ(shown(checkPerGroup(ready, unmarked, "5")), "Nincs csoport kijelölés !");
}

TEST(BandFilterRowTests, DecideRowsAsDesigned) {
    // 5 is in groups 2 and 5; 1..3 in group 1; 40 in group 3.
    BandMarking m = withGroups({{1, {1, 2, 3}}, {2, {5}}, {3, {40}}, {5, {5}}});
    struct Case {
        const char* row;
        double least, most;
        bool kept;
    };
    for (const Case& c : {
             Case{"01 02 03", 1, 1, true},                                 // all in one group: count 1
             Case{"07 08 09", 0, 3, true},                                 // none marked: count 0
             Case{"07 08 09", 1, 3, false}, Case{"05 07 08", 2, 2, true},  // 5 touches groups 2 and 5
             Case{"01 05 40", 4, 4, true}, Case{"01 05 40", 1.5, 3, false}, Case{"01 40 77", 1.5, 3, true},
             Case{"01 99 -5", 1, 1, true},  // out of 0..90: no group
         }) {
        // The loaded row size is 3, so every number of these three-number rows is looked at.
        EXPECT_EQ(keeps(GroupCountTest(m, c.least, c.most), c.row, 3), c.kept) << c.row;
    }

    struct Limits {
        std::array<std::int16_t, kGroups + 1> min, max;
        const char* row;
        bool kept;
    };
    for (const Limits& c : {
             // The test and the reference are both held against each expected result.
             Limits{{0, 0}, {0, 3, 1, 1, 0, 1}, "01 02 03", true},
             Limits{{0, 0}, {0, 2, 1, 1, 0, 1}, "01 02 03", false},      // passes group 1's maximum
             Limits{{0, 0}, {0, 3, 0, 1, 0, 1}, "01 05 07", false},      // group 2 maximum 0 and 5 is in it
             Limits{{0, 0}, {0, 3, 1, 1, 0, 0}, "01 05 07", false},      // 5 counts in group 5 too
             Limits{{0, 0, 1}, {0, 3, 1, 1, 0, 1}, "01 02 03", false},   // group 2 minimum
             Limits{{0, 2}, {0, 3, 1, 1, 0, 1}, "01 01 07", true},       // a number twice counts twice
             Limits{{0, 0}, {0, 3, 1, 1, 0, 1, -1}, "07 08 09", false},  // a negative maximum fails any row
         }) {
        BandMarking limited = m;
        limited.groupMin = c.min;
        limited.groupMax = c.max;
        EXPECT_EQ(keeps(PerGroupTest(limited, 3), c.row, 3), c.kept) << c.row;
        EXPECT_EQ(referencePerGroup(limited, c.row, 3), c.kept) << c.row;
    }
}

TEST(BandFilterRowTests, AgreeWithTheDesignedLoopsOnRandomMarkings) {
    // The fixed seed makes any failing row repeat on the next run.
    std::mt19937 rng(2010);
    const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 300; ++round) {
        BandMarking m;
        // Row numbers are drawn from 1..pool, so small pools hit the marked numbers densely.
        const int pool = pick(10, 90);
        for (int n = 1; n <= kMaxNumber; ++n)
            for (int g = 1; g <= kGroups; ++g)
                if (pick(0, 6) == 0)
                    m.groupSet[g][n] = static_cast<std::int16_t>(pick(0, 9) == 0 ? 2 : 1);
        for (int g = 1; g <= kGroups; ++g) {
            // Minima range over -1..2, and each maximum sits 0..4 above its minimum, so negative
            // maxima occur too.
            m.groupMin[g] = static_cast<std::int16_t>(pick(-1, 2));
            m.groupMax[g] = static_cast<std::int16_t>(m.groupMin[g] + pick(0, 4));
        }
        // `loaded` is drawn apart from the row size, so rows come out both shorter and longer than
        // it.
        const int loaded = pick(0, 12);
        const double least = pick(0, 4) + (pick(0, 1) ? 0.5 : 0.0);
        const double most = least + pick(0, 4);
        const GroupCountTest count(m, least, most);
        const PerGroupTest perGroup(m, loaded);
        for (int r = 0; r < 20; ++r) {
            std::string row;
            const int size = pick(0, 12);
            for (int j = 0; j < size; ++j) {
                if (j)
                    row += ' ';
                // About one draw in 21 lands in 91..99, outside every group.
                const int n = pick(0, 20) == 0 ? pick(91, 99) : pick(1, pool);
                row += (n < 10 ? "0" : "") + std::to_string(n);
            }
            // A trailing blank is added now and then, to check that parsing ignores it.
            if (pick(0, 3) == 0)
                row += " ";
            EXPECT_EQ(keeps(count, row, loaded), referenceGroupCount(m, row, loaded, least, most)) << row;
            EXPECT_EQ(keeps(perGroup, row, loaded), referencePerGroup(m, row, loaded)) << row;
        }
    }
}

// The fixture supplies put, path and bytesOf over a temporary folder.
class BandFilterRun : public suite::test::TempFolder {};

TEST_F(BandFilterRun, WritesKeptRowsUnquotedAndCountsEverySide) {
    // Quoted, blank-led and plain rows; a row of fewer numbers is tested
    // with 0 for the missing ones.
    put("kulcs.txt", "\"01 02 03\"\r\n 01 40 77\r\n07 08 09 \r\n01 05\n40 41 42\r\n");
    BandMarking m = withGroups({{1, {1, 2, 3}}, {2, {40, 41, 42}}, {3, {5}}});
    // The arguments are the input, the output, the loaded row size and the row test.
    const FilterResult r = runFilter(path("kulcs.txt"), path("cskulcs.txt"), 3, GroupCountTest(m, 1, 1));
    EXPECT_EQ(r.status, RunStatus::Done);
    // The listed rows lose their quotes and their leading and trailing blanks.
    EXPECT_EQ(r.kept, (std::vector<std::string>{"01 02 03", "40 41 42"}));
    EXPECT_EQ(r.removed, (std::vector<std::string>{"01 40 77", "07 08 09", "01 05"}));
    EXPECT_EQ(r.keptCount, 2);
    EXPECT_EQ(r.removedCount, 3);
    // Kept rows are written with CRLF line ends, even "01 05", whose source line ended in LF
    // alone.
    EXPECT_EQ(bytesOf(path("cskulcs.txt")), "01 02 03\r\n40 41 42\r\n");
    EXPECT_EQ(bytesOf(path("kulcs.txt")), "\"01 02 03\"\r\n 01 40 77\r\n07 08 09 \r\n01 05\n40 41 42\r\n");

    // Extra numbers past the loaded row size are not looked at, but copied.
    const FilterResult shortSize = runFilter(path("kulcs.txt"), path("cskulcs.txt"), 1, GroupCountTest(m, 1, 1));
    // With loaded 1 only the first numbers 01, 01, 07, 01 and 40 are looked at, giving groups 1,
    // 1, none, 1 and 2. Four rows touch exactly one group, so four are kept.
    EXPECT_EQ(shortSize.keptCount, 4);
    EXPECT_EQ(bytesOf(path("cskulcs.txt")), "01 02 03\r\n01 40 77\r\n01 05\r\n40 41 42\r\n");
}

TEST_F(BandFilterRun, ListsStopAtTheirCapWhileCountsAndFileTakeEveryRow) {
    std::string wheel;
    for (int i = 0; i < 40000; ++i)
        wheel += (i % 8 == 0 ? "01 02\r\n" : "01 09\r\n");
    put("big.txt", wheel);
    BandMarking m = withGroups({{1, {1}}, {2, {2}}});
    const FilterResult r = runFilter(path("big.txt"), path("out.txt"), 2, GroupCountTest(m, 1, 1));
    EXPECT_EQ(r.keptCount, 35000);
    EXPECT_EQ(r.removedCount, 5000);
    // The kept list stops at kListCapacity, while the count and the output file take all 35000
    // rows.
    EXPECT_EQ(r.kept.size(), static_cast<std::size_t>(suite::kListCapacity));
    EXPECT_EQ(r.removed.size(), 5000u);
    const std::string out = bytesOf(path("out.txt"));
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 35000);
}

TEST_F(BandFilterRun, RefusesOrFailsWithoutTouchingTheUsersFiles) {
    put("kulcs.txt", "01 02\r\n");
    put("old.txt", "régi\r\n");
    BandMarking m = withGroups({{1, {1}}});
    const GroupCountTest test(m, 1, 1);

    // The same file by another spelling or through a link.
    std::filesystem::create_directory(path("sub"));
    std::filesystem::create_symlink(path("kulcs.txt"), path("link.txt"));
    // The three paths reach the same file by name, by a ".." step and through a symlink; each must
    // be refused as SameFile, with the input left unchanged.
    for (const auto& output : {path("kulcs.txt"), path("sub") / ".." / "kulcs.txt", path("link.txt")}) {
        const FilterResult r = runFilter(path("kulcs.txt"), output, 2, test);
        EXPECT_EQ(r.status, RunStatus::SameFile) << output;
        EXPECT_EQ(bytesOf(path("kulcs.txt")), "01 02\r\n");
    }

    // A missing input gives InputUnreadable, and the existing output file keeps its bytes.
    EXPECT_EQ(runFilter(path("missing.txt"), path("old.txt"), 2, test).status, RunStatus::InputUnreadable);
    // An output path in a folder that does not exist gives OutputUnwritable.
    EXPECT_EQ(runFilter(path("kulcs.txt"), path("nofolder") / "x.txt", 2, test).status, RunStatus::OutputUnwritable);
    EXPECT_EQ(bytesOf(path("old.txt")), "régi\r\n");
}

}  // namespace
}  // namespace wheelfilter
