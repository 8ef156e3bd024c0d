#include "wheelfilter/bandmarking.h"

#include <gtest/gtest.h>

namespace wheelfilter {
namespace {

TEST(FormChoice, FollowsTheRulesInTheirOrder) {
    struct Case {
        int option;
        double rowSize;
        int highest;
        std::optional<FormKind> form;
    };
    for (const Case& c : {
             Case{0, 10, 80, FormKind::Keno},  // keno: any row size
             Case{0, 5, 0, FormKind::Keno},
             Case{0, 5, 85, std::nullopt},  // keno option, 85 in the wheel
             Case{0, 6, 45, FormKind::Keno},
             Case{1, 5, 90, FormKind::Lotto5},
             Case{1, 6, 45, std::nullopt},
             Case{1, 4, 30, std::nullopt},
             Case{1, 5.5, 30, std::nullopt},
             Case{2, 6, 45, FormKind::Lotto6},
             Case{2, 6, 46, std::nullopt},
             Case{2, 5, 40, std::nullopt},
             Case{2, 7, 40, std::nullopt},
         }) {
        EXPECT_EQ(chooseForm(c.option, c.rowSize, c.highest), c.form)
            << c.option << " " << c.rowSize << " " << c.highest;
    }
    EXPECT_EQ(formSpec(FormKind::Keno).numbers, 80);
    EXPECT_EQ(formSpec(FormKind::Lotto5).defaultFile, std::string("kijel5.txt"));
    EXPECT_EQ(formSpec(FormKind::Lotto6).columns, 7);
}

// A 5/90 form built over a wheel of the numbers 1..20.
class GroupFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int n = 1; n <= 20; ++n)
            m.used[n] = 1;
        form.build();
    }
    BandMarking m;
    GroupForm form{m, FormKind::Lotto5};
};

TEST_F(GroupFormTest, ToggleMarksIntoTheActiveGroupAndUnmarksFromAnyGroup) {
    form.toggle(7, 2);
    form.toggle(8, 2);
    EXPECT_EQ(m.marked[7], 1);
    EXPECT_EQ(m.groupSet[3][7], 1);
    EXPECT_EQ(form.look(7).caption, 2);
    EXPECT_EQ(form.size(3), 2);
    EXPECT_EQ(form.markedLabel(), " 2");

    // Unmarked with another group active: it leaves the group it is in.
    form.toggle(7, 5);
    EXPECT_EQ(m.marked[7], 0);
    EXPECT_EQ(m.groupSet[3][7], 0);
    EXPECT_EQ(m.groupSet[6][7], 0);
    EXPECT_EQ(form.look(7).caption, kBlackCaption);
    EXPECT_EQ(form.size(3), 1);
    form.toggle(8, 0);
    EXPECT_EQ(form.size(3), 0);  // "0", not empty
    EXPECT_EQ(form.markedLabel(), " 0");

    // An absent number does nothing.
    form.toggle(30, 0);
    EXPECT_EQ(m.marked[30], 0);
    EXPECT_EQ(form.look(30).caption, kGreyCaption);
    EXPECT_EQ(form.look(30).style, 0);
    EXPECT_EQ(m.markedCount, 0);
}

TEST_F(GroupFormTest, ClearUnmarksEverythingButKeepsLimitsAndFlag) {
    m.groupMin[1] = 1;
    m.groupMax[1] = 2;
    m.groupsMarked = 1;
    form.toggle(1, 0);
    form.toggle(2, 9);
    form.clear();
    for (int n : {1, 2}) {
        EXPECT_EQ(m.marked[n], 0);
        EXPECT_EQ(form.look(n).caption, kBlackCaption);
    }
    EXPECT_EQ(m.groupSet[1][1] + m.groupSet[10][2], 0);
    EXPECT_FALSE(form.size(1));
    EXPECT_EQ(form.markedLabel(), "");
    EXPECT_EQ(m.groupMin[1], 1);
    EXPECT_EQ(m.groupMax[1], 2);
    EXPECT_EQ(m.groupsMarked, 1);
    form.toggle(1, 0);
    EXPECT_EQ(m.markedCount, 1);
}

