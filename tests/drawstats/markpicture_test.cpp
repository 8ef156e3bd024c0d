/*
 * Checks that markBitmap returns a whole bitmap file for both mark colours. The test reads the
 * "BM" tag, the file size, the pixel-data offset of 54, and width and height equal to kMarkSize.
 * It checks that each row holds three bytes per pixel padded to four, and it tests the colour of
 * the centre pixel and of the first stored pixel.
 */
#include "drawstats/markpicture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace drawstats {
namespace {

// Reads four bytes from i as one little-endian unsigned value, the order the bitmap header fields
// use.
std::uint32_t at32(const std::string& s, std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + 3])) << 24;
}

TEST(MarkPicture, IsAWholeBitmapWithItsColourInTheMiddle) {
    for (const MarkColour c : {MarkColour::Red, MarkColour::Green}) {
        const std::string bmp = markBitmap(c);
        ASSERT_GE(bmp.size(), 54U);
        EXPECT_EQ(bmp.substr(0, 2), "BM");
        EXPECT_EQ(at32(bmp, 2), bmp.size());
        EXPECT_EQ(at32(bmp, 10), 54U);
        EXPECT_EQ(at32(bmp, 18), static_cast<std::uint32_t>(kMarkSize));
        EXPECT_EQ(at32(bmp, 22), static_cast<std::uint32_t>(kMarkSize));
        // Rows are rounded up to a multiple of four bytes: for a width of 5, 15 bytes become 16.
        const std::size_t row = (kMarkSize * 3 + 3) / 4 * 4;
        EXPECT_EQ(bmp.size(), 54 + row * kMarkSize);
        // Blue, green, red of the centre pixel; white in the corner.
        const std::size_t centre = 54 + row * (kMarkSize / 2) + 3 * (kMarkSize / 2);
        const auto g = static_cast<unsigned char>(bmp[centre + 1]);
        const auto r = static_cast<unsigned char>(bmp[centre + 2]);
        EXPECT_EQ(c == MarkColour::Red ? r : g, c == MarkColour::Red ? 255 : 192);
        EXPECT_EQ(c == MarkColour::Red ? g : r, 0);
        // Byte 54 is the blue byte of the first stored pixel, which must be white.
        EXPECT_EQ(static_cast<unsigned char>(bmp[54]), 255);
    }
}

}  // namespace
}  // namespace drawstats
