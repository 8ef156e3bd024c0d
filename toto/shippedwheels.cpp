/*
 * Builds each shipped wheel from a ternary check matrix and a set of accepted syndromes, lists the
 * words whose syndrome is accepted, checks that such a list covers every word within one sign, and
 * writes the list as wheel file text. It also builds the bytes of a small bitmap used as the mark
 * picture. shippedCode gives a SyndromeCode, and codeWords turns it into ascending SignWords
 * through a precomputed syndrome transition table. coversWithinOneError and wheelFileText then
 * take that list with its match count. Inside the file, a syndrome is packed as a base-3 integer
 * with digit 0 the most significant (syndromeIndex), and every table is indexed by that number.
 */
#include "toto/shippedwheels.h"

namespace toto {

namespace {

using C = Syndrome;

SyndromeCode make(int n, int k, std::vector<C> columns, std::vector<C> accepted) {
    return SyndromeCode{n, k, std::move(columns), std::move(accepted)};
}

// The 13 points of the projective plane over GF(3), first nonzero
// coordinate 1: the columns of the ternary Hamming code.
std::vector<C> projectivePoints() {
    // There are 27 triples. The zero triple has first coordinate 0 and is dropped, and of the 26
    // others exactly half start with 1, which leaves 13 points. For example, (0,1,2) is kept and
    // (0,2,1) is not.
    std::vector<C> points;
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 3; ++c) {
                const int first = a != 0 ? a : b != 0 ? b : c;
                if (first == 1)
                    points.push_back(C{std::uint8_t(a), std::uint8_t(b), std::uint8_t(c)});
            }
    return points;
}

// For the largest n used, 13, this gives 1594323, which fits in int.
int power3(int e) {
    int p = 1;
    while (e-- > 0)
        p *= 3;
    return p;
}

// Only the first k digits are read. For example, k = 3 and (1,0,2) give 1·9 + 0·3 + 2 = 11.
int syndromeIndex(const C& s, int k) {
    int v = 0;
    for (int i = 0; i < k; ++i)
        v = v * 3 + s[static_cast<std::size_t>(i)];
    return v;
}

}  // namespace

// Entry 0 accepts 5 syndromes, giving 5·3^(10−4) = 3645 words. That is the row count listed for
// the first shipped wheel, and entries 1 to 3 likewise give 13·729, 38·729 and 1·59049, provided H
// has rank k. Any w other than 0, 1 or 2, negative ones included, falls to the default.
SyndromeCode shippedCode(int w) {
    switch (w) {
        case 0:
            return make(10, 4,
                        {{0, 0, 0, 1},
                         {0, 1, 0, 2},
                         {0, 1, 2, 2},
                         {1, 0, 1, 0},
                         {1, 0, 2, 0},
                         {1, 1, 0, 2},
                         {1, 1, 2, 2},
                         {1, 2, 2, 0},
                         {1, 2, 2, 1},
                         {1, 2, 2, 2}},
                        {{0, 0, 0, 0}, {0, 0, 1, 1}, {1, 2, 1, 2}, {2, 0, 0, 2}, {2, 2, 2, 0}});
        case 1:
            return make(11, 5,
                        {{1, 0, 0, 0, 0},
                         {0, 1, 0, 0, 0},
                         {0, 0, 1, 0, 0},
                         {0, 0, 0, 1, 0},
                         {0, 0, 0, 0, 1},
                         {1, 1, 1, 2, 1},
                         {0, 1, 0, 2, 1},
                         {1, 0, 2, 2, 2},
                         {1, 0, 1, 1, 2},
                         {0, 1, 2, 2, 2},
                         {1, 2, 0, 2, 2}},
                        {{0, 0, 0, 1, 0},
                         {1, 1, 1, 1, 1},
                         {1, 1, 2, 0, 1},
                         {0, 2, 2, 0, 0},
                         {2, 1, 1, 0, 1},
                         {0, 2, 1, 1, 2},
                         {1, 0, 1, 0, 1},
                         {1, 2, 0, 2, 0},
                         {0, 0, 2, 2, 1},
                         {2, 2, 0, 1, 1},
                         {2, 0, 0, 0, 2},
                         {1, 1, 1, 0, 0},
                         {2, 1, 2, 1, 0}});
        case 2:
            // The Veronese set of the plane over GF(3) in six dimensions, one
            // point left out.
            return make(
                12, 6,
                {{0, 1, 0, 0, 0, 0},
                 {0, 1, 1, 0, 0, 1},
                 {0, 1, 1, 0, 0, 2},
                 {1, 0, 0, 0, 0, 0},
                 {1, 0, 1, 0, 1, 0},
                 {1, 0, 1, 0, 2, 0},
                 {1, 1, 0, 1, 0, 0},
                 {1, 1, 1, 1, 1, 1},
                 {1, 1, 1, 1, 2, 2},
                 {1, 1, 0, 2, 0, 0},
                 {1, 1, 1, 2, 1, 2},
                 {1, 1, 1, 2, 2, 1}},
                {{2, 2, 2, 2, 2, 0}, {1, 1, 1, 0, 0, 2}, {1, 0, 1, 0, 0, 0}, {2, 0, 2, 1, 0, 2}, {1, 2, 0, 2, 0, 0},
                 {1, 2, 2, 0, 1, 2}, {0, 0, 0, 1, 1, 1}, {2, 1, 2, 2, 2, 2}, {0, 1, 2, 0, 1, 1}, {1, 0, 2, 0, 2, 1},
                 {0, 1, 2, 1, 0, 1}, {1, 1, 2, 0, 1, 1}, {1, 0, 2, 1, 0, 2}, {0, 1, 1, 1, 0, 1}, {1, 2, 2, 1, 0, 0},
                 {0, 2, 2, 1, 0, 1}, {1, 2, 0, 2, 1, 0}, {2, 0, 0, 2, 0, 1}, {2, 2, 1, 2, 2, 1}, {0, 0, 1, 2, 2, 2},
                 {0, 0, 2, 1, 2, 0}, {2, 1, 2, 2, 2, 1}, {1, 0, 2, 0, 1, 2}, {1, 1, 0, 2, 2, 1}, {0, 2, 2, 1, 0, 0},
                 {1, 2, 1, 0, 1, 1}, {1, 0, 1, 0, 1, 2}, {2, 2, 1, 0, 1, 0}, {2, 2, 0, 2, 2, 0}, {0, 2, 0, 1, 0, 2},
                 {1, 0, 0, 2, 2, 2}, {2, 1, 0, 2, 2, 0}, {1, 1, 0, 1, 1, 2}, {2, 0, 2, 2, 1, 0}, {2, 2, 2, 2, 2, 2},
                 {1, 1, 1, 1, 2, 0}, {1, 1, 2, 0, 2, 0}, {1, 2, 2, 0, 1, 0}});
        default:
            // C{} is the all-zero syndrome, so the words kept are those with Hx = 0 for the 13
            // projective columns.
            return make(13, 3, projectivePoints(), {C{}});
    }
}

