/*
 * Builds the two mark pictures as whole 24-bit BMP files in memory and writes them into a folder.
 * markBitmap appends the 14-byte file header and the 40-byte info header through little-endian
 * helpers, then the pixel rows, each padded to 4 bytes. writeMarkPictures writes one file per
 * colour.
 */
#include "drawstats/markpicture.h"

#include <cstdint>

#include "common/core/textfile.h"

namespace drawstats {

namespace {

// Low byte first, as BMP stores its fields.
void put16(std::string& s, std::uint32_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>((v >> 8) & 0xff);
}
void put32(std::string& s, std::uint32_t v) {
    put16(s, v & 0xffff);
    put16(s, v >> 16);
}

struct Bgr {
    std::uint8_t b, g, r;
};

}  // namespace

std::string markBitmap(MarkColour colour) {
    const int size = kMarkSize;
    // 11 pixels take 33 bytes, rounded up to 36, so pixelBytes is 396 and the file 450 bytes.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(size) * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(size);
    const Bgr fill = colour == MarkColour::Red ? Bgr{0, 0, 255} : Bgr{0, 192, 0};
    const Bgr rim = colour == MarkColour::Red ? Bgr{0, 0, 128} : Bgr{0, 96, 0};
    const Bgr white{255, 255, 255};

    std::string bmp;
    bmp += "BM";
    put32(bmp, 54 + pixelBytes);
    put32(bmp, 0);
    put32(bmp, 54);
    put32(bmp, 40);  // BITMAPINFOHEADER
    put32(bmp, static_cast<std::uint32_t>(size));
    put32(bmp, static_cast<std::uint32_t>(size));
    put16(bmp, 1);
    put16(bmp, 24);
    put32(bmp, 0);  // no compression
    put32(bmp, pixelBytes);
    put32(bmp, 2835);  // 72 dpi
    put32(bmp, 2835);
    put32(bmp, 0);
    put32(bmp, 0);
    // Rows bottom up; the disc is symmetric, so the order does not show.
    const double c = (size - 1) / 2.0;
    // With size 11 the centre and the radius are both 5.
    const double r = size / 2.0 - 0.5;
    for (int y = 0; y < size; ++y) {
        std::uint32_t written = 0;
        for (int x = 0; x < size; ++x) {
            const double d2 = (x - c) * (x - c) + (y - c) * (y - c);
            // Example: (0, 5) has d2 25, within 25.5 but beyond 3.8² = 14.44, so it is rim; corner
            // (0, 0) has 50 and is white.
            const Bgr p = d2 > r * r + 0.5 ? white : d2 > (r - 1.2) * (r - 1.2) ? rim : fill;
            bmp += static_cast<char>(p.b);
            bmp += static_cast<char>(p.g);
            bmp += static_cast<char>(p.r);
            written += 3;
        }
        for (; written < rowBytes; ++written)
            bmp += '\0';
    }
    return bmp;
}

bool writeMarkPictures(const std::filesystem::path& folder) {
    // Both writes run before the results are combined, so a failed first write does not stop the
    // second.
    const bool red = suite::writeFileAtomic(folder / kRedMarkName, markBitmap(MarkColour::Red));
    const bool green = suite::writeFileAtomic(folder / kGreenMarkName, markBitmap(MarkColour::Green));
    return red && green;
}

}  // namespace drawstats
