#include "goaltoto/coverage.h"

#include <cmath>
#include <limits>

#include "common/core/numtext.h"

namespace goaltoto {

namespace {

using Signs = std::array<std::int64_t, kColumns>;

// Far beyond any space that can be walked; keeps the conversions defined.
constexpr double kLargestRange = 1e12;

// Polls between two looks at the observer in the fast loops.
constexpr std::uint64_t kPollStride = 1024;

// An outcome as the rows' own type, for the comparisons of the scan. Row
// signs lie in -9..99; an outcome sign past what the type holds becomes one
// that no row has.
constexpr std::int64_t kNoSign = std::numeric_limits<std::int16_t>::max();

RowSigns compared(const Signs& outcome) {
    RowSigns c{};
    for (int k = 0; k < kColumns; ++k)
        c[k] = static_cast<std::int16_t>(std::min(outcome[k], kNoSign));
    return c;
}

inline bool covers(const RowSigns& row, const RowSigns& outcome, int need) {
    int agree = 0;
    for (int c = 0; c < kColumns; ++c)
        agree += row[c] == outcome[c];
    return agree >= need;
}

// The first outcome of the walk; false when the space is empty.
bool firstOutcome(const OutcomeSpace& space, Signs& outcome) {
    outcome.fill(1);
    return space.count != 0;
}

// The next outcome of the walk; false after the last.
bool nextOutcome(const OutcomeSpace& space, Signs& outcome) {
    for (int c = kColumns - 1; c >= 0; --c) {
        if (outcome[c] < space.signs[c]) {
            ++outcome[c];
            return true;
        }
        outcome[c] = 1;
    }
    return false;
}

// The outcome counts of a space small enough to hold in memory.
class CoverCounts {
public:
    explicit CoverCounts(const CheckInput& in) : space_(in.space), errors_(kColumns - in.need) {
        std::uint64_t stride = 1;
        for (int c = kColumns - 1; c >= 0; --c) {
            strides_[c] = stride;
            stride *= static_cast<std::uint64_t>(space_.signs[c]);
        }
        counts_.assign(static_cast<std::size_t>(space_.count), 0);
    }

    // Adds every row; false when the observer stopped it.
    bool fill(const std::vector<RowSigns>& rows, suite::WorkObserver& observer) {
        for (const RowSigns& row : rows) {
            if (observer.stopRequested())
                return false;
            forBall(row, [this](std::uint64_t i) {
                ++counts_[i];
                return true;
            });
        }
        return true;
    }

    // Calls f with the index of every outcome the row covers, each once:
    // the outcomes that differ from the row in at most `errors_` columns.
    // A column whose sign lies outside its range disagrees with every
    // outcome and spends one error whatever the outcome's sign. f returns
    // false to end the walk early; so does forBall then.
    template <class F>
    bool forBall(const RowSigns& row, F&& f) const {
        if (errors_ < 0 || space_.count == 0)
            return true;
        return visit(row, 0, 0, errors_, f);
    }

    std::uint16_t operator[](std::uint64_t i) const { return counts_[i]; }
    std::uint16_t& operator[](std::uint64_t i) { return counts_[i]; }
    std::uint64_t size() const { return counts_.size(); }

    Signs outcome(std::uint64_t index) const {
        Signs s{};
        for (int c = 0; c < kColumns; ++c) {
            s[c] = static_cast<std::int64_t>(index / strides_[c]) + 1;
            index %= strides_[c];
        }
        return s;
    }

private:
    template <class F>
    bool visit(const RowSigns& row, int c, std::uint64_t base, int budget, F& f) const {
        const auto range = static_cast<std::uint64_t>(space_.signs[c]);
        const std::uint64_t stride = strides_[c];
        const bool inRange = row[c] >= 1 && static_cast<std::uint64_t>(row[c]) <= range;
        const std::uint64_t own = inRange ? static_cast<std::uint64_t>(row[c] - 1) : range;
        if (c == kColumns - 1) {
            if (inRange && !f(base + own))
                return false;
            if (budget > 0)
                for (std::uint64_t v = 0; v < range; ++v)
                    if (v != own && !f(base + v))
                        return false;
            return true;
        }
        if (inRange && !visit(row, c + 1, base + own * stride, budget, f))
            return false;
        if (budget > 0)
            for (std::uint64_t v = 0; v < range; ++v)
                if (v != own && !visit(row, c + 1, base + v * stride, budget - 1, f))
                    return false;
        return true;
    }

