#include "goaltoto/coverage.h"

#include <bit>
#include <cmath>
#include <limits>

#include "common/core/numtext.h"
#include "goaltoto/coversearch.h"

namespace goaltoto {

namespace {

using Signs = std::array<std::int64_t, kColumns>;

// Far beyond any space that can be walked; keeps the conversions defined.
constexpr double kLargestRange = 1e12;

// Polls between two looks at the observer in the fast loops.
constexpr std::uint64_t kPollStride = 1024;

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

// The number of outcomes a row covers: those that differ from it in at
// most `errors` columns, a column out of its range differing always. It
// depends only on which of the row's signs lie in their ranges.
class BallVolumes {
public:
    BallVolumes(const OutcomeSpace& space, int errors) : space_(space), errors_(errors) { known_.fill(-1); }

    double operator()(const RowSigns& row) {
        unsigned inRange = 0;
        for (int c = 0; c < kColumns; ++c)
            inRange |= unsigned{row[c] >= 1 && row[c] <= space_.signs[c]} << c;
        double& v = known_[inRange];
        if (v < 0)
            v = volume(inRange);
        return v;
    }

private:
    double volume(unsigned inRange) const {
        if (errors_ < 0 || space_.count == 0)
            return 0;
        // ways[e]: the prefixes of the columns so far that differ in e of them.
        std::array<double, kColumns + 1> ways{};
        ways[0] = 1;
        for (int c = 0; c < kColumns; ++c) {
            const auto range = static_cast<double>(space_.signs[c]);
            const bool in = (inRange >> c) & 1;
            const double same = in ? 1 : 0;
            const double other = in ? range - 1 : range;
            for (int e = kColumns; e >= 0; --e)
                ways[e] = ways[e] * same + (e > 0 ? ways[e - 1] * other : 0);
        }
        double total = 0;
        for (int e = 0; e <= std::min(errors_, kColumns); ++e)
            total += ways[e];
        return total;
    }

