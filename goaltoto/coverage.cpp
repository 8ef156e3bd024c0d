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

bool covers(const RowSigns& row, const Signs& outcome, int need) {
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

bool indexed(const CheckInput& in) { return in.space.count <= in.indexLimit; }

bool coveredByAny(const std::vector<RowSigns>& rows, const Signs& outcome, int need) {
    for (const RowSigns& row : rows)
        if (covers(row, outcome, need))
            return true;
    return false;
}

// The walk outcome by outcome, for spaces too large to count.
QuickResult walkQuick(const std::vector<RowSigns>& rows, const CheckInput& in, suite::WorkObserver& observer) {
    QuickResult result;
    Signs outcome{};
    if (!firstOutcome(in.space, outcome))
        return result;
    do {
        if (observer.stopRequested()) {
            result.stopped = true;
            return result;
        }
        if (!coveredByAny(rows, outcome, in.need)) {
            result.covered = false;
            return result;
        }
        observer.progress(static_cast<std::int64_t>(++result.examined));
    } while (nextOutcome(in.space, outcome));
    return result;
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

CoverageResult coverageCheck(const CheckInput& in, std::size_t listLimit, suite::WorkObserver& observer) {
    CoverageResult result;
    const auto uncovered = [&](const Signs& outcome) {
        ++result.uncoveredCount;
        if (result.uncovered.size() < listLimit)
            result.uncovered.push_back(outcomeLine(outcome));
    };
    if (!indexed(in)) {
        Signs outcome{};
        if (!firstOutcome(in.space, outcome))
            return result;
        do {
            if (observer.stopRequested()) {
                result.stopped = true;
                return result;
            }
            if (!coveredByAny(in.rows, outcome, in.need))
                uncovered(outcome);
            observer.progress(static_cast<std::int64_t>(++result.examined));
        } while (nextOutcome(in.space, outcome));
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
    if (!indexed(in))
        return walkQuick(in.rows, in, observer);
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

ReduceResult greedyReduce(const CheckInput& in, suite::WorkObserver& observer) {
    ReduceResult result;
    const std::size_t n = in.rows.size();
    std::vector<bool> kept(n, true);
    std::size_t remaining = n;
    const auto finish = [&] {
        for (std::size_t i = 0; i < n; ++i)
            if (kept[i])
                result.kept.push_back(i);
        return result;
    };

    if (!indexed(in)) {
        std::vector<RowSigns> others;
        StopOnly inner(observer);
        for (std::size_t i = 0; i < n; ++i) {
            observer.progress(static_cast<std::int64_t>(result.trials));
            if (observer.stopRequested()) {
                result.stopped = true;
                return finish();
            }
            ++result.trials;
            if (remaining == 1)
                continue;
            others.clear();
            for (std::size_t j = 0; j < n; ++j)
                if (kept[j] && j != i)
                    others.push_back(in.rows[j]);
            const QuickResult quick = walkQuick(others, in, inner);
            if (quick.stopped) {
                --result.trials;
                result.stopped = true;
                return finish();
            }
            if (quick.covered) {
                kept[i] = false;
                --remaining;
            }
        }
        return finish();
    }

    CoverCounts counts(in);
    if (!counts.fill(in.rows, observer)) {
        result.stopped = true;
        return finish();
    }
    bool allCovered = true;
    for (std::uint64_t i = 0; i < counts.size() && allCovered; ++i)
        allCovered = counts[i] != 0;
    for (std::size_t i = 0; i < n; ++i) {
        observer.progress(static_cast<std::int64_t>(result.trials));
        if (observer.stopRequested()) {
            result.stopped = true;
            return finish();
        }
        ++result.trials;
        // Leaving a row out never covers more: a wheel with a gap keeps
        // every row.
        if (remaining == 1 || !allCovered)
            continue;
        const bool spare = counts.forBall(in.rows[i], [&](std::uint64_t o) { return counts[o] >= 2; });
        if (!spare)
            continue;
        counts.forBall(in.rows[i], [&](std::uint64_t o) {
            --counts[o];
            return true;
        });
        kept[i] = false;
        --remaining;
    }
    observer.progress(static_cast<std::int64_t>(result.trials));
    return finish();
}

}  // namespace goaltoto
