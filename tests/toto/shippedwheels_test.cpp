/*
 * Checks the four shipped covering wheels: shippedCode(w) turned by codeWords into sorted,
 * distinct sign words, each of which must lie within one error of some row for every possible
 * result. The library's coversWithinOneError is checked against prove, which reads a wheel file's
 * bytes and marks, for each row, every word differing from it in at most one match, and against a
 * brute-force walk with random results. The files installed in TOTO_PROGRAM_DIR must equal
 * wheelFileText's output, pass prove, and carry no write permission, and the mark picture must be
 * a plain uncompressed bitmap.
 */
#include "toto/shippedwheels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace toto {
namespace {

// The proof, written apart from the library: a word is a list of signs
// 0..2; a wheel covers when every one of the 3^n words has a row within one
// error. Marks each row and its 2n neighbours in a table of all words.
struct Proof {
    // Cleared by any line of the wrong length, a sign other than 1, x or 2, a missing blank, or
    // trailing bytes without CR LF.
    bool layoutOk = true;  // every line: n lower-case signs, one blank between, CR LF
    bool distinct = true;
    // Stays false until the whole table has been checked at the end of prove.
    bool covers = false;
    // Counts only lines of the right length; bad-length lines are skipped.
    int rows = 0;
};

int signDigit(char c) { return c == '1' ? 0 : c == 'x' ? 1 : c == '2' ? 2 : -1; }

Proof prove(const std::string& bytes, int n) {
    Proof proof;
    // all = 3^n entries per table, e.g. 59049 for n = 10.
    std::size_t all = 1;
    for (int j = 0; j < n; ++j)
        all *= 3;
    std::vector<char> seen(all, 0);
    std::vector<char> covered(all, 0);
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", pos);
        // Bytes after the last CR LF make a line without its ending: the layout fails and reading
        // stops.
        if (end == std::string::npos) {
            proof.layoutOk = false;
            break;
        }
        const std::string line = bytes.substr(pos, end - pos);
        pos = end + 2;
        // n signs and n - 1 blanks: 19 characters for n = 10.
        if (line.size() != static_cast<std::size_t>(2 * n - 1)) {
            proof.layoutOk = false;
            continue;
        }
        std::vector<int> digits(static_cast<std::size_t>(n));
        std::size_t word = 0;
        for (int j = 0; j < n; ++j) {
            const int d = signDigit(line[static_cast<std::size_t>(2 * j)]);
            if (d < 0 || (j + 1 < n && line[static_cast<std::size_t>(2 * j + 1)] != ' '))
                proof.layoutOk = false;
            // A bad sign is read as 0 so the word stays inside the table.
            digits[static_cast<std::size_t>(j)] = d < 0 ? 0 : d;
            // Base 3 with the first match most significant: "1 x 2" gives 0 * 9 + 1 * 3 + 2 = 5.
            word = word * 3 + static_cast<std::size_t>(digits[static_cast<std::size_t>(j)]);
        }
        ++proof.rows;
        if (seen[word])
            proof.distinct = false;
        seen[word] = 1;
        // place is 3^(n-1-j) for position j, walking from the last match.
        std::size_t place = 1;
        for (int j = n - 1; j >= 0; --j, place *= 3) {
            // base is the word with position j's digit set to 0; the three words base, base +
            // place and base + 2 * place differ only there and include the row itself. For word 5
            // with n = 3 and j = 2: base 3, marking 3, 4 and 5.
            const std::size_t base = word - static_cast<std::size_t>(digits[static_cast<std::size_t>(j)]) * place;
            for (std::size_t d = 0; d < 3; ++d)
                covered[base + d * place] = 1;
        }
    }
    proof.covers = true;
    for (char c : covered)
        proof.covers = proof.covers && c;
    return proof;
}

std::string readFile(const std::filesystem::path& p) {
    // An unreadable or missing file gives an empty string, which TheBuiltFilesAreProved rejects.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ShippedWheels, EachConstructionGivesItsRowCountAndCoversWithinOneError) {
    for (int w = 0; w < 4; ++w) {
        const ShippedWheel& wheel = kShippedWheels[static_cast<std::size_t>(w)];
        const auto words = codeWords(shippedCode(w));
        EXPECT_EQ(static_cast<int>(words.size()), wheel.rows) << wheel.fileName;
        EXPECT_TRUE(std::is_sorted(words.begin(), words.end())) << wheel.fileName;
        // Sorted with no equal neighbours means every word is distinct.
        EXPECT_TRUE(std::adjacent_find(words.begin(), words.end()) == words.end()) << wheel.fileName;
        EXPECT_TRUE(coversWithinOneError(words, wheel.matches)) << wheel.fileName;
    }
}

