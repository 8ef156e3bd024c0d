#pragma once
// Coverage of the outcome space by a goal-toto wheel. An outcome is one
// sign per column, column k running over 1..its range; the outcomes are
// walked with column 1 slowest and column 6 fastest. A row covers an
// outcome when at least `need` of its six signs equal the outcome's.
//
// Two methods give the same results:
// - the walk: every outcome in walk order, the rows scanned until the first
//   one that covers it; cheap when an early row covers most outcomes (many
//   allowed errors), dear when few rows cover anything;
// - the count: each outcome (indexed in walk order, mixed radix) gets the
//   number of rows that cover it, filled by enumerating each row's ball of
//   allowed disagreements; the uncovered outcomes are the zero counts in
//   order. The greedy reduction leaves a row out exactly when every outcome
//   of its ball is covered twice, and lowers the counts. Its cost grows
//   with the ball, which many allowed errors make as large as the space.
// Each check chooses the cheaper one from the sizes: the balls of the rows
// against the outcomes times the rows scanned until the first cover, the
// latter measured on a sample of outcomes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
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

enum class CheckMethod { Choose, Walk, Count };

struct CheckInput {
    std::vector<RowSigns> rows;
    OutcomeSpace space;
    int need = 6;
    // Choose: the cheaper method for the sizes; tests and benchmarks force
    // one. Count falls back to the walk where the space is too large to
    // count in memory.
    CheckMethod method = CheckMethod::Choose;
};

// The expected work of each method, in row visits of the walk and outcome
// steps of the count (about equally dear).
struct CheckCosts {
    double walk = 0;         // the whole walk: outcomes times the mean rows scanned
    double count = 0;        // filling the counts and reading them once
    bool countable = false;  // the space fits in memory
};

// Measures the walk on a sample of outcomes spread over the space (the
// sample is never larger than the walk it stands for).
CheckCosts checkCosts(const CheckInput& in);

// The method a check, a quick check and a reduction use.
CheckMethod checkMethod(const CheckInput& in, const CheckCosts& costs);
CheckMethod reduceMethod(const CheckInput& in, const CheckCosts& costs);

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

// One trial of the reduction.
struct Trial {
    std::size_t row = 0;   // position of the tried row in the input
    bool checked = false;  // rows remained without it, so they were checked
    bool leftOut = false;  // they still covered every outcome: the row is out
};

// The greedy reduction trial by trial, so that a window can show the wheel
// as each trial leaves it. Tries each row in wheel order once and leaves it
// out when the rows that remain without it still cover every outcome; the
// last row left always stays.
class Reduction {
public:
    explicit Reduction(const CheckInput& in);
    ~Reduction();
    Reduction(const Reduction&) = delete;
    Reduction& operator=(const Reduction&) = delete;

    // Gets the first trial ready (the counting method counts the wheel
    // here); false when the observer stopped it.
    bool start(suite::WorkObserver& observer);
    bool finished() const { return trials_ >= kept_.size(); }
    // Runs the next trial; no value when the observer stopped it (the row
    // then stays and counts as not tried).
    std::optional<Trial> step(suite::WorkObserver& observer);

    std::size_t trials() const { return trials_; }
    // Where the next row to try stands in the wheel as it now is: the rows
    // tried and kept so far.
    std::size_t position() const { return trials_ - (kept_.size() - remaining_); }
    std::size_t remaining() const { return remaining_; }
    const std::vector<bool>& kept() const { return kept_; }
    std::vector<std::size_t> keptPositions() const;
    CheckMethod method() const { return method_; }

private:
    class Counted;
    class Walked;
    const CheckInput& in_;
    CheckMethod method_;
    std::vector<bool> kept_;
    std::size_t remaining_;
    std::size_t trials_ = 0;
    std::unique_ptr<Counted> counted_;
    std::unique_ptr<Walked> walked_;
};

// The whole reduction at once. The observer hears the number of trials made.
ReduceResult greedyReduce(const CheckInput& in, suite::WorkObserver& observer);

}  // namespace goaltoto