TEST_F(GroupFormTest, ApplyChecksEachGroupAndStoresRoundedLimits) {
    for (int n = 1; n <= 3; ++n)
        form.toggle(n, 0);  // group 1: 3 numbers
    form.toggle(4, 1);
    form.toggle(5, 1);  // group 2: 2 numbers
    form.toggle(6, 2);  // group 3: 1 number

    struct Case {
        std::array<std::string, kGroups> min, max;
        int failed;
        const char* rewrittenMax;  // the failing group's MAX box afterwards
    };
    for (const Case& c : {
             Case{{"1", "", "2", "q"}, {"3", "", "1", "q"}, 3, " 1"},  // MIN above MAX
             Case{{"", "", "q"}, {"", "3", "q"}, 2, " 3"},             // MAX above the group size
             Case{{"-70000", "q"}, {"1", "q"}, 1, " 1"},               // cannot be held
         }) {
        m.groupsMarked = 0;
        std::array<std::string, kGroups> min = c.min;
        std::array<std::string, kGroups> max = c.max;
        EXPECT_EQ(form.apply(min, max).failedGroup, c.failed);
        EXPECT_EQ(m.groupsMarked, 0);
        EXPECT_EQ(m.groupMax[1], 0);
        // The rows up to the failing one are rewritten, the rest kept.
        EXPECT_EQ(min[0], c.min[0].empty() ? " 0" : (c.min[0][0] == '-' ? c.min[0] : " " + c.min[0]));
        EXPECT_EQ(max[c.failed - 1], c.rewrittenMax);
        EXPECT_EQ(min[c.failed], "q");
    }

    std::array<std::string, kGroups> min{"1", "1.5", "", "abc"};
    std::array<std::string, kGroups> max{"3", "2", "0"};
    EXPECT_EQ(form.apply(min, max).failedGroup, 0);
    EXPECT_EQ(m.groupsMarked, 1);
    EXPECT_EQ((std::array<std::string, 3>{min[0], min[1], min[2]}), (std::array<std::string, 3>{" 1", " 1.5", ""}));
    EXPECT_EQ((std::array<std::string, 3>{max[0], max[1], max[2]}), (std::array<std::string, 3>{" 3", " 2", ""}));
    EXPECT_EQ(min[3], "");        // MAX 0: both boxes emptied
    EXPECT_EQ(m.groupMin[2], 2);  // 1.5 rounds to the even neighbour
    EXPECT_EQ(m.groupMax[1], 3);
    EXPECT_EQ(m.groupMax[3], 0);
}

TEST_F(GroupFormTest, MarkingFileLinesCarryFlagAndCaptionGroup) {
    form.toggle(7, 2);
    form.toggle(20, 9);
    const std::vector<std::string> lines = form.markingFileLines();
    ASSERT_EQ(lines.size(), 90u);
    EXPECT_EQ(lines[6], " 7  1  2 ");
    EXPECT_EQ(lines[19], " 20  1  9 ");
    EXPECT_EQ(lines[11], " 12  0  10 ");
    EXPECT_EQ(lines[89], " 90  0  10 ");
    EXPECT_EQ(GroupForm(m, FormKind::Keno).markingFileLines().size(), 80u);
    EXPECT_EQ(GroupForm(m, FormKind::Lotto6).markingFileLines().size(), 45u);
}

TEST_F(GroupFormTest, RestoreRebuildsMarksFromTheLinesItHas) {
    form.toggle(3, 0);
    form.toggle(7, 2);
    form.toggle(8, 2);
    const std::vector<std::string> saved = form.markingFileLines();
    const BandMarking before = m;

    form.toggle(9, 4);
    form.restore(saved);
    EXPECT_EQ(m.marked, before.marked);
    EXPECT_EQ(m.groupSet, before.groupSet);
    EXPECT_EQ(m.markedCount, 3);
    EXPECT_EQ(form.markedLabel(), "3");  // plain form after a restore
    EXPECT_EQ(form.size(3), 2);
    EXPECT_EQ(form.look(8).caption, 2);

    // A short file restores what it holds; the rest stays cleared. Commas
    // separate as well; the first field is not used; a flagged line with a
    // bad index marks without a group; an absent number can be marked.
    const std::vector<std::string> partial{" 1  0  10 ", "99,1,4", " 3  1  12 ", "4 1",
                                           " 5  1  2 ",  " 6 ",    " 7  2  3 "};
    m.used[5] = 0;
    form.restore(partial);
    EXPECT_EQ(m.marked[2], 1);
    EXPECT_EQ(m.groupSet[5][2], 1);
    EXPECT_EQ(m.marked[3], 1);
    for (int g = 1; g <= kGroups; ++g)
        EXPECT_EQ(m.groupSet[g][3], 0);
    EXPECT_EQ(form.look(3).caption, kBlackCaption);
    EXPECT_EQ(form.look(3).style, 2);
    EXPECT_EQ(m.groupSet[1][4], 1);  // a missing index reads as 0
    EXPECT_EQ(form.look(5).caption, 2);
    EXPECT_EQ(m.marked[7], 2);  // taken as read, but not a mark
    EXPECT_EQ(m.groupSet[4][7], 0);
    EXPECT_EQ(m.marked[8], 0);
    EXPECT_EQ(m.groupSet[3][8], 0);
    EXPECT_EQ(m.markedCount, 4);
    EXPECT_EQ(form.size(3), 1);
    EXPECT_EQ(form.size(5), 1);

    // A 5/90 file on the keno form: its first 80 lines.
    GroupForm keno(m, FormKind::Keno);
    keno.build();
    std::vector<std::string> ninety(90, " 0  1  0 ");
    keno.restore(ninety);
    EXPECT_EQ(m.markedCount, 80);
    EXPECT_EQ(keno.size(1), 80);
    EXPECT_EQ(form.size(1), 1);  // each form shows only what it did
}

}  // namespace
}  // namespace wheelfilter