    OutcomeSpace space_;
    int errors_;
    std::array<std::uint64_t, kColumns> strides_{};
    std::vector<std::uint16_t> counts_;
};

// Passes the stop question on and keeps the progress of an inner walk to
// itself: the reduction reports trials, not outcomes.
class StopOnly final : public suite::WorkObserver {
public:
    explicit StopOnly(suite::WorkObserver& outer) : outer_(outer) {}
    bool stopRequested() override { return outer_.stopRequested(); }

private:
    suite::WorkObserver& outer_;
};

bool countable(const CheckInput& in) { return in.space.count <= kIndexedOutcomeLimit; }

// The position of the first row that covers an outcome; the number of rows
// when none does.
std::size_t firstCover(const std::vector<RowSigns>& rows, const RowSigns& outcome, int need) {
    const std::size_t n = rows.size();
    const RowSigns* row = rows.data();
    for (std::size_t i = 0; i < n; ++i)
        if (covers(row[i], outcome, need))
            return i;
    return n;
}

// The rows the walk scans for an outcome whose first cover is at `first`.
double scanned(std::size_t first, std::size_t rows) { return static_cast<double>(std::min(first + 1, rows)); }

// The number of outcomes a row covers: those that differ from it in at
// most `errors` columns, a column out of its range differing always.
double ballVolume(const RowSigns& row, const OutcomeSpace& space, int errors) {
    if (errors < 0 || space.count == 0)
        return 0;
    // ways[e]: the prefixes of the columns so far that differ in e of them.
    std::array<double, kColumns + 1> ways{};
    ways[0] = 1;
    for (int c = 0; c < kColumns; ++c) {
        const auto range = static_cast<double>(space.signs[c]);
        const bool inRange = row[c] >= 1 && row[c] <= space.signs[c];
        const double same = inRange ? 1 : 0;
        const double other = inRange ? range - 1 : range;
        for (int e = kColumns; e >= 0; --e)
            ways[e] = ways[e] * same + (e > 0 ? ways[e - 1] * other : 0);
    }
    double total = 0;
    for (int e = 0; e <= std::min(errors, kColumns); ++e)
        total += ways[e];
    return total;
}

// Work per outcome beyond its row visits: the walk's step to the next
// outcome, the count's look at its counter.
constexpr double kWalkStepCost = 1;
constexpr double kCountReadCost = 0.5;
// Outcomes measured to estimate the walk.
constexpr std::uint64_t kSampleSize = 1024;

std::uint64_t mixed(std::uint64_t x) {
    // splitmix64: spreads the sample evenly without a generator's state.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

Signs outcomeAt(const OutcomeSpace& space, std::uint64_t index) {
    Signs s{};
    for (int c = kColumns - 1; c >= 0; --c) {
        const auto n = static_cast<std::uint64_t>(space.signs[c]);
        s[c] = static_cast<std::int64_t>(index % n) + 1;
        index /= n;
    }
    return s;
}

// Row visits between two looks at the observer in the walk: a look costs
// more than a short scan.
constexpr std::uint64_t kWalkPollWork = 1 << 14;

struct WalkOutcome {
    QuickResult result;
    bool outOfBudget = false;  // the walk gave up after its budget of row visits
};

// The walk: every outcome in walk order, each scanned against the rows
// until the first that covers it. `uncovered` hears each outcome no row
// covers and returns whether the walk goes on. The walk gives up once it
// has spent `budget` row visits.
template <class Uncovered>
WalkOutcome walk(const std::vector<RowSigns>& rows, const CheckInput& in, suite::WorkObserver& observer,
                 Uncovered&& uncovered, double budget = std::numeric_limits<double>::infinity()) {
    WalkOutcome out;
    QuickResult& result = out.result;
    Signs outcome{};
    if (!firstOutcome(in.space, outcome))
        return out;
    if (in.need <= 0 && !rows.empty()) {
        // Every row agrees in enough columns with every outcome: the first
        // row covers each, and the walk would look at nothing else.
        result.examined = in.space.count;
        observer.progress(static_cast<std::int64_t>(result.examined));
        return out;
    }
    // Column 6 runs in the inner loop; the others step once per pass of it.
    const std::int64_t last = in.space.signs[kColumns - 1];
    const std::size_t n = rows.size();
    const std::uint64_t allowed = budget < static_cast<double>(std::numeric_limits<std::uint64_t>::max() / 2)
                                      ? static_cast<std::uint64_t>(budget)
                                      : std::numeric_limits<std::uint64_t>::max();
    std::uint64_t spent = 0;
    std::uint64_t nextLook = 0;
    do {
        RowSigns scan = compared(outcome);
        for (std::int64_t v = 1; v <= last; ++v) {
            if (spent >= nextLook) {
                observer.progress(static_cast<std::int64_t>(result.examined));
                if (observer.stopRequested()) {
                    result.stopped = true;
                    return out;
                }
                if (spent > allowed) {
                    out.outOfBudget = true;
                    return out;
                }
                nextLook = spent + kWalkPollWork;
            }
            outcome[kColumns - 1] = v;
            scan[kColumns - 1] = static_cast<std::int16_t>(std::min(v, kNoSign));
            const std::size_t first = firstCover(rows, scan, in.need);
            if (first == n) {
                result.covered = false;
                if (!uncovered(outcome))
                    return out;
            }
            ++result.examined;
            // The rows scanned and the step to the next outcome.
            spent += std::min(first + 1, n) + 1;
        }
        outcome[kColumns - 1] = last;
    } while (nextOutcome(in.space, outcome));
    observer.progress(static_cast<std::int64_t>(result.examined));
    return out;
}

// The quick check's walk: stops at the first uncovered outcome, which it
// does not count.
WalkOutcome walkQuick(const std::vector<RowSigns>& rows, const CheckInput& in, suite::WorkObserver& observer,
                      double budget = std::numeric_limits<double>::infinity()) {
    return walk(
        rows, in, observer, [](const Signs&) { return false; }, budget);
}

CheckMethod forcedOr(const CheckInput& in, CheckMethod chosen) {
    const CheckMethod m = in.method == CheckMethod::Choose ? chosen : in.method;
    return m == CheckMethod::Count && !countable(in) ? CheckMethod::Walk : m;
}

}  // namespace

OutcomeSpace outcomeSpace(const std::array<double, kColumns>& ranges) {
    OutcomeSpace space;
    space.product = 1;
    space.count = 1;
    for (int c = 0; c < kColumns; ++c) {
        const double r = ranges[c];
        space.product *= r;
        space.signs[c] = r >= 1 ? static_cast<std::int64_t>(std::floor(std::min(r, kLargestRange))) : 0;
        const auto n = static_cast<std::uint64_t>(space.signs[c]);
        if (n == 0)
            space.count = 0;
        else if (space.count > std::numeric_limits<std::uint64_t>::max() / n)
            space.count = std::numeric_limits<std::uint64_t>::max();
        else
            space.count *= n;
    }
    return space;
}

int agreementNeeded(double allowedErrors) {
    const double threshold = kColumns - allowedErrors;
    if (!(threshold > 0))
        return 0;
    if (threshold > kColumns)
        return kColumns + 1;
    return static_cast<int>(std::ceil(threshold));
}

CheckInput checkInput(const std::vector<std::string>& rows, const std::array<std::string, kColumns>& rangeTexts,
                      const std::string& errorsText) {
    CheckInput in;
    in.rows.reserve(rows.size());
    for (const std::string& row : rows)
        in.rows.push_back(rowSigns(row));
    std::array<double, kColumns> ranges{};
    for (int c = 0; c < kColumns; ++c)
        ranges[c] = suite::val(rangeTexts[c]);
    in.space = outcomeSpace(ranges);
    in.need = agreementNeeded(suite::val(errorsText));
    return in;
}

std::string outcomeLine(const std::array<std::int64_t, kColumns>& signs) {
    std::string line;
    for (int c = 0; c < kColumns; ++c) {
        if (c)
            line += ' ';
        line += suite::format(static_cast<double>(signs[c]), "00");
    }
    return line;
}

CheckCosts checkCosts(const CheckInput& in) {
    CheckCosts costs;
    const auto outcomes = static_cast<double>(in.space.count);
    costs.countable = countable(in);
    if (costs.countable) {
        double balls = 0;
        for (const RowSigns& row : in.rows)
            balls += ballVolume(row, in.space, kColumns - in.need);
        costs.count = balls + outcomes * kCountReadCost;
    } else {
        costs.count = std::numeric_limits<double>::infinity();
    }
    if (in.space.count == 0) {
        costs.walk = 0;
        return costs;
    }
    // A small space is measured whole, a larger one on outcomes spread over
    // it; the sample ends early once it has cost a share of the count.
    const bool whole = in.space.count <= kSampleSize;
    const std::uint64_t planned = whole ? in.space.count : kSampleSize;
    double spent = 0;
    std::uint64_t measured = 0;
    Signs outcome{};
    firstOutcome(in.space, outcome);
    for (; measured < planned; ++measured) {
        if (!whole)
            outcome = outcomeAt(in.space, mixed(measured) % in.space.count);
        spent += scanned(firstCover(in.rows, compared(outcome), in.need), in.rows.size());
        if (whole)
            nextOutcome(in.space, outcome);
        else if (measured >= 16 && spent > costs.count / 8) {
            ++measured;
            break;
        }
    }
    costs.walk = (spent / static_cast<double>(measured) + kWalkStepCost) * outcomes;
    return costs;
}

CheckMethod checkMethod(const CheckInput& in, const CheckCosts& costs) {
    return forcedOr(in, costs.countable && costs.count < costs.walk ? CheckMethod::Count : CheckMethod::Walk);
}

CheckMethod reduceMethod(const CheckInput& in, const CheckCosts& costs) {
    // The counted reduction fills the counts once and then looks at each
    // row's ball at most twice. The walked one runs a quick check per row:
    // a row that may leave costs a whole walk, one that must stay about
    // half of one on average.
    const double counted = costs.count + 2 * (costs.count - static_cast<double>(in.space.count) * kCountReadCost);
    const double walked = costs.walk * static_cast<double>(in.rows.size()) / 2;
    return forcedOr(in, costs.countable && counted < walked ? CheckMethod::Count : CheckMethod::Walk);
}

namespace {

CheckMethod methodFor(const CheckInput& in, CheckMethod (*choose)(const CheckInput&, const CheckCosts&)) {
    if (in.method != CheckMethod::Choose)
        return forcedOr(in, in.method);
    return choose(in, checkCosts(in));
}

}  // namespace

CoverageResult coverageCheck(const CheckInput& in, std::size_t listLimit, suite::WorkObserver& observer) {
    CoverageResult result;
    const auto uncovered = [&](const Signs& outcome) {
        ++result.uncoveredCount;
        if (result.uncovered.size() < listLimit)
            result.uncovered.push_back(outcomeLine(outcome));
    };
    if (methodFor(in, checkMethod) == CheckMethod::Walk) {
        const WalkOutcome walked = walk(in.rows, in, observer, [&](const Signs& outcome) {
            uncovered(outcome);
            return true;
        });
        result.examined = walked.result.examined;
        result.stopped = walked.result.stopped;
        return result;
    }
    CoverCounts counts(in);
    if (!counts.fill(in.rows, observer)) {
        result.stopped = true;
        return result;
    }
    for (std::uint64_t i = 0; i < counts.size(); ++i) {
        if (i % kPollStride == 0) {
            observer.progress(static_cast<std::int64_t>(result.examined));
            if (observer.stopRequested()) {
                result.stopped = true;
                return result;
            }
        }
        if (counts[i] == 0)
            uncovered(counts.outcome(i));
        ++result.examined;
    }
    observer.progress(static_cast<std::int64_t>(result.examined));
    return result;
}

QuickResult quickCheck(const CheckInput& in, suite::WorkObserver& observer) {
    CheckCosts costs;
    CheckMethod method = forcedOr(in, in.method);
    if (in.method == CheckMethod::Choose) {
        costs = checkCosts(in);
        method = checkMethod(in, costs);
    }
    if (method == CheckMethod::Walk)
        return walkQuick(in.rows, in, observer).result;
    if (in.method == CheckMethod::Choose) {
        // The count must fill everything before it finds a gap; the walk
        // stops at the first one. The walk goes first, for as long as the
        // whole count would take.
        const WalkOutcome walked = walkQuick(in.rows, in, observer, costs.count);
        if (!walked.outOfBudget)
            return walked.result;
    }
    QuickResult result;
    CoverCounts counts(in);
    if (!counts.fill(in.rows, observer)) {
        result.stopped = true;
        return result;
    }
    for (std::uint64_t i = 0; i < counts.size(); ++i) {
        if (counts[i] == 0) {
            result.covered = false;
            result.examined = i;
            return result;
        }
    }
    result.examined = counts.size();
    observer.progress(static_cast<std::int64_t>(result.examined));
    return result;
}

// ---- The reduction

// The counted reduction: a row may leave when every outcome of its ball is
// covered at least twice.
class Reduction::Counted {
public:
    explicit Counted(const CheckInput& in) : counts_(in) {}

