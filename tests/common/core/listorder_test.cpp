/*
 * Tests compareListText and listTextLess, the ordering used for list lines. Case is ignored, and a
 * proper prefix sorts first. Blanks come before punctuation, punctuation before digits, and digits
 * before letters. An accented letter sorts right after its base letter. Fixed pairs are checked
 * both ways, then a shuffled sort and a random mix of ASCII and accented text.
 */
#include "common/core/listorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace suite {
namespace {

// Reduces a result to -1, 0 or 1, because only the sign of compareListText is compared.
int sign(int v) { return (v > 0) - (v < 0); }

TEST(CompareListText, OrdersPairs) {
    const struct {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        // equal ignoring case
        {"", "", 0},
        {"abc", "ABC", 0},
        {"Ő", "ő", 0},
        {"ÁRVÍZ", "árvíz", 0},
        {"Mixed Ő", "mIXED ő", 0},
        // shorter prefix first
        {"", "a", -1},
        {"ab", "abc", -1},
        {"a", "a ", -1},
        {"ő", "őa", -1},
        // blank, punctuation, digits, letters
        {" ", "!", -1},
        {"\t", "!", -1},
        {"!", "0", -1},
        {"~", "0", -1},
        {"9", "a", -1},
        {"9", "Á", -1},
        {"_", "A", -1},
        {"×", "0", -1},
        {"\u00A0", "!", -1},
        // letters ignore case
        {"a", "B", -1},
        {"Z", "a", 1},
        {"b", "Á", 1},
        // accented letters sort with their base letter, after it
        {"a", "á", -1},
        {"á", "b", -1},
        {"Á", "b", -1},
        {"A", "á", -1},
        {"o", "ő", -1},
        {"ő", "p", -1},
        {"ö", "ő", -1},
        {"ó", "ö", -1},
        {"őa", "ob", -1},
        {"e", "é", -1},
        {"é", "f", -1},
        {"c", "č", -1},
        {"č", "d", -1},
        {"ł", "m", -1},
        {"ž", "z", 1},
        {"ű", "v", -1},
        {"ü", "ű", -1},
        {"Ű", "ü", 1},
        // wheel rows as plain text
        {"01 02", "01 03", -1},
        {"01 03", "02 01", -1},
        {" 01 02", "01 02", -1},
        {"", " 01", -1},
        {"01 02 03 ", "01 02 03", 1},
        {"9 ", "10", 1},
    };
    // Each pair is also checked swapped, and the sign must flip.
    for (const auto& c : cases) {
        EXPECT_EQ(sign(compareListText(c.a, c.b)), c.expected) << '"' << c.a << "\" vs \"" << c.b << '"';
        EXPECT_EQ(sign(compareListText(c.b, c.a)), -c.expected) << '"' << c.b << "\" vs \"" << c.a << '"';
    }
}

TEST(CompareListText, SortsAList) {
    const std::vector<std::string> sorted = {
        "", " 01 02", "!x", "01 02", "01 03", "02 01", "Alma", "álom", "Ármány", "Bab", "ötös", "Őz", "zab",
    };
    std::vector<std::string> list = sorted;
    std::mt19937 rng(7);
    std::shuffle(list.begin(), list.end(), rng);
    // No two items are equal, so the sort gives back the list only if listTextLess ranks every
    // pair as listed.
    std::stable_sort(list.begin(), list.end(), listTextLess);
    EXPECT_EQ(list, sorted);
}

TEST(CompareListText, IsAConsistentOrderOnMixedText) {
    // ASCII and accented text mixed, so that both the ASCII path and the
    // decoding path meet in one ordering.
    const char* pieces[] = {"a", "A", "á", "Á", "b", "o", "ö", "ő", "Ő", "0", "1", " ", ",", "z", "ž"};
    std::mt19937 rng(11);
    // Each item is built from zero to four pieces, so empty strings occur too.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1), len(0, 4);
    std::vector<std::string> items;
    for (int i = 0; i < 300; ++i) {
        std::string s;
        for (std::size_t k = len(rng); k > 0; --k)
            s += pieces[pick(rng)];
        items.push_back(s);
    }
    // After the sort, every earlier item must compare at most equal to every later one and flip
    // sign when swapped. Mixed ASCII and accented text would break this if the two ways of
    // comparing ranked the same text differently.
    std::stable_sort(items.begin(), items.end(), listTextLess);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(compareListText(items[i], items[i]), 0);
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const int ij = sign(compareListText(items[i], items[j]));
            ASSERT_LE(ij, 0) << '"' << items[i] << "\" vs \"" << items[j] << '"';
            ASSERT_EQ(sign(compareListText(items[j], items[i])), -ij);
        }
    }
}

}  // namespace
}  // namespace suite
