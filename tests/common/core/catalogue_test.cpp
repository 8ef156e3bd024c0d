#include "common/core/catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "temp_folder.h"

namespace suite {
namespace {

TEST(CatalogueKey, StemsShortLinesAndLinesWithoutUnderscore) {
    struct Case {
        const char* line;
        const char* view;
    };
    const Case cases[] = {
        {"12_5_2h.txt y", "5_12___2txt y"},
        {"30_10_3h.txt x", "10_30__3.txt x"},
        {"05_3_1h.txt z", "3_5____1txt z"},
        {"07_4_1h.", "4_7____1"},
        // One "_": B from the two characters after it, C from 6 to 8.
        {"90_5.txt", "5_90___0"},
        // A "_" right after the second one is passed over.
        {"1_2__3ab rest", "2_1____3 rest"},
        // Short lines and lines without "_" key as zeros, whatever came before.
        {"5_3", "3_5____0"},
        {"", "0_0____0"},
        {"kulcs.txt  hat", "0_0____0t  hat"},
        {"ÁÉ_4_1h.txt", "4_0____1txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyViewLine(c.line), c.view) << c.line;
    // Keying a stemmed line first changes nothing for the next one.
    catalogueKey("44_10_2h.txt");
    EXPECT_EQ(catalogueKey("kulcs.txt"), "0_0____0");
}

TEST(CatalogueKey, FileNameIsTheFirstTwelveCharacters) {
    EXPECT_EQ(catalogueFileName("12_5_2h.txt y leírás"), "12_5_2h.txt ");
    EXPECT_EQ(catalogueFileName("ő.txt"), "ő.txt");
    EXPECT_EQ(catalogueFileName("áéíóöőúüűÁÉÍÓ"), "áéíóöőúüűÁÉÍ");
}

using CatalogueFile = test::TempFolder;

TEST_F(CatalogueFile, ReadsLinesExactlyAndCountsOnlyWhenItHasLines) {
    EXPECT_FALSE(readCatalogue(path("ktippek.inf")).has_value());

    put("empty.inf", "");
    const auto empty = readCatalogue(path("empty.inf"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->lines.empty());
    EXPECT_FALSE(empty->counted);

    put("ktippek.inf", "  30_10_3h.txt x  \r\n\r\n12_5_2h.txt \xE9rt\r\nlast");
    const auto read = readCatalogue(path("ktippek.inf"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->lines, (std::vector<std::string>{"  30_10_3h.txt x  ", "", "12_5_2h.txt ért", "last"}));
    EXPECT_TRUE(read->counted);
}

TEST_F(CatalogueFile, WritesEveryLineWithCrLfInOneStep) {
    ASSERT_TRUE(writeCatalogue(path("ktippek.inf"), {"05_3_1h.txt z", "12_5_2h.txt ért"}));
    EXPECT_EQ(bytesOf(path("ktippek.inf")), "05_3_1h.txt z\r\n12_5_2h.txt \xE9rt\r\n");
    ASSERT_TRUE(writeCatalogue(path("ktippek.inf"), {}));
    EXPECT_EQ(bytesOf(path("ktippek.inf")), "");
    EXPECT_FALSE(writeCatalogue(path("missing/ktippek.inf"), {"x"}));
}

// A save keeps the encoding the file was read in, so the lines read keep
// their bytes; a line the code page lacks turns a Windows-1250 (or new)
// file into UTF-8 as a whole, and every line reads back as written.
TEST_F(CatalogueFile, SavingKeepsTheEncodingAndEveryLineReadsBack) {
    const struct {
        const char* what;
        std::optional<std::string> before;  // none: no file
        std::string added;
        std::string after;
        TextEncoding encoding;  // as the saved file reads
    } cases[] = {
        {"code page", "a Gy\xF5r \x81\r\n", "b ért", "a Gy\xF5r \x81\r\nb \xE9rt\r\n", TextEncoding::Cp1250},
        {"code page and a line it lacks", "a Gy\xF5r\r\n", "b España ✓", "a Győr\r\nb España ✓\r\n",
         TextEncoding::Utf8},
        {"new file, a line the code page lacks", std::nullopt, "Ελλάδα", "Ελλάδα\r\n", TextEncoding::Utf8},
        {"new file, a line it holds", std::nullopt, "ért", "\xE9rt\r\n", TextEncoding::Cp1250},
        {"UTF-8 stays UTF-8", "a ő\r\n", "b ű", "a ő\r\nb ű\r\n", TextEncoding::Utf8},
        {"UTF-8 keeps its mark",
         "\xEF\xBB\xBF"
         "a\n",
         "Ελλάδα",
         "\xEF\xBB\xBF"
         "a\r\nΕλλάδα\r\n",
         TextEncoding::Utf8WithMark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path("gtippek.inf"));
        if (c.before)
            put("gtippek.inf", *c.before);
        CatalogueContent content = readCatalogue(path("gtippek.inf")).value_or(CatalogueContent{});
        const std::vector<std::string> before = content.lines;
        content.lines.push_back(c.added);
        ASSERT_TRUE(writeCatalogue(path("gtippek.inf"), content.lines, content.encoding));
        EXPECT_EQ(bytesOf(path("gtippek.inf")), c.after);
        const auto read = readCatalogue(path("gtippek.inf"));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->lines, content.lines);
        EXPECT_EQ(read->encoding, c.encoding);
    }
}

}  // namespace
}  // namespace suite
