/*
 * Tests the marking rules shared by the group wheel windows: the colour of each group, loading
 * marks from a wheel's rows, and how applyLimits tidies the MIN and MAX box texts, checks them
 * against group sizes and stores the limits. boxesOf and failedGroup build the boxes and reduce a
 * refusal to the group it names.
 */
#include "kenowheelgen/marking.h"

#include <gtest/gtest.h>

#include <set>

namespace kenowheelgen {
namespace {

TEST(GroupColour, SixBlocksOfFiveShadesWithThreeSharedPairs) {
    struct Case {
        int g;
        Rgb colour;
    } cases[] = {
        {1, {255, 0, 100}},  {2, {255, 0, 139}},  {3, {255, 0, 178}},  {4, {255, 0, 216}},
        {5, {255, 0, 255}},  {6, {100, 0, 255}},  {13, {178, 255, 0}}, {16, {255, 100, 0}},
        {19, {255, 216, 0}}, {22, {0, 255, 139}}, {26, {0, 100, 255}}, {30, {0, 255, 255}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(groupColour(c.g), c.colour) << c.g;
    for (const auto& [a, b] : {std::pair{5, 10}, std::pair{15, 20}, std::pair{25, 30}})
        EXPECT_EQ(groupColour(a), groupColour(b));
    std::set<std::tuple<int, int, int>> distinct;
    for (int g = 1; g <= kGroups; ++g) {
        const Rgb c = groupColour(g);
        distinct.insert({c.red, c.green, c.blue});
    }
    // Thirty groups with three pairs sharing one colour leave 30 - 3 = 27 distinct colours.
    EXPECT_EQ(distinct.size(), 27u);
}

// markFromWheel touches only the marked flags, their count and the row size; group memberships and
// limits are left as they were.
TEST(MarkFromWheel, ReplacesTheMarksAndKeepsGroupsAndLimits) {
    SpreadWheelState s;
    s.rowSize = 4;
    s.marking.marked[50] = 1;
    s.marking.member[3][50] = 1;
    s.marking.groupMax[3] = 2;
    // Worked count: 01 02 03, then 81 85 90 and 04..09 from the second row, give 12 distinct
    // numbers, because 02 and 03 repeat; 50 is not in any row, so its mark goes.
    markFromWheel(s, {"01 02 03", "81 85 90 02 03 04 05 06 07 08 09"});
    EXPECT_EQ(s.marking.marked[50], 0);
    EXPECT_EQ(s.marking.marked[85], 1);
    EXPECT_EQ(s.marking.markedCount, 12);
    // The second row holds 11 numbers, and the row size follows it.
    EXPECT_EQ(s.rowSize, 11);  // outside 1..10, loaded without complaint
    EXPECT_EQ(s.marking.member[3][50], 1);
    EXPECT_EQ(s.marking.groupMax[3], 2);
    markFromWheel(s, {});
    EXPECT_EQ(s.marking.markedCount, 0);
    EXPECT_EQ(s.rowSize, 11);  // no rows: the row size stays
}

// Boxes with the given texts in groups 1..n; every other box empty.
LimitBoxes boxesOf(std::initializer_list<std::array<const char*, 3>> rows) {
    LimitBoxes b;
    // k is 0-based, so row k fills the boxes of group k + 1.
    int k = 0;
    for (const auto& r : rows) {
        b.min[k] = r[0];
        b.max[k] = r[1];
        b.size[k] = r[2];
        ++k;
    }
    return b;
}

// The group "Kiválaszt" names as failing; 0 when it passes.
int failedGroup(LimitBoxes& boxes, MarkingState& m) {
    const std::optional<suite::gen::Refused> refused = applyLimits(boxes, m);
    if (!refused)
        return 0;
    // A refusal must be the group relation message carrying exactly one value, the group number.
    EXPECT_EQ(refused->id, suite::gen::Message::GroupRelation);
    EXPECT_EQ(refused->values.size(), 1u);
    // Returning -1 on an empty list makes the test fail without indexing past the end.
    return refused->values.empty() ? -1 : std::stoi(refused->values[0]);
}

TEST(ApplyLimits, TidiesChecksAndStores) {
    struct Case {
        const char* name;
        std::initializer_list<std::array<const char*, 3>> rows;  // MIN, MAX, size of groups 1..
        int failed;
        std::vector<std::pair<std::string, std::string>> shown;  // boxes after it
        std::vector<std::pair<int, int>> stored;                 // min and max of groups 1..
    } cases[] = {
        {"all empty", {{"", "", ""}, {"", "", ""}}, 0, {{"", ""}, {"", ""}}, {{0, 90}, {0, 90}}},
        {"min and max within the size", {{"1", "4", "4"}}, 0, {{" 1", " 4"}}, {{1, 4}}},
        {"leading zero and trailing text", {{"03xy", " 0 4", "4"}}, 0, {{" 3", " 4"}}, {{3, 4}}},
        {"zeros are emptied, max 0 stores 90", {{"0", "0", ""}}, 0, {{"", ""}}, {{0, 90}}},
        {"a half goes to even", {{"2.5", "3", "3"}}, 0, {{" 2.5", " 3"}}, {{2, 3}}},
        {"max below one is not empty", {{"", "0.4", "1"}}, 0, {{"", " .4"}}, {{0, 0}}},
        {"min without max is refused",
         {{"", "", "2"}, {"0", "", ""}, {"2", "", "5"}, {"03", "x", "1"}},
         3,
         {{"", ""}, {"", ""}, {" 2", " 0"}, {"03", "x"}},
         {}},
        {"max above the size", {{"", "", ""}, {"", "5", "3"}}, 2, {{"", ""}, {" 0", " 5"}}, {}},
        {"an empty group takes no max", {{"", "1", ""}}, 1, {{" 0", " 1"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MarkingState m;
        // Sentinels 7 and 8 show whether a call stored anything: a refusal must leave them.
        m.groupMin.fill(7);
        m.groupMax.fill(8);
        LimitBoxes b = boxesOf(c.rows);
        EXPECT_EQ(failedGroup(b, m), c.failed);
        for (std::size_t k = 0; k < c.shown.size(); ++k) {
            EXPECT_EQ(b.min[k], c.shown[k].first) << "group " << k + 1;
            EXPECT_EQ(b.max[k], c.shown[k].second) << "group " << k + 1;
        }
        if (c.failed) {
            for (int g = 1; g <= kGroups; ++g)
                EXPECT_EQ(m.groupMin[g], 7) << g;  // nothing stored
            // Traced for the case refused at group 3: group 2's zero is emptied, group 3's MIN
            // without MAX is refused with " 0" written as MAX, and group 4's "03" and "x" stay as
            // typed because checking stops there.
            continue;
        }
        for (std::size_t k = 0; k < c.stored.size(); ++k) {
            EXPECT_EQ(m.groupMin[k + 1], c.stored[k].first) << "group " << k + 1;
            EXPECT_EQ(m.groupMax[k + 1], c.stored[k].second) << "group " << k + 1;
        }
        // Group 30 is empty in every case, so a pass writes the defaults 0 and 90 over the
        // sentinels.
        EXPECT_EQ(m.groupMax[30], 90);
        EXPECT_EQ(m.groupMin[30], 0);
    }
}

// -40000 is outside the 16-bit range: the box keeps its text and groupMin keeps 5, while the empty
// MAX still stores 90.
TEST(ApplyLimits, AValueBeyondSixteenBitsLeavesItsStoredLimit) {
    MarkingState m;
    m.groupMin[1] = 5;
    LimitBoxes b = boxesOf({{"-40000", "", ""}});
    EXPECT_EQ(failedGroup(b, m), 0);
    EXPECT_EQ(b.min[0], "-40000");
    EXPECT_EQ(m.groupMin[1], 5);
    EXPECT_EQ(m.groupMax[1], 90);
}

}  // namespace
}  // namespace kenowheelgen
