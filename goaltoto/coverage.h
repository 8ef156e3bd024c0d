#pragma once
// Coverage of the outcome space by a goal-toto wheel. An outcome is one
// sign per column, column k running over 1..its range; the outcomes are
// walked with column 1 slowest and column 6 fastest. A row covers an
// outcome when at least `need` of its six signs equal the outcome's.
//
// The engine gives each outcome (indexed in walk order, mixed radix) a
// count of the rows that cover it, filled by enumerating each row's ball
// of allowed disagreements; the uncovered outcomes are the zero counts in
// order. The greedy reduction leaves a row out exactly when every outcome
// of its ball is covered twice, and lowers the counts. Outcome spaces too
// large to count in memory are walked outcome by outcome instead.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/core/work.h"
#include "goaltoto/goalrow.h"

namespace goaltoto {

// Outcome spaces up to this size are counted in memory (two bytes each):
// every space of the signs 1..20 in all six columns fits.
inline constexpr std::uint64_t kIndexedOutcomeLimit = std::uint64_t{1} << 26;

struct OutcomeSpace {
    // Signs of each column: 1..signs[k]; 0 when its range is below 1.
    std::array<std::int64_t, kColumns> signs{};
    // The number of outcomes, saturated at the largest value.
    std::uint64_t count = 0;
    // The product of the six ranges as typed, the figure the window shows.
    double product = 0;
};

// The space of the six ranges (read as real numbers: a column runs over
// the whole numbers from 1 up to its range).
OutcomeSpace outcomeSpace(const std::array<double, kColumns>& ranges);

// The columns a row must agree in: 6 minus the allowed errors, rounded up.
// 0 when every row covers every outcome, 7 when none covers any.
int agreementNeeded(double allowedErrors);

struct CheckInput {
    std::vector<RowSigns> rows;
    OutcomeSpace space;
    int need = 6;
    // Spaces larger than this are walked outcome by outcome (tests set it
    // low to run the walk on small spaces).
    std::uint64_t indexLimit = kIndexedOutcomeLimit;
};

// Reads the wheel and the seven boxes (six ranges, allowed errors) as the
// checks do.
CheckInput checkInput(const std::vector<std::string>& rows, const std::array<std::string, kColumns>& rangeTexts,
                      const std::string& errorsText);

// An outcome as its line: the signs in "00" format joined by one blank.
std::string outcomeLine(const std::array<std::int64_t, kColumns>& signs);

struct CoverageResult {
    // The uncovered outcomes in walk order, at most `listLimit` of them.
    std::vector<std::string> uncovered;
    std::uint64_t uncoveredCount = 0;
    std::uint64_t examined = 0;  // outcomes examined
    bool stopped = false;        // the observer asked to stop before the end
};

// Every outcome that no row covers. The observer hears the examined count.
CoverageResult coverageCheck(const CheckInput& in, std::size_t listLimit, suite::WorkObserver& observer);

struct QuickResult {
    bool covered = true;         // no uncovered outcome (a stopped check says nothing)
    std::uint64_t examined = 0;  // outcomes examined before the first uncovered one
    bool stopped = false;
};

// Stops at the first uncovered outcome.
QuickResult quickCheck(const CheckInput& in, suite::WorkObserver& observer);

struct ReduceResult {
    std::vector<std::size_t> kept;  // positions of the rows that stay, in order
    std::size_t trials = 0;
    bool stopped = false;
};

// Tries each row in wheel order once and leaves it out when the rows that
// remain without it still cover every outcome; the last row left always
// stays. The observer hears the number of trials made.
ReduceResult greedyReduce(const CheckInput& in, suite::WorkObserver& observer);

}  // namespace goaltoto
