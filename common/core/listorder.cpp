#include "common/core/listorder.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "common/core/textfile.h"
#include "common/core/utf8.h"

namespace suite {
namespace {

// Base letters of the accented Latin letters; '.' keeps the letter itself.
constexpr std::string_view kLatin1Base =  // U+00C0..U+00FF
    "aaaaaa.ceeeeiiiidnooooo.ouuuuy.."
    "aaaaaa.ceeeeiiiidnooooo.ouuuuy.y";
constexpr std::string_view kExtendedABase =  // U+0100..U+017F
    "aaaaaa"
    "cccccccc"
    "dddd"
    "eeeeeeeeee"
    "gggggggg"
    "hhhh"
    "iiiiiiiiii"
    ".."
    "jj"
    "kk"
    "."
    "llllllllll"
    "nnnnnnn"
    ".."
    "oooooo"
    ".."
    "rrrrrr"
    "ssssssss"
    "tttttt"
    "uuuuuuuuuuuu"
    "ww"
    "yyy"
    "zzzzzz"
    "s";
static_assert(kLatin1Base.size() == 64);
static_assert(kExtendedABase.size() == 128);

enum Class : std::uint32_t { kBlank = 0, kSymbol = 1, kDigit = 2, kLetter = 3 };

bool isLetter(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return true;
    return c >= 0xC0 && c <= 0x17F && c != 0xD7 && c != 0xF7;
}

// The order of one character: its class, then (letters) the folded base
// letter, (others) the code point itself.
std::uint32_t primaryKey(char32_t c) {
    if (c <= 0x20 || c == 0x7F || (c >= 0x80 && c <= 0xA0))
        return kBlank << 24 | c;
    if (c >= '0' && c <= '9')
        return kDigit << 24 | c;
    if (!isLetter(c))
        return kSymbol << 24 | (c & 0xFFFFFFu);
    const char32_t f = foldCase(c);
    char base = '.';
    if (f >= 0xC0 && f <= 0xFF)
        base = kLatin1Base[f - 0xC0];
    else if (f >= 0x100 && f <= 0x17F)
        base = kExtendedABase[f - 0x100];
    return kLetter << 24 | (base == '.' ? f : static_cast<char32_t>(base));
}

struct AsciiTables {
    std::array<std::uint32_t, 128> primary{};
    AsciiTables() {
        for (char32_t c = 0; c < 128; ++c)
            primary[c] = primaryKey(c);
    }
};

const AsciiTables& ascii() {
    static const AsciiTables t;
    return t;
}

int sign(long long d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

// Code point walk from byte offsets where both texts stand at a character
// boundary. The first folded difference breaks a tie of the keys.
int compareFrom(std::string_view a, std::string_view b, std::size_t i, std::size_t j) {
    int tie = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = utf8::next(a, i);
        const char32_t cb = utf8::next(b, j);
        const std::uint32_t pa = primaryKey(ca);
        const std::uint32_t pb = primaryKey(cb);
        if (pa != pb)
            return pa < pb ? -1 : 1;
        if (tie == 0)
            tie = sign(static_cast<long long>(foldCase(ca)) - static_cast<long long>(foldCase(cb)));
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return tie;
}

}  // namespace

int compareListText(std::string_view a, std::string_view b) {
    // ASCII fast path: an ASCII letter's key is its folded self, so equal
    // keys mean equal folded characters and no tie can arise here.
    const auto& t = ascii();
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t k = 0; k < n; ++k) {
        const auto ca = static_cast<unsigned char>(a[k]);
        const auto cb = static_cast<unsigned char>(b[k]);
        if ((ca | cb) >= 0x80)
            return compareFrom(a, b, k, k);  // k is a boundary in both
        if (ca == cb)
            continue;
        const std::uint32_t pa = t.primary[ca];
        const std::uint32_t pb = t.primary[cb];
        if (pa != pb)
            return pa < pb ? -1 : 1;
    }
    // Equal so far; any rest, ASCII or not, makes the longer text later.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return 0;
}

}  // namespace suite
