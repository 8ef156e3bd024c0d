#include "goaltoto/tippmix.h"

#include <gtest/gtest.h>

#include <random>

#include "stop_after.h"

#include "plain_tippmix.h"

namespace goaltoto {
namespace {

using Lines = std::vector<std::string>;

TEST(Tippmix, RecordsBecomeRowsOfThreeOutcomeColumns) {
    const std::pair<const char*, const char*> cases[] = {
        {"1234H 5678D 9012V", "01 02 03 01 01 01"},
        {"1234H 5678D 9012V ", "01 02 03 01 01 01"},  // trailing blank: still three groups
        {"1234H 5678D 9012", "01 02 01 01 01 01"},    // the third group lacks its sign
        {"1234h 5678d", "01 01 01 01 01 01"},         // lower case is no sign
        {"1234H 5678X 9012D", "01 02 01 01 01 01"},   // no gap for an unknown sign
        {"", "01 01 01 01 01 01"},
        {"xxxxHxxxxxVxxxxxDxxxxxHxxxxxHxxxxxVxxxxxDxxxxxH", "01 03 02 01 01 03 02 01"},  // eight signs kept
        {"    H ", "01 01 01 01 01 01"},
        {"    V", "03 01 01 01 01 01"},
    };
    for (const auto& [record, row] : cases) {
        EXPECT_EQ(tippmixRow(record), row) << '"' << record << '"';
        EXPECT_EQ(test::plainTippmixRow(record), row) << '"' << record << '"';
    }
}

// Long generated records (signs, other letters, accented characters, any
// length) read in one pass give the rows of the rule read group by group.
TEST(Tippmix, OnePassGivesTheRowsOfTheGroupByGroupRule) {
    std::mt19937 rng(26);
    const char* const pieces[] = {"H", "D", "V", "h", "X", " ", "1", "é", "ő", "\"", ","};
    for (int round = 0; round < 40; ++round) {
        std::string record;
        const int length = std::uniform_int_distribution<int>(0, round < 5 ? 20 : 3000)(rng);
        for (int i = 0; i < length; ++i)
            record += pieces[std::uniform_int_distribution<int>(0, 10)(rng)];
        EXPECT_EQ(tippmixRow(record), test::plainTippmixRow(record)) << "round " << round;
    }
    // The import's own record: groups "1234H " on one line.
    std::string line;
    for (int i = 0; i < 4000; ++i)
        line += "1234H ";
    const Lines rows = tippmixRows(line + "\r\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], test::plainTippmixRow(line));
    EXPECT_EQ(rows[0].size(), 4000u * 3 - 1);
}

TEST(Tippmix, TheObserverStopsTheReadingInsideALongRecord) {
    const std::string line(1u << 20, 'H');
    test::StopAfter once(1);
    EXPECT_FALSE(tippmixRows(line, once).has_value());
    test::StopAfter never(1 << 30);
    EXPECT_TRUE(tippmixRows("1234H\r\n", never).has_value());
}

TEST(Tippmix, FileTextGivesOneRowPerRecord) {
    EXPECT_EQ(tippmixRows("1234H 5678D\r\n1234V,1234D\r\n"),
              (Lines{"01 02 01 01 01 01", "03 01 01 01 01 01", "02 01 01 01 01 01"}));
    EXPECT_EQ(tippmixRows("\"1234V\"\n"), (Lines{"03 01 01 01 01 01"}));
    EXPECT_TRUE(tippmixRows("").empty());
}

}  // namespace
}  // namespace goaltoto