    bool fill(const std::vector<RowSigns>& rows, suite::WorkObserver& observer) {
        if (!counts_.fill(rows, observer))
            return false;
        allCovered_ = true;
        for (std::uint64_t i = 0; i < counts_.size() && allCovered_; ++i)
            allCovered_ = counts_[i] != 0;
        return true;
    }

    // Leaves the row out when the others still cover everything.
    bool leaveOut(const RowSigns& row) {
        // Leaving a row out never covers more: a wheel with a gap keeps
        // every row.
        if (!allCovered_)
            return false;
        if (!counts_.forBall(row, [&](std::uint64_t o) { return counts_[o] >= 2; }))
            return false;
        counts_.forBall(row, [&](std::uint64_t o) {
            --counts_[o];
            return true;
        });
        return true;
    }

private:
    CoverCounts counts_;
    bool allCovered_ = false;
};

// The walked reduction: a quick check of the rows that stay, the tried one
// made a row that agrees with nothing. Rows that left stay in the scan the
// same way until they are half of it, then the scan is packed.
class Reduction::Walked {
public:
    explicit Walked(const CheckInput& in)
        : in_(in), rows_(in.rows), origin_(in.rows.size()), at_(in.rows.size()), left_(in.rows.size(), false) {
        for (std::size_t i = 0; i < origin_.size(); ++i)
            origin_[i] = at_[i] = i;
    }

