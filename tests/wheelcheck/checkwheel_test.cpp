#include "wheelcheck/checkwheel.h"

#include <gtest/gtest.h>

#include "common/core/fieldreader.h"

namespace wheelcheck {
namespace {

using Lines = std::vector<std::string>;

LoadResult load(std::string_view text) { return loadCheckWheel(suite::readFields(text)); }

Row row(std::initializer_list<int> numbers) {
    Row r{};
    std::size_t j = 0;
    for (int v : numbers)
        r[j++] = static_cast<std::int16_t>(v);
    return r;
}

TEST(CheckWheelTest, EveryWrittenFormOfARowLoadsAsTheSameRow) {
    const LoadResult r = load("01 02 03\r\n\"01 02 03\"\r\n 01 02 03\r\n01 02 03 \r\n01 02 03,\"04 05 06\"\n");
    ASSERT_FALSE(r.refusal);
    EXPECT_EQ(r.items, (Lines{" 01 02 03", " 01 02 03", " 01 02 03", " 01 02 03", " 01 02 03", " 04 05 06"}));
    ASSERT_EQ(r.wheel.rowCount(), 6);
    EXPECT_EQ(r.wheel.rows[2], row({1, 2, 3}));
    EXPECT_EQ(r.wheel.rows[5], row({4, 5, 6}));
    EXPECT_EQ(r.wheel.rowSize, 3);
    EXPECT_EQ(r.wheel.numberCount, 6);
}

TEST(CheckWheelTest, SizesAndCounts) {
    struct Case {
        const char* text;
        int rows, rowSize, numberCount;
    };
    const Case cases[] = {
        // The last row sets the size.
        {"01 02 03 04 05\r\n06 07 08 09 10\r\n01 02 03 04 05 06\r\n", 3, 6, 10},
        {"01 02 03 04 05 06\r\n01 02 03 04 05\r\n06 07 08 09 10\r\n", 3, 5, 10},
        // A repeated number counts once; the count is of distinct numbers.
        {"03 03 04\r\n", 1, 3, 2},
        {"03 04 05 06 07\r\n08 09 10 11 12\r\n", 2, 5, 10},
        // 00, a field without digits, and numbers past 90 are not counted.
        {"00 91 99\r\nab 05 -3\r\n", 2, 3, 1},
        // An empty file is an empty wheel.
        {"", 0, 0, 0},
        // Ten numbers fit.
        {"01 02 03 04 05 06 07 08 09 10\r\n", 1, 10, 10},
    };
    for (const Case& c : cases) {
        const LoadResult r = load(c.text);
        ASSERT_FALSE(r.refusal) << c.text;
        EXPECT_EQ(r.wheel.rowCount(), c.rows) << c.text;
        EXPECT_EQ(r.wheel.rowSize, c.rowSize) << c.text;
        EXPECT_EQ(r.wheel.numberCount, c.numberCount) << c.text;
    }
    // Numbers past 90 are kept where they stand; 0 stands past a row's end.
    const LoadResult r = load("00 91 99\r\n05 06\r\n");
    EXPECT_EQ(r.wheel.rows[0], row({0, 91, 99}));
    EXPECT_EQ(r.wheel.rows[1], row({5, 6}));
}

TEST(CheckWheelTest, MalformedLineOrOversizedWheelIsRefusedWhole) {
    std::string tooMany;
    for (int i = 0; i <= kMaxRows; ++i)
        tooMany += "01 02 03\r\n";
    using Said = suite::Said<Message>;
    const Said format{Message::BadWheelFormat};
    struct Case {
        std::string text;
        Said refusal;
        Lines before;  // the lines read before the faulty one
    };
    const Case cases[] = {
        {"01 02 03\r\n05\r\n", format, {" 01 02 03"}},                 // one number
        {"01 02 03\r\n\r\n04 05 06\r\n", format, {" 01 02 03"}},       // an empty line
        {"01 02 03\r\n     \r\n04 05 06\r\n", format, {" 01 02 03"}},  // blanks only
        {"1 02 03\r\n", format, {}},                                   // third character a digit
        {"01 02\r\n01 02 03 04 05 06 07 08 09 10 11\r\n", {Message::RowTooLong, {"2"}}, {" 01 02"}},  // eleven numbers
        {"01 02 03 04 05 06 07 08 09 10 1\r\n", {Message::RowTooLong, {"1"}}, {}},  // a short eleventh field counts
        {tooMany, {Message::WheelTooLong}, {}},                                     // one row past the table
    };
    for (const Case& c : cases) {
        const LoadResult r = load(c.text);
        ASSERT_EQ(r.refusal, c.refusal) << c.text.substr(0, 40);
        EXPECT_EQ(r.items, c.before) << c.text.substr(0, 40);
        EXPECT_EQ(r.wheel.rowCount(), 0);
        EXPECT_EQ(r.wheel.numberCount, 0);
        EXPECT_EQ(r.wheel.rowSize, 0);
    }

    // A full table loads.
    tooMany.resize(tooMany.size() - 10);
    const LoadResult full = load(tooMany);
    EXPECT_FALSE(full.refusal);
    EXPECT_EQ(full.wheel.rowCount(), kMaxRows);
}

}  // namespace
}  // namespace wheelcheck
