#include "goaltoto/catalogue.h"

#include <gtest/gtest.h>

#include "../common/core/temp_folder.h"
#include "common/core/catalogue.h"

namespace goaltoto {
namespace {

using Lines = std::vector<std::string>;

std::string padded(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}

TEST(CatalogueEventView, OrdersByTheEventTextThenTheHead) {
    const std::string a = padded("gk3.txt     B fordulo", 39) + "Bajnokok";  // 47 characters
    const std::string b = padded("gk1.txt     A", 39) + "Bajnokok";
    const std::string c = padded("gk2.txt", 39) + "aranylabda";
    const std::string shortOne = "gk9.txt   ";  // 10 characters: no event
    const Lines view = eventView({a, b, c, shortOne});
    // No event first (22 blanks), then "aranylabda" before "Bajnokok"
    // (case-insensitive), equal events by their heads.
    EXPECT_EQ(view, (Lines{shortOne, c, b, a}));
    EXPECT_EQ(view[3], a) << "a 47-character line shows unchanged";
}

TEST(CatalogueEventView, ShowsSixtyOneCharactersAtMost) {
    const std::string head = padded("gkulcs.txt", 39);
    const std::string event = "Világbajnokság" + std::string(8, ' ');  // 22 characters
    const std::string line = head + event + "tovabbi szoveg......";
    const Lines view = eventView({line});
    EXPECT_EQ(view, (Lines{head + "Világbajnokság"}));
    EXPECT_EQ(suite::catalogueFileName(view[0]), "gkulcs.txt  ") << "the 12-character name stays in place";
}

using CatalogueReading = suite::test::TempFolder;

// Lines of blanks after the last line of text are descriptions the player
// wrote; empty lines there are not.
TEST_F(CatalogueReading, TrailingLinesOfBlanksAreDescriptions) {
    struct Case {
        const char* bytes;
        Lines lines;
    };
    const Case cases[] = {
        {"   \r\n", {"   "}},
        {"a\r\n  \r\n\r\n", {"a", "  "}},
        {"a\r\n\r\nb\r\n\r\n", {"a", "", "b"}},
        {"\r\n\r\n", {}},
    };
    for (const Case& c : cases) {
        put("gtippek.inf", c.bytes);
        const auto read = suite::readCatalogue(path("gtippek.inf"));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->lines, c.lines) << c.bytes;
        EXPECT_EQ(read->counted, !c.lines.empty()) << c.bytes;
    }
}

}  // namespace
}  // namespace goaltoto
