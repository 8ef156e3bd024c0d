#include "common/core/catalogue.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace suite
