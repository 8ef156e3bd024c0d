#pragma once
// Pieces that both wheel generators use unchanged: the candidate row text,
// the occurrence counts with their evenness and list lines, the best-wheel
// rule, the marks a loaded wheel gives, and the refusals of the random draw
// test.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/core/numberset.h"

namespace suite {

inline constexpr int kWheelMaxNumber = 90;

// Per number 0..90 (element 0 unused): how many rows of a wheel hold it.
using OccurrenceCounts = std::array<std::int64_t, kWheelMaxNumber + 1>;

// A blank, then every number as two digits followed by a blank
// (" 03 17 45 ").
std::string candidateRowText(NumberSet row);

// Sum of the squared occurrence counts: of two wheels with as many rows,
// the smaller is the more even.
double evenness(const OccurrenceCounts& counts);

// Lines of the occurrence list: "07   3" for number 7 held by 3 rows; only
// numbers with a count.
std::vector<std::string> occurrenceLines(const OccurrenceCounts& counts);

// The best-wheel step: whether the run's wheel replaces the kept one (more
// rows, nothing kept yet, or a more even use of the numbers).
bool becomesBest(std::int64_t runRows, std::int64_t bestRows, double runEvenness, double bestEvenness);

// What a loaded wheel marks: the numbers 1..90 of its rows (others mark
// nothing), and the row size of its last row; no row size without rows.
// Wider than 16 bits: a loaded line of any length must not overflow it.
struct WheelMarks {
    NumberSet marked;
    int count = 0;
    std::optional<std::int32_t> rowSize;
};
WheelMarks marksOfWheel(const std::vector<std::string>& rows);

// The checks of the random draw test, in their order: the message of the
// first that fails, or none.
std::optional<std::string> randomTestRefusal(bool wheelEmpty, double hits, int markedCount, double tests);

}  // namespace suite