    OutcomeSpace space_;
    int errors_;
    std::array<double, 1 << kColumns> known_;
};

// The count's costs in the walk's units: a step of a row's ball (a counter
// anywhere in the space raised) against one row the walk looks at, and an
// outcome's counter cleared and read.
constexpr double kCountStepWork = 2;
constexpr double kCountReadWork = 1;

// The walk is judged once it has done this share of the count's work, and
// hands over when it would cost this many times the count: the count's
// cost is an estimate, the walk's often less than it looks at first.
constexpr double kJudgeShare = 0.05;
constexpr double kJudgeFloor = 1 << 16;
constexpr double kHandOverMargin = 2;

// A count that costs no more than a few looks at each row is cheaper than
// a walk that looks at each row.
constexpr double kSmallCountPerRow = 4;

bool countIsSmall(double count, std::size_t rows) { return count <= kSmallCountPerRow * static_cast<double>(rows); }

// Rows of the wheel whose balls stand for all of them in a first estimate.
constexpr std::size_t kBallSample = 64;

// The plain walk looks at up to this many rows for each row of the wheel,
// and at least kPlainFloor, before it hands over: about what reading the
// wheel for the engine costs.
constexpr double kPlainPerRow = 2;
constexpr double kPlainFloor = 4096;
// Past this many looks it also hands over once the looks so far, spread
// over the whole space, go past that share: it would not get to the end.
constexpr double kPlainProbe = 1024;
// It settles a pass of up to this many signs at once; a space whose last
// free column has more goes to the engine at once.
constexpr std::int64_t kPlainPassSigns = 64;

// Whether a walk that has done `work` with `done` of the outcomes behind it
// would cost more than the count's `count` in all.
bool walkDearer(double work, double done, double count) {
    if (work < std::max(count * kJudgeShare, kJudgeFloor))
        return false;
    return done <= 0 || work / done > count * kHandOverMargin;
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

namespace {

// Where the plain walk stopped.
struct PlainStart {
    bool done = false;   // every outcome is settled, or (quick) an uncovered one was met
    bool found = false;  // quick: that uncovered outcome
    std::uint64_t examined = 0;
    std::uint64_t uncovered = 0;
    Signs resume{};  // otherwise: the outcome to go on from, its signs in the free columns
};

// The plain walk pass by pass: the outcomes that differ only in the last
// free column are settled together, by the rows in wheel order until every
// one of them is covered. It goes on while its looks stay within `budget`,
// and stops at the start of a pass for the engine to go on from. `lines`
// null: the quick check.
PlainStart plainStart(const CheckInput& in, const search::Shape& shape, double budget, std::vector<std::string>* lines,
                      std::size_t listLimit) {
    PlainStart p;
    if (shape.empty) {
        p.done = true;
        return p;
    }
    const int m = shape.free;
    const int lastColumn = shape.column[m - 1];
    const std::int64_t lastRange = shape.range[m - 1];
    const RowSigns* rows = in.rows.data();
    const std::size_t n = in.rows.size();
    const int need = in.need;
    // The pass's signs as bits, sign v at bit v - 1.
    const std::uint64_t every = lastRange == kPlainPassSigns ? ~std::uint64_t{0} : (std::uint64_t{1} << lastRange) - 1;
    Signs free{};
    free.fill(1);
    Signs o = shape.fixedSigns;
    for (int j = 0; j < m; ++j)
        o[shape.column[j]] = 1;
    // The last free column is compared on its own; no row holds this sign.
    constexpr std::int64_t kNoSign = std::int64_t{1} << 40;
    o[lastColumn] = kNoSign;
    const auto most = static_cast<std::uint64_t>(std::min(budget, 1e18));
    const auto outcomes = static_cast<double>(in.space.count);
    std::uint64_t looks = 0;
    while (true) {
        if (looks > most || (static_cast<double>(looks) >= kPlainProbe &&
                             static_cast<double>(looks) * outcomes > budget * static_cast<double>(p.examined))) {
            p.resume = free;
            return p;
        }
        std::uint64_t covered = 0;
        std::size_t i = 0;
        static_assert(kColumns == 6, "the rows are compared column by column");
        for (; i < n && covered != every; ++i) {
            const RowSigns& r = rows[i];
            const int agree =
                (r[0] == o[0]) + (r[1] == o[1]) + (r[2] == o[2]) + (r[3] == o[3]) + (r[4] == o[4]) + (r[5] == o[5]);
            if (agree >= need) {
                covered = every;
            } else if (agree == need - 1) {
                const std::int64_t sign = r[lastColumn];
                if (sign >= 1 && sign <= lastRange)
                    covered |= std::uint64_t{1} << (sign - 1);
            }
        }
        looks += i + 1;
        for (std::uint64_t open = every & ~covered; open; open &= open - 1) {
            const int v = std::countr_zero(open);
            if (!lines) {
                p.examined += static_cast<std::uint64_t>(v);
                p.done = p.found = true;
                return p;
            }
            ++p.uncovered;
            if (lines->size() < listLimit) {
                Signs shown = o;
                shown[lastColumn] = v + 1;
                lines->push_back(outcomeLine(shown));
            }
        }
        p.examined += static_cast<std::uint64_t>(lastRange);
        int j = m - 2;
        for (; j >= 0 && free[j] == shape.range[j]; --j) {
            free[j] = 1;
            o[shape.column[j]] = 1;
        }
        // A single free column: its one pass was all.
        if (j < 0) {
            p.done = true;
            return p;
        }
        o[shape.column[j]] = ++free[j];
    }
}

double plainBudget(const CheckInput& in) {
    return in.plainLooks.value_or(std::max(kPlainFloor, kPlainPerRow * static_cast<double>(in.rows.size())));
}

}  // namespace

double countWork(const std::vector<RowSigns>& rows, const CheckInput& in) {
    if (!countable(in))
        return std::numeric_limits<double>::infinity();
    BallVolumes ball(in.space, kColumns - in.need);
    double balls = 0;
    for (const RowSigns& row : rows)
        balls += ball(row);
    return balls * kCountStepWork + static_cast<double>(in.space.count) * kCountReadWork;
}

namespace {

// Whether the count costs no more than a few looks at each row. Bounds
// and a sample decide first where they can: adding up every row's ball
// would cost as much as a walk that reads only the first rows.
bool smallCount(const CheckInput& in) {
    if (!countable(in))
        return false;
    const double n = static_cast<double>(in.rows.size());
    const double outcomes = static_cast<double>(in.space.count) * kCountReadWork;
    if (!countIsSmall(outcomes, in.rows.size()))
        return false;
    BallVolumes ball(in.space, kColumns - in.need);
    // No ball is larger than that of a row with every sign in its range.
    RowSigns inside{};
    inside.fill(1);
    if (countIsSmall(n * ball(inside) * kCountStepWork + outcomes, in.rows.size()))
        return true;
    // Rows spread over the wheel that put the count at twice the limit
    // settle it; near the limit every row is weighed.
    const std::size_t k = std::min(in.rows.size(), kBallSample);
    double sampled = 0;
    for (std::size_t i = 0; i < k; ++i)
        sampled += ball(in.rows[i * in.rows.size() / k]);
    if (!countIsSmall(0.5 * (sampled / static_cast<double>(k) * n * kCountStepWork + outcomes), in.rows.size()))
        return false;
    return countIsSmall(countWork(in.rows, in), in.rows.size());
}

// The method a check goes on with after the plain walk.
CheckMethod startingMethod(const CheckInput& in) {
    if (in.method == CheckMethod::Choose && smallCount(in))
        return CheckMethod::Count;
    return forcedOr(in, in.method == CheckMethod::Count ? CheckMethod::Count : CheckMethod::Walk);
}

// Makes a walk that goes on from `from` outcomes examined give up when it
// would cost more than the count, where the method is the engine's to
// choose. The count's cost is worked out once the walk has gone far enough
// to be judged.
void judgeAgainstCount(search::Search& s, const CheckInput& in, std::uint64_t from) {
    if (in.method != CheckMethod::Choose || !countable(in))
        return;
    if (in.walkWork) {
        s.setGiveUp(
            [most = *in.walkWork](std::uint64_t work, std::uint64_t) { return static_cast<double>(work) > most; }, 1);
        return;
    }
    const auto left = static_cast<double>(std::max<std::uint64_t>(in.space.count - from, 1));
    s.setGiveUp([&in, from, left, count = -1.0](std::uint64_t work, std::uint64_t examined) mutable {
        if (static_cast<double>(work) < kJudgeFloor)
            return false;
        if (count < 0)
            count = countWork(in.rows, in);
        const double done = examined > from ? static_cast<double>(examined - from) / left : 0;
        return walkDearer(static_cast<double>(work), done, count);
    });
}

}  // namespace

CoverageResult coverageCheck(const CheckInput& in, std::size_t listLimit, suite::WorkObserver& observer) {
    CoverageResult result;
    const search::Shape shape = search::shapeOf(in.space);
    std::optional<Signs> resume;
    // The plain walk's looks are few enough to go without asking in between.
    if (observer.stopRequested()) {
        result.stopped = true;
        return result;
    }
    if (in.method == CheckMethod::Choose && shape.range[shape.free - 1] <= kPlainPassSigns) {
        const PlainStart p = plainStart(in, shape, plainBudget(in), &result.uncovered, listLimit);
        result.uncoveredCount = p.uncovered;
        result.examined = p.examined;
        if (p.done) {
            observer.progress(static_cast<std::int64_t>(result.examined));
            return result;
        }
        resume = p.resume;
    }
    if (startingMethod(in) == CheckMethod::Walk) {
        search::LazyRows rows(in.rows, shape);
        search::Workspace space;
        search::Search s(shape, in.need, search::Search::Mode::List, space, observer);
        s.listInto(&result.uncovered, listLimit);
        if (resume)
            s.resumeAt(*resume);
        judgeAgainstCount(s, in, result.examined);
        s.run(rows);
        // The walk lists and counts from where it went on.
        result.uncoveredCount += s.uncovered();
        result.examined = s.examined();
        result.stopped = s.stopped();
        if (!s.gaveUp())
            return result;
    }
    // The count goes on from the outcomes examined so far.
    result.method = CheckMethod::Count;
    CoverCounts counts(in);
    if (!counts.fill(in.rows, observer)) {
        result.stopped = true;
        return result;
    }
    for (std::uint64_t i = result.examined; i < counts.size(); ++i) {
        if (i % kPollStride == 0) {
            observer.progress(static_cast<std::int64_t>(result.examined));
            if (observer.stopRequested()) {
                result.stopped = true;
                return result;
            }
        }
        if (counts[i] == 0) {
            ++result.uncoveredCount;
            if (result.uncovered.size() < listLimit)
                result.uncovered.push_back(outcomeLine(counts.outcome(i)));
        }
        ++result.examined;
    }
    observer.progress(static_cast<std::int64_t>(result.examined));
    return result;
}

QuickResult quickCheck(const CheckInput& in, suite::WorkObserver& observer) {
    QuickResult result;
    const search::Shape shape = search::shapeOf(in.space);
    std::optional<Signs> resume;
    if (observer.stopRequested()) {
        result.stopped = true;
        return result;
    }
    if (in.method == CheckMethod::Choose && shape.range[shape.free - 1] <= kPlainPassSigns) {
        const PlainStart p = plainStart(in, shape, plainBudget(in), nullptr, 0);
        result.examined = p.examined;
        if (p.done) {
            result.covered = !p.found;
            observer.progress(static_cast<std::int64_t>(result.examined));
            return result;
        }
        resume = p.resume;
    }
    if (startingMethod(in) == CheckMethod::Walk) {
        search::LazyRows rows(in.rows, shape);
        search::Workspace space;
        search::Search s(shape, in.need, search::Search::Mode::Quick, space, observer);
        if (resume)
            s.resumeAt(*resume);
        judgeAgainstCount(s, in, result.examined);
        s.run(rows);
        result.examined = s.examined();
        result.stopped = s.stopped();
        if (!s.gaveUp()) {
            result.covered = !s.found();
            return result;
        }
    }
    // Every outcome examined so far is covered; the count goes on from them.
    result.method = CheckMethod::Count;
    CoverCounts counts(in);
    if (!counts.fill(in.rows, observer)) {
        result.stopped = true;
        return result;
    }
    for (std::uint64_t i = result.examined; i < counts.size(); ++i) {
        if (i % kPollStride == 0) {
            observer.progress(static_cast<std::int64_t>(i));
            if (observer.stopRequested()) {
                result.stopped = true;
                return result;
            }
        }
        if (counts[i] == 0) {
            result.covered = false;
            result.examined = i;
            observer.progress(static_cast<std::int64_t>(i));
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

// The searched reduction. Until one trial has shown that the wheel covers
// every outcome, a trial checks the rows that remain without the tried one
// in full; a gap that the tried row does not cover either is a gap of the
// whole wheel, and then no row can leave. Once the wheel is known to cover
// everything, a trial needs to look only at the outcomes the tried row
// covers. The search sees the rows that remain in an order of its own: the
// tried row first, the others after it.
class Reduction::Walked {
public:
    explicit Walked(const CheckInput& in) : need_(in.need), shape_(search::shapeOf(in.space)) {
        const std::size_t n = in.rows.size();
        rows_.reserve(n);
        for (const RowSigns& row : in.rows)
            rows_.push_back(search::entryOf(row, shape_));
        ids_.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            ids_[i] = static_cast<std::uint32_t>(i);
        search::mixOrder(rows_.data(), n, ids_.data());
        slots_.resize(n);
        for (std::size_t s = 0; s < n; ++s)
            slots_[ids_[s]] = static_cast<std::uint32_t>(s);
    }

    enum class Verdict { Kept, LeftOut, Stopped, GaveUp };

    // The wheel has a gap that no row covers: every trial keeps its row
    // without a look.
    bool gapped() const { return wheel_ == Wheel::Gapped; }

    // Whether the rows that stay cover every outcome without row i. A
    // stopped or given up trial changes nothing. `work` hears the trial's.
    Verdict leaveOut(std::size_t i, suite::WorkObserver& observer, const search::Search::GiveUp& giveUp, double& work) {
        moveTo(slots_[i], 0);
        const search::Entry self = rows_[0];
        bool out = false;
        if (wheel_ != Wheel::Gapped) {
            StopOnly inner(observer);
            const auto mode = wheel_ == Wheel::Covers ? search::Search::Mode::Ball : search::Search::Mode::Quick;
            search::Search s(shape_, need_, mode, space_, inner);
            s.around(self);
            s.setGiveUp(giveUp);
            s.run(rows_.data() + 1, rows_.size() - 1);
            work = static_cast<double>(s.work());
            if (s.stopped())
                return Verdict::Stopped;
            if (s.gaveUp())
                return Verdict::GaveUp;
            out = !s.found();
            if (out)
                wheel_ = Wheel::Covers;
            else if (wheel_ == Wheel::Unknown && !search::entryCovers(self, s.firstUncovered(), need_))
                wheel_ = Wheel::Gapped;
        }
        if (out) {
            moveTo(static_cast<std::uint32_t>(rows_.size() - 1), 0);
            rows_.pop_back();
            ids_.pop_back();
        }
        return out ? Verdict::LeftOut : Verdict::Kept;
    }

private:
    enum class Wheel { Unknown, Covers, Gapped };

    // Swaps the rows in two slots.
    void moveTo(std::uint32_t from, std::uint32_t to) {
        std::swap(rows_[from], rows_[to]);
        std::swap(ids_[from], ids_[to]);
        slots_[ids_[from]] = from;
        slots_[ids_[to]] = to;
    }

    int need_;
    search::Shape shape_;
    std::vector<search::Entry> rows_;   // the rows that remain, in the search's order
    std::vector<std::uint32_t> ids_;    // the input position of the row in each slot
    std::vector<std::uint32_t> slots_;  // the slot of each input row while it remains
    search::Workspace space_;
    Wheel wheel_ = Wheel::Unknown;
};

Reduction::Reduction(const CheckInput& in)
    : in_(in),
      choose_(in.method == CheckMethod::Choose && countable(in)),
      kept_(in.rows.size(), true),
      remaining_(in.rows.size()) {
    if (!choose_)
        return;
    ballWork_.reserve(in.rows.size());
    BallVolumes ball(in.space, kColumns - in.need);
    for (const RowSigns& row : in.rows) {
        ballWork_.push_back(ball(row));
        untriedBallWork_ += ballWork_.back();
    }
}

Reduction::~Reduction() = default;

double Reduction::countWorkLeft() const {
    return (keptBallWork_ + 3 * untriedBallWork_) * kCountStepWork +
           static_cast<double>(in_.space.count) * kCountReadWork;
}

bool Reduction::start(suite::WorkObserver& observer) {
    if (forcedOr(in_, in_.method) == CheckMethod::Count || (choose_ && countIsSmall(countWorkLeft(), kept_.size())))
        return startCount(observer);
    walked_ = std::make_unique<Walked>(in_);
    return true;
}

bool Reduction::startCount(suite::WorkObserver& observer) {
    // The rows that remain: those tried and kept, and those not yet tried.
    std::vector<RowSigns> rows;
    rows.reserve(remaining_);
    for (std::size_t i = 0; i < kept_.size(); ++i)
        if (kept_[i])
            rows.push_back(in_.rows[i]);
    auto counted = std::make_unique<Counted>(in_);
    if (!counted->fill(rows, observer))
        return false;
    counted_ = std::move(counted);
    walked_.reset();
    return true;
}

std::optional<Trial> Reduction::step(suite::WorkObserver& observer) {
    if (finished() || observer.stopRequested())
        return std::nullopt;
    Trial trial;
    trial.row = trials_;
    if (remaining_ > 1) {
        trial.checked = true;
        if (walked_ && choose_ && walkTrials_ > 0 && !walked_->gapped()) {
            // The trials so far tell what the others would cost.
            const double untried = static_cast<double>(kept_.size() - trials_);
            if (walkWork_ / static_cast<double>(walkTrials_) * untried > countWorkLeft() * kHandOverMargin &&
                !startCount(observer))
                return std::nullopt;
        }
        bool decided = false;
        if (walked_) {
            search::Search::GiveUp giveUp;
            if (choose_) {
                // One trial that alone would cost more than the count of
                // everything left hands over at once.
                const double left = countWorkLeft() * kHandOverMargin;
                giveUp = [left](std::uint64_t work, std::uint64_t) {
                    return static_cast<double>(work) > std::max(left, kJudgeFloor);
                };
            }
            double work = 0;
            const Walked::Verdict verdict = walked_->leaveOut(trial.row, observer, giveUp, work);
            if (verdict == Walked::Verdict::Stopped)
                return std::nullopt;
            if (verdict == Walked::Verdict::GaveUp) {
                if (!startCount(observer))
                    return std::nullopt;
            } else {
                walkWork_ += work;
                ++walkTrials_;
                trial.leftOut = verdict == Walked::Verdict::LeftOut;
                decided = true;
            }
        }
        if (!decided)
            trial.leftOut = counted_->leaveOut(in_.rows[trial.row]);
    }
    if (choose_) {
        untriedBallWork_ -= ballWork_[trial.row];
        if (!trial.leftOut)
            keptBallWork_ += ballWork_[trial.row];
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
