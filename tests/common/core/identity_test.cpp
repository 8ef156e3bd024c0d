/*
 * Tests the checks that refuse a candidate wheel row when it shares too many numbers with a row
 * already in the wheel, either overall or inside a group. Rows are NumberSet bit sets. A
 * randomized test compares rowIdentityExceeded, groupIdentityExceeded, identityExceeded and
 * IdentityIndex with reference versions that work on the rows written out as text.
 */
#include "common/core/identity.h"

#include <gtest/gtest.h>

#include <random>

#include "../../support/identity_reference.h"

namespace suite {
namespace {

// Writes a row as a leading blank, then each number two digits wide followed by a blank, so {3,
// 12} becomes " 03 12 ", the form the reference functions read.
std::string rowText(NumberSet s) {
    std::string t = " ";
    for (int n = 1; n <= 90; ++n)
        if (s.test(n))
            t += (n < 10 ? "0" : "") + std::to_string(n) + " ";
    return t;
}

// Draws from 1..pool until k distinct numbers are set; repeats are absorbed by the set, so the
// loop ends only when pool is at least k.
NumberSet randomRow(std::mt19937& g, int k, int pool) {
    NumberSet s;
    std::uniform_int_distribution<int> d(1, pool);
    while (s.count() < k)
        s.set(d(g));
    return s;
}

TEST(Identity, SmallCases) {
    const NumberSet a = [] {
        NumberSet s;
        for (int n : {1, 2, 3, 4, 5})
            s.set(n);
        return s;
    }();
    const NumberSet b = [] {
        NumberSet s;
        for (int n : {1, 2, 30, 40, 50})
            s.set(n);
        return s;
    }();
    const std::vector<NumberSet> wheel{a};
    EXPECT_FALSE(rowIdentityExceeded({}, b, 0));  // an empty wheel passes anything
    // a and b share 1 and 2, so a limit of 1 is exceeded and a limit of 2 is not.
    EXPECT_TRUE(rowIdentityExceeded(wheel, b, 1));
    EXPECT_FALSE(rowIdentityExceeded(wheel, b, 2));
    EXPECT_TRUE(rowIdentityExceeded(wheel, a, 4));  // a = k-1 refuses only an equal row
    EXPECT_FALSE(rowIdentityExceeded(wheel, b, 4));

    // 1 and 2 lie in different groups: each group shares one.
    GroupRule g1{}, g2{};
    g1.members.set(1);
    g2.members.set(2);
    g1.limit = g2.limit = 1;
    EXPECT_FALSE(groupIdentityExceeded(wheel, b, std::vector<GroupRule>{g1, g2}));
    // With group 2 allowed no shared member, its shared number 2 exceeds the limit.
    g2.limit = 0;
    EXPECT_TRUE(groupIdentityExceeded(wheel, b, std::vector<GroupRule>{g1, g2}));
}

// The bit-set checks give the answers of the field-by-field text checks.
TEST(Identity, AgreesWithTheTextComparison) {
    std::mt19937 gen(12345);
    for (int round = 0; round < 2000; ++round) {
        // k runs from 1 to 10, pool from k to k+19 and limit from 0 to k-1, so the limit always
        // stays below the row size.
        const int k = 1 + static_cast<int>(gen() % 10);
        const int pool = k + static_cast<int>(gen() % 20);
        const int limit = static_cast<int>(gen() % k);
        std::vector<NumberSet> wheel;
        std::vector<std::string> texts;
        for (int r = static_cast<int>(gen() % 30); r > 0; --r) {
            wheel.push_back(randomRow(gen, k, pool));
            texts.push_back(rowText(wheel.back()));
        }
        const NumberSet cand = randomRow(gen, k, pool);

        std::vector<GroupRule> rules;
        std::vector<std::vector<int>> groups;
        std::vector<int> limits;
        for (int g = 0; g < 3; ++g) {
            GroupRule rule;
            std::vector<int> flags(91, 0);
            for (int n = 1; n <= pool; ++n)
                if (static_cast<int>(gen() % 3) == g) {
                    rule.members.set(n);
                    flags[n] = 1;
                }
            rule.limit = static_cast<int>(gen() % 3);
            rules.push_back(rule);
            groups.push_back(flags);
            limits.push_back(rule.limit);
        }
        ASSERT_EQ(rowIdentityExceeded(wheel, cand, limit),
                  reference::rowIdentityExceeded(texts, rowText(cand), k, limit))
            << "round " << round;
        // The index is built only when worthwhile approves it, and it must then agree with the
        // direct scan.
        if (IdentityIndex::worthwhile(k, limit)) {
            IdentityIndex index(limit);
            for (const NumberSet& row : wheel)
                index.add(row);
            ASSERT_EQ(index.exceeded(cand), rowIdentityExceeded(wheel, cand, limit)) << "round " << round;
        }
        // The combined check must equal the row check or the group check.
        ASSERT_EQ(identityExceeded(wheel, cand, limit, rules),
                  rowIdentityExceeded(wheel, cand, limit) || groupIdentityExceeded(wheel, cand, rules))
            << "round " << round;
        ASSERT_EQ(groupIdentityExceeded(wheel, cand, rules),
                  reference::groupIdentityExceeded(texts, rowText(cand), k, groups, limits))
            << "round " << round;
    }
}

}  // namespace
}  // namespace suite
