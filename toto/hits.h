#pragma once
// Hits of a toto row against a result: a result marked on the grid (a
// match may have one, two or three signs marked) or the lines of a result
// file (a row scores its best line).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toto/marks.h"

namespace toto {

// The signs of one row as read, matches 1..13 in slots 0..12.
struct RowSigns {
    // Bit m - 1 set when the sign of match m is exactly "1", "x" or "2".
    unsigned ones = 0, draws = 0, twos = 0;
    // The first character of each sign (lower case), a blank for an empty
    // sign: what a result line is compared with.
    std::array<char32_t, 13> first{};
    // All 13 first characters are 1, x or 2; `word` is then their base-3
    // number (match 1 most significant, "1" 0, "x" 1, "2" 2).
    bool clean = false;
    std::uint32_t word = 0;
};

RowSigns readRowSigns(std::string_view field);

// The first characters of a result line's 13 signs, as a row's.
using LineSigns = std::array<char32_t, 13>;

// A result marked on the grid: the marked signs of each match as masks.
class MarkedResult {
public:
    // No value when a match has no marked cell.
    static std::optional<MarkedResult> fromMarks(const TotoMarks& marks);
    int hits(const RowSigns& row) const;

private:
    unsigned ones_ = 0, draws_ = 0, twos_ = 0;
};

// The best hits of a row over the lines of a result file: 13 minus the
// least number of matches in which the row differs from a line. For many
// rows against many lines a table of that least difference for every one
// of the 3^13 sign words is built once; lines or rows with other
// characters than 1, x, 2 are compared one by one.
class BestHits {
public:
    explicit BestHits(std::vector<LineSigns> lines);
    // Builds the table (it pays for rows x lines above a few million).
    void useTable(bool on);
    bool tableInUse() const { return !distance_.empty(); }
    static bool worthATable(std::size_t rows, std::size_t lines);

    int best(const RowSigns& row) const;
    // The plain walk over every line (also the reference of the table).
    int bestPlain(const RowSigns& row) const;

    std::size_t lineCount() const { return lines_.size(); }

private:
    std::vector<LineSigns> lines_;
    std::vector<std::size_t> unclean_;    // lines with other characters
    std::vector<std::uint8_t> distance_;  // least difference per sign word
};

inline constexpr std::uint32_t kSignWords = 1594323;  // 3^13

}  // namespace toto
