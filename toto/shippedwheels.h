#pragma once
// The four shipped 1-error three-way toto wheels: for n matches, every
// combination of n signs agrees with some row in all but at most one
// match. Each is a ternary covering code of radius 1 made by the matrix
// method: for a k x n check matrix H over GF(3) and a set S of syndromes
// such that every syndrome is in S or differs from one in S by a multiple
// of one column, the words x with Hx in S cover every word within one
// error, |S| * 3^(n-k) of them when H has rank k.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace toto {

struct ShippedWheel {
    std::string_view fileName;
    int matches;
    int rows;
};

// In the order of the substitution's list: entry w is a wheel over 10 + w
// matches.
inline constexpr std::array<ShippedWheel, 4> kShippedWheels{{
    {"10h03645.txt", 10, 3645},
    {"11h09477.txt", 11, 9477},
    {"12h27702.txt", 12, 27702},
    {"13h59049.txt", 13, 59049},
}};

// A sign word of n matches as a number: the signs 0, 1, 2 ("1", "x", "2")
// are its base-3 digits, match 1 the most significant, so that ascending
// numbers are the rows in the order of their text.
using SignWord = std::uint32_t;

inline constexpr int kMaxChecks = 6;
using Syndrome = std::array<std::uint8_t, kMaxChecks>;

struct SyndromeCode {
    int n = 0;                       // matches
    int k = 0;                       // checks (rows of H)
    std::vector<Syndrome> columns;   // the n columns of H
    std::vector<Syndrome> accepted;  // S
};

// The construction of shipped wheel w (0..3).
SyndromeCode shippedCode(int w);

// The words x with Hx in S, ascending.
std::vector<SignWord> codeWords(const SyndromeCode& code);

// Whether every sign word of n matches lies within one error of a word of
// the list.
bool coversWithinOneError(const std::vector<SignWord>& words, int n);

// The rows of a shipped wheel file: the signs "1", "x", "2" separated by
// one blank, each line ended by CR LF.
std::string wheelFileText(const std::vector<SignWord>& words, int n);

// The mark picture of the toto marking grid as the bytes of a small
// 24-bit bitmap file: a dark red cross.
std::string markPictureBmp();

// The names the marking grids read their mark picture by.
inline constexpr std::string_view kMarkPicture = "xx.bmp";
inline constexpr std::string_view kMarkPictureUpper = "XX.BMP";

}  // namespace toto