TEST(ShippedWheels, TheCoverageCheckFindsAHole) {
    auto words = codeWords(shippedCode(0));
    // Dropping one row of the 10-match wheel must open a hole that both the library check and the
    // independent proof find.
    words.erase(words.begin() + 100);
    EXPECT_FALSE(coversWithinOneError(words, 10));
    EXPECT_FALSE(prove(wheelFileText(words, 10), 10).covers);
}

// Random words against a plain walk over every row: some row lies within
// one error.
TEST(ShippedWheels, RandomWordsMeetARowWithinOneError) {
    // A fixed seed keeps the probes the same on every run.
    std::mt19937 rng(2024);
    for (int w = 0; w < 4; ++w) {
        const int n = kShippedWheels[static_cast<std::size_t>(w)].matches;
        const auto words = codeWords(shippedCode(w));
        // The rows' signs side by side, one byte a sign.
        std::vector<std::uint8_t> rows;
        rows.reserve(words.size() * static_cast<std::size_t>(n));
        for (SignWord word : words) {
            // 13 digits hold the longest wheel; digits[0] is the most significant, matching
            // codeWords' order.
            std::uint8_t digits[13];
            for (int j = n - 1; j >= 0; --j, word /= 3)
                digits[j] = static_cast<std::uint8_t>(word % 3);
            rows.insert(rows.end(), digits, digits + n);
        }
        for (int t = 0; t < 12; ++t) {
            std::vector<std::uint8_t> probe(static_cast<std::size_t>(n));
            for (auto& d : probe)
                d = static_cast<std::uint8_t>(rng() % 3);
            bool met = false;
            // Stops at the first row that differs from the probe in at most one match.
            for (std::size_t r = 0; r < words.size() && !met; ++r) {
                const std::uint8_t* row = &rows[r * static_cast<std::size_t>(n)];
                int errors = 0;
                for (int j = 0; j < n; ++j)
                    errors += row[j] != probe[static_cast<std::size_t>(j)];
                met = errors <= 1;
            }
            EXPECT_TRUE(met) << "wheel " << w << " probe " << t;
        }
    }
}

// The files the build put in the program folder: the construction's text,
// and proved again from the bytes on disk.
TEST(ShippedWheels, TheBuiltFilesAreProved) {
    // The build must define TOTO_PROGRAM_DIR as the program folder holding the files.
    const std::filesystem::path folder = TOTO_PROGRAM_DIR;
    for (int w = 0; w < 4; ++w) {
        const ShippedWheel& wheel = kShippedWheels[static_cast<std::size_t>(w)];
        const std::string bytes = readFile(folder / wheel.fileName);
        ASSERT_FALSE(bytes.empty()) << wheel.fileName;
        // Byte for byte what wheelFileText renders from the construction.
        EXPECT_EQ(bytes, wheelFileText(codeWords(shippedCode(w)), wheel.matches)) << wheel.fileName;
        const Proof proof = prove(bytes, wheel.matches);
        EXPECT_TRUE(proof.layoutOk) << wheel.fileName;
        EXPECT_TRUE(proof.distinct) << wheel.fileName;
        EXPECT_TRUE(proof.covers) << wheel.fileName;
        EXPECT_EQ(proof.rows, wheel.rows) << wheel.fileName;
        // Read-only files: no one may write them, whoever owns them.
        using std::filesystem::perms;
        const perms p = std::filesystem::status(folder / wheel.fileName).permissions();
        // No write bit for owner, group or others, yet the owner can read.
        EXPECT_EQ(p & (perms::owner_write | perms::group_write | perms::others_write), perms::none) << wheel.fileName;
        EXPECT_NE(p & perms::owner_read, perms::none) << wheel.fileName;
    }
    EXPECT_EQ(readFile(folder / kMarkPicture), markPictureBmp());
}

TEST(ShippedWheels, TheMarkPictureIsABitmap) {
    const std::string bmp = markPictureBmp();
    // 54 bytes are the 14-byte file header and the 40-byte info header of the BMP format.
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    // Reads a little-endian 32-bit field at the given offset.
    const auto u32 = [&](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(bmp[at])) |
               static_cast<unsigned>(static_cast<unsigned char>(bmp[at + 1])) << 8 |
               static_cast<unsigned>(static_cast<unsigned char>(bmp[at + 2])) << 16 |
               static_cast<unsigned>(static_cast<unsigned char>(bmp[at + 3])) << 24;
    };
    // Offset 2 holds the file size, offsets 18 and 22 the width and height, which must be equal.
    EXPECT_EQ(u32(2), bmp.size());
    const unsigned side = u32(18);
    EXPECT_EQ(u32(22), side);
    // Three bytes a pixel with each row padded to a multiple of 4: a side of 10 gives 30 bytes
    // padded to 32, so 54 + 10 * 32 = 374.
    EXPECT_EQ(bmp.size(), 54u + side * ((side * 3 + 3) / 4 * 4));
}

}  // namespace
}  // namespace toto
