/*
 * Converts text among Windows-1250 bytes, UTF-8 and code points. detectEncoding takes bytes as
 * UTF-8 only when all of them decode and at least one sequence is multi-byte, so pure ASCII counts
 * as Windows-1250, which reads it the same. High bytes decode through one 128-entry table;
 * encoding searches a sorted copy of it built once on first use. A code point the page lacks is
 * written as '?', and fitsCp1250 lets a caller learn that beforehand.
 */
#include "common/core/encoding.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/core/utf8.h"

namespace suite {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Windows-1250, bytes 0x80..0xFF. The undefined 0x81, 0x83, 0x88, 0x90 and
// 0x98 keep their own value (C1 controls) so that no byte is lost.
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// (code point, byte) sorted by code point, for encoding.
struct Reverse {
    // Pairs sort by code point first, so lower_bound in cp1250Byte can search by code point alone.
    std::array<std::pair<char16_t, unsigned char>, 128> entries{};
    Reverse() {
        for (std::size_t i = 0; i < kHigh.size(); ++i)
            entries[i] = {kHigh[i], static_cast<unsigned char>(0x80 + i)};
        std::sort(entries.begin(), entries.end());
    }
};

const Reverse& reverse() {
    // A function-local static: built on the first lookup, not at startup.
    static const Reverse r;
    return r;
}

// The code page byte of a code point at or above 0x80; none: 0.
unsigned char cp1250Byte(char32_t cp) {
    const auto& table = reverse().entries;
    const auto it =
        std::lower_bound(table.begin(), table.end(), cp, [](const auto& e, char32_t c) { return e.first < c; });
    // 0 can mean none because every entry's byte is 0x80 or above.
    return (it != table.end() && it->first == cp) ? it->second : 0;
}

bool isUtf8WithMultiByte(std::string_view bytes) {
    // Stays false for ASCII or empty input, which therefore detects as Windows-1250.
    bool multi = false;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        char32_t cp = 0;
        const std::size_t n = utf8::decode(bytes, pos, cp);
        // One undecodable sequence rejects UTF-8 for the whole text.
        if (n == 0)
            return false;
        if (n > 1)
            multi = true;
        pos += n;
    }
    return multi;
}

}  // namespace

TextEncoding detectEncoding(std::string_view bytes) {
    if (!isUtf8WithMultiByte(bytes))
        return TextEncoding::Cp1250;
    // The mark is itself multi-byte, so a mark followed by plain ASCII still detects as UTF-8 with
    // mark.
    return bytes.starts_with(kUtf8Mark) ? TextEncoding::Utf8WithMark : TextEncoding::Utf8;
}

std::string decodeText(std::string_view bytes) {
    switch (detectEncoding(bytes)) {
        case TextEncoding::Cp1250:
            return fromCp1250(bytes);
        case TextEncoding::Utf8WithMark:
            // The decoded text never carries the mark; encodeText adds it back for Utf8WithMark,
            // so a read and write keeps it.
            bytes.remove_prefix(kUtf8Mark.size());
            break;
        case TextEncoding::Utf8:
            break;
    }
    return std::string(bytes);
}

// Every byte maps to exactly one code point, so this decoding cannot fail or drop a byte.
std::string fromCp1250(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else
            utf8::append(out, kHigh[b - 0x80]);
    }
    return out;
}

std::string toCp1250(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = utf8::next(utf8, pos);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        const unsigned char b = cp1250Byte(cp);
        // An unmappable code point, including the U+FFFD an invalid byte reads as, becomes '?'.
        out += b != 0 ? static_cast<char>(b) : '?';
    }
    return out;
}

std::string encodeText(std::string_view utf8, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Cp1250:
            return toCp1250(utf8);
        case TextEncoding::Utf8WithMark:
            return std::string(kUtf8Mark) + std::string(utf8);
        case TextEncoding::Utf8:
            break;
    }
    return std::string(utf8);
}

bool fitsCp1250(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // An invalid byte reads as U+FFFD, which the code page lacks.
        const char32_t cp = utf8::next(utf8, pos);
        if (cp >= 0x80 && cp1250Byte(cp) == 0)
            return false;
    }
    return true;
}

std::u32string toCodePoints(std::string_view utf8) {
    std::u32string out;
    // At most one code point per byte, so this reserve is never too small.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size())
        out += utf8::next(utf8, pos);
    return out;
}

std::string fromCodePoints(std::u32string_view cps) {
    std::string out;
    // Each code point takes at least one byte, so longer output only grows past this reserve.
    out.reserve(cps.size());
    for (const char32_t cp : cps)
        utf8::append(out, cp);
    return out;
}

}  // namespace suite
