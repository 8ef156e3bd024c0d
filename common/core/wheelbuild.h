#pragma once
// Pieces that both wheel generators use unchanged: the candidate row text,
// the occurrence counts with their evenness and list lines, the best-wheel
// rule, the marks a loaded wheel gives, and the checks and setup of the
// random draw test.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/core/games.h"
#include "common/core/generatormessages.h"
#include "common/core/numberset.h"
#include "common/core/randomtest.h"

namespace suite {

// Per number 0..90 (element 0 unused): how many rows of a wheel hold it.
using OccurrenceCounts = std::array<std::int64_t, kMaxNumber + 1>;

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

// The checks of the random draw test, in their order: the first that
// fails, or none.
std::optional<gen::Message> randomTestRefusal(bool wheelEmpty, double hits, int markedCount, double tests);

// The random draw test as a generator window asks for it.
struct RandomTestAsk {
    bool wheelEmpty = false;
    double hits = 0;   // "Találat"
    double tests = 0;  // "Teszt"
    int markedCount = 0;
    NumberSet marked;
    std::int32_t rowSize = 0;
    // The width of the window's test counter: a larger count runs as many
    // tests as it holds.
    bool sixteenBitCounter = false;
};
struct RandomTestStart {
    std::optional<gen::Message> refusal;
    RandomTestSetup setup;  // when there is no refusal
};
RandomTestStart startRandomTest(const RandomTestAsk& ask);

}  // namespace suite
