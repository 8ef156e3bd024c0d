#include "goaltoto/tippmix.h"

#include <gtest/gtest.h>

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
    for (const auto& [record, row] : cases)
        EXPECT_EQ(tippmixRow(record), row) << '"' << record << '"';
}

TEST(Tippmix, FileTextGivesOneRowPerRecord) {
    EXPECT_EQ(tippmixRows("1234H 5678D\r\n1234V,1234D\r\n"),
              (Lines{"01 02 01 01 01 01", "03 01 01 01 01 01", "02 01 01 01 01 01"}));
    EXPECT_EQ(tippmixRows("\"1234V\"\n"), (Lines{"03 01 01 01 01 01"}));
    EXPECT_TRUE(tippmixRows("").empty());
}

}  // namespace
}  // namespace goaltoto
