#pragma once
// Coverage of the outcome space by a goal-toto wheel. An outcome is one
// sign per column, column k running over 1..its range; the outcomes are
// walked with column 1 slowest and column 6 fastest. A row covers an
// outcome when at least `need` of its six signs equal the outcome's.
//
// Two methods give the same results:
// - the walk (coversearch.h): the outcomes in walk order as a tree, one
//   column a level, carrying down the rows that can still cover something;
//   a subtree that a row covers whole is passed over at once, one that no
//   row can reach is uncovered whole. Cheap when many errors are allowed,
//   and never dearer than looking at each outcome;
// - the count: each outcome (indexed in walk order, mixed radix) gets the
//   number of rows that cover it, filled by enumerating each row's ball of
//   allowed disagreements; the uncovered outcomes are the zero counts in
//   order. The greedy reduction leaves a row out exactly when every outcome
//   of its ball is covered twice, and lowers the counts. Its cost is known
//   beforehand and grows with the balls, which many allowed errors make as
//   large as the space.
// A check starts with the plain walk, a pass at a time: the outcomes that
// differ only in the last column against the rows in wheel order until
// every one is covered. With many rows over few outcomes the first rows
// settle each pass sooner than the engine could read the wheel. Past a
// share of looks it hands over to the walk, which hands over to the count
// when the walk, as far as it went, shows that it would cost more. Each
// goes on from where the one before it stopped, so the outcomes examined
// only grow. A reduction starts with the walk and may hand over to the
// count.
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
    // Choose: the plain walk, the walk and the count, each handing over
    // where the next would cost less; tests and benchmarks force one.
    // Count falls back to the walk where the space is too large to count in
    // memory.
    CheckMethod method = CheckMethod::Choose;
    // Choose: where the methods hand over, for tests to reach every point:
    // the rows the plain walk may look at, and the work after which the
    // walk hands over to the count (weighed then at every step of the
    // walk). Unset: the engine's own measures.
    std::optional<double> plainLooks;
    std::optional<double> walkWork;
};

// The count's work for these rows, in the walk's units (rows looked at):
// every step of each row's ball, and a look at each outcome's counter.
// Infinite where the space is too large to count in memory.
double countWork(const std::vector<RowSigns>& rows, const CheckInput& in);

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
    std::uint64_t examined = 0;              // outcomes examined
    bool stopped = false;                    // the observer asked to stop before the end
    CheckMethod method = CheckMethod::Walk;  // the method that ended the check (a walk, plain or not, or the count)
};

// Every outcome that no row covers. The observer hears the examined count,
// which never goes back.
CoverageResult coverageCheck(const CheckInput& in, std::size_t listLimit, suite::WorkObserver& observer);

struct QuickResult {
    bool covered = true;         // no uncovered outcome (a stopped check says nothing)
    std::uint64_t examined = 0;  // outcomes examined before the first uncovered one
    bool stopped = false;
    CheckMethod method = CheckMethod::Walk;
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
    // The method of the trials now: a reduction that chooses starts with
    // the walk and may hand over to the count.
    CheckMethod method() const { return counted_ ? CheckMethod::Count : CheckMethod::Walk; }

private:
    class Counted;
    class Walked;
    // The count's work for the trials left: counting the rows that remain,
    // and looking at the balls of those not yet tried twice.
    double countWorkLeft() const;
    bool startCount(suite::WorkObserver& observer);

    const CheckInput& in_;
    bool choose_;
    std::vector<bool> kept_;
    std::size_t remaining_;
    std::size_t trials_ = 0;
    std::unique_ptr<Counted> counted_;
    std::unique_ptr<Walked> walked_;
    // The count's work for each row's ball; for the rows tried and kept so
    // far, and for those not yet tried.
    std::vector<double> ballWork_;
    double keptBallWork_ = 0;
    double untriedBallWork_ = 0;
    double walkWork_ = 0;  // the walk's work over its trials so far
    std::size_t walkTrials_ = 0;
};

// The whole reduction at once. The observer hears the number of trials made.
ReduceResult greedyReduce(const CheckInput& in, suite::WorkObserver& observer);

}  // namespace goaltoto