std::vector<SignWord> codeWords(const SyndromeCode& code) {
    const int n = code.n;
    const int k = code.k;
    const int syndromes = power3(k);
    // Lookup by packed syndrome. A syndrome listed twice is simply marked twice.
    std::vector<char> accepted(static_cast<std::size_t>(syndromes), 0);
    for (const C& s : code.accepted)
        accepted[static_cast<std::size_t>(syndromeIndex(s, k))] = 1;
    // step[j][d][s]: the syndrome s plus d times column j.
    std::vector<int> step(static_cast<std::size_t>(n * 3 * syndromes));
    // Each (column, multiple, syndrome) triple is computed once here, so the odometer below needs
    // one table read per changed sign instead of k modular additions.
    for (int j = 0; j < n; ++j)
        for (int d = 0; d < 3; ++d)
            for (int s = 0; s < syndromes; ++s) {
                // Zero-initialised, so digits past k stay 0 and syndromeIndex ignores them.
                C digits{};
                int v = s;
                // Unpacks s most-significant-first, the inverse of syndromeIndex. For example, k =
                // 4 and s = 5 give 0,0,1,2.
                for (int i = k - 1; i >= 0; --i) {
                    digits[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v % 3);
                    v /= 3;
                }
                for (int i = 0; i < k; ++i) {
                    const auto ui = static_cast<std::size_t>(i);
                    digits[ui] =
                        static_cast<std::uint8_t>((digits[ui] + d * code.columns[static_cast<std::size_t>(j)][ui]) % 3);
                }
                step[static_cast<std::size_t>((j * 3 + d) * syndromes + s)] = syndromeIndex(digits, k);
            }

    // Every word in ascending order as an odometer over the matches, match
    // 1 the most significant; syn[j] is the syndrome of the first j signs.
    std::vector<SignWord> words;
    // digit[j] is the sign of match j + 1. It starts with every sign 0.
    std::vector<int> digit(static_cast<std::size_t>(n), 0);
    std::vector<int> syn(static_cast<std::size_t>(n + 1), 0);
    const auto stepOf = [&](int j, int d, int s) {
        return step[static_cast<std::size_t>((j * 3 + d) * syndromes + s)];
    };
    // Adding 0 times a column leaves the syndrome unchanged, so every prefix syndrome of the
    // all-zero first word is 0.
    for (int j = 0; j < n; ++j)
        syn[static_cast<std::size_t>(j + 1)] = stepOf(j, 0, syn[static_cast<std::size_t>(j)]);
    SignWord word = 0;
    // The odometer adds one in base 3 at each pass, so word always equals the base-3 value of
    // digit.
    for (;;) {
        if (accepted[static_cast<std::size_t>(syn[static_cast<std::size_t>(n)])])
            words.push_back(word);
        // The rightmost sign below 2 is the one to increase, and the signs to its right wrap to 0.
        // For example, n = 3 and 0,2,2 become 1,0,0 while word goes from 8 to 9.
        int j = n - 1;
        while (j >= 0 && digit[static_cast<std::size_t>(j)] == 2)
            --j;
        // Every sign is 2: the last word, 3^n − 1, has just been tested.
        if (j < 0)
            break;
        ++digit[static_cast<std::size_t>(j)];
        for (int i = j + 1; i < n; ++i)
            digit[static_cast<std::size_t>(i)] = 0;
        // syn[0..j] still describes the unchanged prefix, so only the syndromes from match j on
        // are recomputed.
        for (int i = j; i < n; ++i)
            syn[static_cast<std::size_t>(i + 1)] =
                stepOf(i, digit[static_cast<std::size_t>(i)], syn[static_cast<std::size_t>(i)]);
        ++word;
    }
    return words;
}