    // Whether the rows that stay cover every outcome without row i; no
    // value when the observer stopped the walk.
    std::optional<bool> leaveOut(std::size_t i, suite::WorkObserver& observer) {
        RowSigns& slot = rows_[at_[i]];
        const RowSigns saved = slot;
        slot = kNoRow;
        StopOnly inner(observer);
        const QuickResult quick = walkQuick(rows_, in_, inner).result;
        if (quick.stopped || !quick.covered) {
            slot = saved;
            if (quick.stopped)
                return std::nullopt;
            return false;
        }
        left_[i] = true;
        if (++gone_ * 2 > rows_.size())
            pack();
        return true;
    }

private:
    // Agrees with no outcome, whose signs are 1 or more. Where no agreement
    // is needed every row covers, this one too; the reduction checks only
    // while another row stays, which covers as well.
    static constexpr RowSigns kNoRow{-1, -1, -1, -1, -1, -1};

    void pack() {
        std::vector<RowSigns> rows;
        std::vector<std::size_t> origin;
        for (std::size_t j = 0; j < rows_.size(); ++j) {
            if (left_[origin_[j]])
                continue;
            at_[origin_[j]] = rows.size();
            rows.push_back(rows_[j]);
            origin.push_back(origin_[j]);
        }
        rows_ = std::move(rows);
        origin_ = std::move(origin);
        gone_ = 0;
    }

