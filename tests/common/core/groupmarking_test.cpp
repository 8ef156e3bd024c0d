#include "common/core/groupmarking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace suite {
namespace {

// The size labels of groups 1..n.
template <int Groups>
std::vector<std::string> sizes(const GroupMarking& m) {
    std::vector<std::string> out;
    for (int g = 1; g <= Groups; ++g)
        out.push_back(m.sizeText(g));
    return out;
}

TEST(GroupMarking, ClicksMarkIntoTheActiveGroupAndUnmarkFromTheFirstThatHoldsIt) {
    GroupMarks<3> marks;
    GroupMarking m(marks);
    EXPECT_EQ(m.groups(), 3);
    EXPECT_EQ(m.click(5, 2), 2);
    EXPECT_EQ(m.click(6, 2), 2);
    EXPECT_EQ(m.click(7, 0), 0);  // no group chosen: marked only
    EXPECT_EQ(marks.markedCount, 3);
    EXPECT_EQ(marks.member[2][5], 1);
    EXPECT_EQ(m.look(5), (NumberLook{true, 2}));
    EXPECT_EQ(m.look(7), (NumberLook{true, 0}));
    EXPECT_EQ(sizes<3>(m), (std::vector<std::string>{"", "2", ""}));
    EXPECT_EQ(m.countText(), " 3");

    // A marked number is unmarked whatever group is chosen.
    EXPECT_EQ(m.click(5, 3), 2);
    EXPECT_EQ(marks.member[2][5], 0);
    EXPECT_EQ(marks.member[3][5], 0);
    EXPECT_EQ(m.look(5), NumberLook{});
    EXPECT_EQ(sizes<3>(m), (std::vector<std::string>{"", "1", ""}));
    EXPECT_EQ(m.click(7, 1), 0);  // in no group: no size changes
    EXPECT_EQ(m.countText(), " 1");

    EXPECT_EQ(m.click(0, 1), 0);
    EXPECT_EQ(m.click(91, 1), 0);
    EXPECT_EQ(marks.markedCount, 1);
    EXPECT_EQ(marks.markedSet().count(), 1);
}

TEST(GroupMarking, ClicksActOnTheFlagsAWheelLoadLeft) {
    GroupMarks<2> marks;
    GroupMarking m(marks);
    m.click(4, 1);
    m.click(8, 1);
    NumberSet loaded;
    loaded.set(8);
    loaded.set(9);
    marks.setMarked(loaded);  // 4 unmarked but still in group 1, 9 marked in no group
    EXPECT_EQ(marks.markedCount, 2);

    EXPECT_EQ(m.click(9, 2), 0);  // unmarked: it is in no group
    EXPECT_EQ(m.look(9), NumberLook{});
    EXPECT_EQ(m.click(4, 1), 1);  // marked again into group 1: its flag becomes 2
    EXPECT_EQ(marks.member[1][4], 2);
    EXPECT_EQ(m.sizeText(1), "3");
    EXPECT_EQ(m.click(4, 1), 0);  // 2 is no membership
    EXPECT_EQ(marks.member[1][4], 2);
    EXPECT_EQ(m.sizeText(1), "3");
}

TEST(GroupMarking, SizeLabelsCountOnFromWhatTheyShow) {
    GroupMarks<2> marks;
    GroupMarking m(marks);
    for (const auto& [shown, after] : {std::pair{"7", "8"}, {"", "1"}, {"abc", "1"}, {"2.5", "4"}, {"-1", "0"}}) {
        m.setSizeText(2, shown);
        m.click(10, 2);
        EXPECT_EQ(m.sizeText(2), after) << shown;
        m.click(10, 0);
    }
}

TEST(GroupMarking, ClearEmptiesMarksLooksAndLabels) {
    GroupMarks<30> marks;
    GroupMarking m(marks);
    m.click(1, 30);
    m.click(90, 1);
    marks.marked[50] = 1;
    m.clear();
    EXPECT_EQ(marks.markedCount, 0);
    EXPECT_TRUE(marks.markedSet().empty());
    EXPECT_EQ(marks.member[30][1], 0);
    EXPECT_EQ(m.look(90), NumberLook{});
    EXPECT_EQ(m.sizeText(30), "");
    EXPECT_EQ(m.countText(), "");
}

}  // namespace
}  // namespace suite
