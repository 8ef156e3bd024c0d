/*
 * Reads typed draw numbers into corrected bounds, reads the wheel rows once into number sets, and
 * replays the wheel over a span of the draw history. replayWheel finds the from draw by its
 * serial, then walks consecutive history lines. At each draw it counts every row's hits into the
 * distribution and keeps hit lines of 2 or more up to the list capacity, tallying the rest by hit
 * count. The rows are listed once, at the last draw evaluated. A malformed row ends the replay
 * within the first draw.
 */
#include "drawreplay/replay5.h"

#include <cmath>

#include "common/core/listorder.h"
#include "common/core/numtext.h"
#include "common/core/textcols.h"
#include "common/core/wheelfile.h"

namespace drawreplay {

namespace {

constexpr int kPool = suite::kLotto5Pool;

}  // namespace

// The range is clamped before the cast, because casting a double beyond long long is undefined;
// trunc drops the fraction toward zero, so "-3.7" gives -3.
long long wholeValue(std::string_view text) {
    const double v = suite::val(text);
    if (std::isnan(v))
        return 0;
    if (v > 999999999.0)
        return 999999999;
    if (v < -999999999.0)
        return -999999999;
    return static_cast<long long>(std::trunc(v));
}

// to is corrected before it is compared with from. For example, from 600, to 0 and newest 500 give
// to 500, which is below from, so nothing is replayed. from 0 becomes 1 only after that test.
ReplayBounds replayBounds(long long from, long long to, int newest) {
    ReplayBounds b{from, to};
    if (b.to > newest || b.to == 0) {
        b.to = newest;
        b.toReset = true;
    }
    if (b.to < b.from) {
        b.nothing = true;
        return b;
    }
    if (b.from == 0) {
        b.from = 1;
        b.fromReset = true;
    }
    return b;
}

// The one empty row of an empty file keeps size() at least 1.
Wheel5::Wheel5(std::vector<std::string> rows) {
    if (rows.empty())
        rows.emplace_back();
    rows_.reserve(rows.size());
    for (std::string& text : rows) {
        Row r;
        // Five two-digit numbers and four blanks make 14 characters, as in "05 12 33 48 90".
        r.wellFormed = suite::charCount(suite::trimBlanks(text)) == 14;
        const std::vector<int> numbers = suite::rowNumbers(text);
        // Only the first five numbers are looked at; a number out of range still uses up one of
        // the five.
        for (std::size_t j = 0; j < 5 && j < numbers.size(); ++j) {
            const int n = numbers[j];
            if (n == 0)
                break;
            if (n < 0 || n > kPool)
                continue;
            if (r.set.test(n))
                r.repeats = true;
            r.set.set(n);
            r.values[static_cast<std::size_t>(r.count++)] = static_cast<std::int8_t>(n);
        }
        all_ = all_ | r.set;
        r.text = std::move(text);
        rows_.push_back(std::move(r));
    }
}

std::optional<std::size_t> Wheel5::firstMalformed() const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (!rows_[i].wellFormed)
            return i;
    return std::nullopt;
}

// A set counts a doubled number once, so a row with repeats walks its values instead: row 5 5 12
// against a draw holding 5 gives 2.
int Wheel5::hits(std::size_t i, suite::NumberSet drawn) const {
    const Row& r = rows_[i];
    if (!r.repeats)
        return suite::shared(r.set, drawn);
    int h = 0;
    for (int k = 0; k < r.count; ++k)
        h += drawn.test(r.values[static_cast<std::size_t>(k)]) ? 1 : 0;
    return h;
}

std::vector<std::string> distributionLines(const std::array<std::int64_t, 6>& distribution) {
    std::vector<std::string> lines;
    for (int h = 0; h < 6; ++h)
        lines.push_back(suite::plain(h) + "  " + suite::plain(distribution[static_cast<std::size_t>(h)]));
    return lines;
}

std::string hitLine(long long draw, int hits, std::int64_t row) {
    // Indexed by the hit count, which must be 0..5; replayWheel calls this only for 2 and up.
    static constexpr const char* kMarkers[] = {"", "", " **", " **3", " ***4", " ****5"};
    return suite::plain(draw) + kMarkers[hits] + "  " + suite::str(static_cast<long long>(row));
}

ReplayResult replayWheel(const suite::DrawHistory& history, const Wheel5& wheel, long long from, long long to,
                         suite::WorkObserver& observer) {
    ReplayResult result;
    result.singleDraw = from == to;
    const auto first = history.findSerial(from);
    if (!first) {
        result.outcome = ReplayOutcome::NoFromDraw;
        return result;
    }
    const auto capacity = static_cast<std::size_t>(suite::kListCapacity);
    // The rows are the same at every draw: a bad row stops the first draw.
    const std::size_t rowsPerDraw = wheel.firstMalformed().value_or(wheel.size());

    std::size_t line = *first;
    suite::NumberSet drawn;
    // line moves with k, so the draws are taken to be consecutive history lines from the first
    // match.
    for (long long k = from; k <= to && line < history.lines.size(); ++k, ++line) {
        observer.progress(k);
        result.lastDraw = k;
        drawn = suite::drawLineSet(history.lines[line], suite::kLotto5Count, kPool);
        const bool listRows = k == to || line + 1 == history.lines.size();
        for (std::size_t i = 0; i < rowsPerDraw; ++i) {
            const int h = wheel.hits(i, drawn);
            if (h >= 2) {
                if (result.hitLines.size() < capacity)
                    result.hitLines.push_back(hitLine(k, h, static_cast<std::int64_t>(i) + 1));
                else
                    ++result.unlisted[static_cast<std::size_t>(h)];
                ++result.hitLineCount;
            }
            // Every row counts at every draw, including 0 and 1 hits, so the distribution sums to
            // rows times draws.
            ++result.distribution[static_cast<std::size_t>(h)];
            if (listRows && result.wheelLines.size() < capacity)
                result.wheelLines.push_back("  " + wheel.row(i));
        }
        // The rows before the bad one are already counted and listed, and the single-draw labels
        // are left unset.
        if (rowsPerDraw < wheel.size()) {
            result.outcome = ReplayOutcome::MalformedRow;
            return result;
        }
    }

    result.wheelNumberCount = wheel.numbers().count();
    // drawn still holds the last draw's set; with from equal to to, that is the from draw.
    if (result.singleDraw) {
        const suite::NumberSet common = drawn & wheel.numbers();
        result.commonCount = common.count();
        // Walking 1..kPool lists the common numbers in ascending order.
        for (int n = 1; n <= kPool; ++n)
            if (common.test(n))
                result.commonNumbers += " " + suite::format(n, "00");
        result.drawnText = suite::rightChars(history.lines[*first], 15);
    }
    return result;
}

}  // namespace drawreplay
