/*
 * Scans keno history lines for draws that hold every number of a set, then formats a hit line per
 * such draw and one closing summary line. It also reads a set from a most-drawn row, reads a typed
 * answer as a bounded number, and builds the titles of the typed query's input boxes.
 */
#include "kenosets/lifepath.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/core/drawline.h"
#include "common/core/numtext.h"
#include "common/core/textcols.h"

namespace kenosets {

namespace {

// A field holds a number when any of its characters is a digit, so an all-blank field gives false.
bool holdsDigit(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The numbers at draw positions 1..20; -1 where a position holds none.
std::array<int, suite::kKenoCount> drawPositions(std::string_view line) {
    std::array<int, suite::kKenoCount> out{};
    const std::size_t width = suite::drawSerialWidth(line);
    for (int p = 0; p < suite::kKenoCount; ++p) {
        // Position p is the three characters starting 3p after the serial; with a serial width of
        // 4, position 2 is characters 10..12 (0-based).
        const std::string_view field = suite::charSlice(line, width + 3 * static_cast<std::size_t>(p), 3);
        out[static_cast<std::size_t>(p)] = holdsDigit(field) ? suite::drawFieldValue(field) : -1;
    }
    return out;
}

}  // namespace

std::string hitLine(int serial, int gap) { return ' ' + suite::format(serial, "@@@@") + ' ' + suite::str(gap); }

std::string summaryLine(int hits, int sinceLast) { return "* " + suite::str(hits) + "  " + suite::str(sinceLast); }

LifePath lifePath(const std::vector<std::string>& lines, std::span<const int> set) {
    LifePath out;
    int previousHit = 0;
    int hits = 0;
    int serial = 0;
    for (const std::string& line : lines) {
        const std::string_view serialText = suite::drawSerialText(line);
        if (holdsDigit(serialText))
            serial = suite::drawFieldValue(serialText);
        const auto numbers = drawPositions(line);
        std::size_t from = 0;
        // An empty set never hits.
        bool hit = !set.empty();
        for (const int n : set) {
            const auto at = std::find(numbers.begin() + static_cast<std::ptrdiff_t>(from), numbers.end(), n);
            if (at == numbers.end()) {
                hit = false;
                break;
            }
            from = static_cast<std::size_t>(at - numbers.begin());
        }
        if (hit) {
            // previousHit starts at 0, so the first gap is the serial itself: hits at serials 5
            // and 12 give gaps 5 and 7.
            out.lines.push_back(hitLine(serial, serial - previousHit));
            ++hits;
            previousHit = serial;
        }
    }
    out.newestSerial = serial;
    // With no hit at all, the draws since the last hit equal the last serial read.
    out.lines.push_back(summaryLine(hits, serial - previousHit));
    return out;
}

std::vector<int> setOfMostDrawnRow(std::string_view row, int k) {
    std::vector<int> set;
    for (int j = 0; j < k; ++j) {
        // With j = 0 this reads 0-based characters 7..8.
        const std::string_view digits = suite::charSlice(row, 7 + 3 * static_cast<std::size_t>(j), 2);
        set.push_back(static_cast<int>(suite::val(digits)));
    }
    return set;
}

std::optional<int> typedNumber(std::string_view answer) {
    if (answer.empty())
        return std::nullopt;
    const double v = suite::val(answer);
    // A non-finite value gives 0, not an empty result.
    if (!std::isfinite(v))
        return 0;
    // The clamp keeps the value within the range toInt32 converts; if the conversion still fails,
    // the answer is 0.
    const double held = std::clamp(v, -99999.0, 99999.0);
    return suite::toInt32(held).value_or(0);
}

std::string typedQueryTitle(std::string_view stamp, std::span<const int> earlier) {
    std::string title(stamp);
    if (earlier.empty())
        return title;
    title += " - ";
    for (const int v : earlier) {
        title += suite::format(v, "00");
        title += ' ';
    }
    return title;
}

}  // namespace kenosets