bool coversWithinOneError(const std::vector<SignWord>& words, int n) {
    const auto all = static_cast<std::size_t>(power3(n));
    std::vector<char> covered(all, 0);
    for (SignWord w : words) {
        // A word outside 0..3^n − 1 makes the answer false before it could index past the table.
        if (w >= all)
            return false;
        covered[w] = 1;
        SignWord place = 1;
        // Setting all three values of digit j marks w and its two neighbours in that position, 2n
        // + 1 words in all. For example, n = 2 and w = 4 mark 3, 4, 5 and then 1, 4, 7.
        for (int j = 0; j < n; ++j, place *= 3) {
            const SignWord digit = (w / place) % 3;
            const SignWord base = w - digit * place;
            for (SignWord d = 0; d < 3; ++d)
                covered[base + d * place] = 1;
        }
    }
    // An empty list leaves everything unmarked, so it is false for any n.
    for (char c : covered)
        if (!c)
            return false;
    return true;
}

std::string wheelFileText(const std::vector<SignWord>& words, int n) {
    static constexpr char kSign[3] = {'1', 'x', '2'};
    std::string text;
    // Each line takes 2n − 1 characters plus CR LF, that is 2n + 1 bytes.
    text.reserve(words.size() * static_cast<std::size_t>(2 * n + 1));
    // The row is reused for every word. Odd positions stay blank and only even positions are
    // overwritten.
    std::string row(static_cast<std::size_t>(2 * n - 1), ' ');
    for (SignWord w : words) {
        // Taking digits from the last match backwards gives match 1 the most significant digit.
        // For example, n = 3 and w = 5 (base 3: 012) give "1 x 2".
        for (int j = n - 1; j >= 0; --j) {
            row[static_cast<std::size_t>(2 * j)] = kSign[w % 3];
            w /= 3;
        }
        text += row;
        text += "\r\n";
    }
    return text;
}

std::string markPictureBmp() {
    constexpr int side = 15;
    // Each 24-bit row of 15 pixels is 45 bytes, padded to a multiple of 4, giving 48. The 15 rows
    // then take 720 bytes and the file 774.
    constexpr int rowBytes = (side * 3 + 3) / 4 * 4;
    constexpr int pixelBytes = rowBytes * side;
    std::string bmp;
    // BMP header fields are little-endian, low byte first.
    const auto put16 = [&bmp](unsigned v) {
        bmp += static_cast<char>(v & 0xFF);
        bmp += static_cast<char>((v >> 8) & 0xFF);
    };
    const auto put32 = [&](unsigned v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    // This is the 14-byte file header: signature, file size, a reserved word and the offset of the
    // pixels, which sit right after the two headers.
    bmp += "BM";
    put32(14 + 40 + pixelBytes);
    put32(0);
    put32(14 + 40);
    // This is the 40-byte info header: its own size, the width, and a positive height that means
    // rows stored bottom up. Then come one plane, 24 bits per pixel, no compression, the pixel
    // byte count, the resolution in pixels per metre, and zero for both colour counts.
    put32(40);
    put32(side);
    put32(side);
    put16(1);
    put16(24);
    put32(0);
    put32(pixelBytes);
    put32(2835);  // 72 dpi
    put32(2835);
    put32(0);
    put32(0);
    // Rows bottom up, blue-green-red: a cross two pixels thick inside a
    // thin frame, on white.
    for (int y = side - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < side; ++x) {
            const bool frame = x == 0 || y == 0 || x == side - 1 || y == side - 1;
            // The cross stays inside 2..12 on both axes, clear of the frame. Each diagonal is two
            // pixels wide (x − y is 0 or 1, x + y is 14 or 15). For example, (5,5) and (6,5) are
            // both on it.
            const bool cross = (x >= 2 && x <= side - 3 && y >= 2 && y <= side - 3) &&
                               (x - y == 0 || x - y == 1 || x + y == side - 1 || x + y == side);
            if (cross)
                row += std::string{'\x10', '\x10', '\xB0'};
            else if (frame)
                row += std::string{'\x60', '\x60', '\xA0'};
            else
                row += std::string{'\xFF', '\xFF', '\xFF'};
        }
        // This pads the 45 pixel bytes of the row to the 48 that BMP rows need.
        row.resize(static_cast<std::size_t>(rowBytes), '\0');
        bmp += row;
    }
    return bmp;
}

}  // namespace toto