    const CheckInput& in_;
    std::vector<RowSigns> rows_;       // the scan: rows that stay, and rows that left as kNoRow
    std::vector<std::size_t> origin_;  // the input position of each scanned row
    std::vector<std::size_t> at_;      // the scan position of each input row
    std::vector<bool> left_;           // input rows that left
    std::size_t gone_ = 0;             // rows that left since the last packing
};

Reduction::Reduction(const CheckInput& in)
    : in_(in), method_(methodFor(in, reduceMethod)), kept_(in.rows.size(), true), remaining_(in.rows.size()) {}

Reduction::~Reduction() = default;

bool Reduction::start(suite::WorkObserver& observer) {
    if (method_ == CheckMethod::Walk) {
        walked_ = std::make_unique<Walked>(in_);
        return true;
    }
    counted_ = std::make_unique<Counted>(in_);
    return counted_->fill(in_.rows, observer);
}

std::optional<Trial> Reduction::step(suite::WorkObserver& observer) {
    if (finished() || observer.stopRequested())
        return std::nullopt;
    Trial trial;
    trial.row = trials_;
    if (remaining_ > 1) {
        trial.checked = true;
        if (counted_) {
            trial.leftOut = counted_->leaveOut(in_.rows[trial.row]);
        } else {
            const std::optional<bool> out = walked_->leaveOut(trial.row, observer);
            if (!out)
                return std::nullopt;
            trial.leftOut = *out;
        }
    }
    if (trial.leftOut) {
        kept_[trial.row] = false;
        --remaining_;
    }
    ++trials_;
    return trial;
}

std::vector<std::size_t> Reduction::keptPositions() const {
    std::vector<std::size_t> positions;
    positions.reserve(remaining_);
    for (std::size_t i = 0; i < kept_.size(); ++i)
        if (kept_[i])
            positions.push_back(i);
    return positions;
}

ReduceResult greedyReduce(const CheckInput& in, suite::WorkObserver& observer) {
    ReduceResult result;
    Reduction reduction(in);
    result.stopped = !reduction.start(observer);
    while (!result.stopped && !reduction.finished()) {
        observer.progress(static_cast<std::int64_t>(reduction.trials()));
        result.stopped = !reduction.step(observer);
    }
    if (!result.stopped)
        observer.progress(static_cast<std::int64_t>(reduction.trials()));
    result.trials = reduction.trials();
    result.kept = reduction.keptPositions();
    return result;
}

}  // namespace goaltoto
