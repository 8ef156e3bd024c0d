/*
 * Holds keno draws as one bitset per number, with one bit per draw line and 64 lines to a word,
 * and answers wheel questions from those bits. replayKeno reads each wheel row and works out how
 * many of its numbers must be drawn, given the allowed errors. countAtLeast then counts the
 * matching draws over a serial range, and replayKeno returns the lines for the file-order and
 * by-count lists along with the rows in by-count order. fullHitLines finds the draws holding every
 * number of a row. fullHitGap, appendGaps and lifePathLines turn the serials between those draws
 * into gap columns and life-path lines.
 */
#include "drawreplay/kenoreplay.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numeric>

#include "common/core/listorder.h"
#include "common/core/numtext.h"
#include "common/core/textcols.h"
#include "common/core/wheelfile.h"

namespace drawreplay {

namespace {

constexpr int kPool = suite::kKenoPool;
// Only rows of at most this many numbers get a full-hit analysis. This value also sizes the table
// of bit pointers in fullHitLines.
constexpr int kFullHitPlaces = 10;        // the row table of the gap analysis
constexpr std::size_t kSerialDigits = 4;  // "@@@@" and "0000": the serial columns

// Characters of a serial or a gap as plain digits.
std::size_t digitsOf(long long v) { return suite::plain(v).size(); }

// Ones in the bits first..last of a word (0..63, first <= last).
std::uint64_t bitRange(unsigned first, unsigned last) {
    // last == 63 is handled apart because shifting 1 by 64 is undefined. For first 3 and last 5,
    // upTo is 0b111111, the shift keeps all bits from 3 up, and their AND is 0b111000.
    const std::uint64_t upTo = last == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (last + 1)) - 1;
    return upTo & (~std::uint64_t{0} << first);
}

// The draws among lines first..first+count-1 in which at least `need`
// (1..places.size()) of the places are drawn. Each word of 64 draws adds
// the places' bits into a bit-sliced counter and compares it with `need`.
std::int32_t countAtLeast(const KenoDraws& draws, const std::vector<std::uint8_t>& places, int need, std::size_t first,
                          std::size_t count) {
    // count must be at least 1, or last wraps below first; replayKeno only calls this with draws
    // to count.
    const std::size_t last = first + count - 1;
    const std::size_t w0 = first / 64;
    const std::size_t w1 = last / 64;
    // Only the end words are trimmed. For first 70 and count 10, last is 79, both ends fall in
    // word 1, and its mask keeps bits 6..15.
    const auto mask = [&](std::size_t w) {
        const unsigned lo = w == w0 ? static_cast<unsigned>(first % 64) : 0u;
        const unsigned hi = w == w1 ? static_cast<unsigned>(last % 64) : 63u;
        return bitRange(lo, hi);
    };
    std::int64_t total = 0;
    const auto m = static_cast<int>(places.size());
    if (need == m) {  // every place drawn
        for (std::size_t w = w0; w <= w1; ++w) {
            // Starting from the range mask and ANDing in every place's word leaves the lines where
            // all the places were drawn.
            std::uint64_t all = mask(w);
            for (std::uint8_t n : places)
                all &= draws.numberBits(n)[w];
            total += std::popcount(all);
        }
        return static_cast<std::int32_t>(total);
    }
    if (need == 1) {  // any place drawn
        for (std::size_t w = w0; w <= w1; ++w) {
            std::uint64_t any = 0;
            for (std::uint8_t n : places)
                any |= draws.numberBits(n)[w];
            total += std::popcount(any & mask(w));
        }
        return static_cast<std::int32_t>(total);
    }
    if (m <= 15) {  // keno rows: four counter planes, added without branches
        const int need0 = need & 1, need1 = (need >> 1) & 1, need2 = (need >> 2) & 1, need3 = (need >> 3) & 1;
        for (std::size_t w = w0; w <= w1; ++w) {
            std::uint64_t c0 = 0, c1 = 0, c2 = 0, c3 = 0;
            for (std::uint8_t n : places) {
                const std::uint64_t x = draws.numberBits(n)[w];
                const std::uint64_t t0 = c0 & x;
                c0 ^= x;
                const std::uint64_t t1 = c1 & t0;
                c1 ^= t0;
                // c0..c3 are the four bits of a per-line counter of drawn places, and each place's
                // word is added through the carries of a ripple adder. c3 can take an OR because
                // 15 places at most can never carry out of it.
                c3 |= c2 & t1;
                c2 ^= t1;
            }
            // The counter is compared with need from the top plane down: equal keeps the lines
            // that match need so far, and greater keeps those already above it. With need 6
            // (0110), a counter of 7 (0111) stays equal through planes 3..1 and turns greater at
            // plane 0. A counter of 5 (0101) leaves equal at plane 1 and is not counted.
            std::uint64_t greater = 0;
            std::uint64_t equal = ~std::uint64_t{0};
            const auto plane = [&](std::uint64_t bit, int needBit) {
                if (needBit) {
                    equal &= bit;
                } else {
                    greater |= equal & bit;
                    equal &= ~bit;
                }
            };
            plane(c3, need3);
            plane(c2, need2);
            plane(c1, need1);
            plane(c0, need0);
            total += std::popcount((greater | equal) & mask(w));
        }
        return static_cast<std::int32_t>(total);
    }
    const int planes = std::bit_width(static_cast<unsigned>(m));  // need < 2^planes
    // bit_width of an unsigned is at most 32, so the array holds every plane needed.
    std::array<std::uint64_t, 32> c{};
    for (std::size_t w = w0; w <= w1; ++w) {
        std::fill_n(c.begin(), planes, 0);
        for (std::uint8_t n : places) {
            std::uint64_t carry = draws.numberBits(n)[w];
            // The carry loop stops once no line carries further. Since the counter never exceeds
            // m, which is below 2^planes, no carry is lost past the top plane.
            for (int p = 0; carry != 0 && p < planes; ++p) {
                const std::uint64_t t = c[static_cast<std::size_t>(p)] & carry;
                c[static_cast<std::size_t>(p)] ^= carry;
                carry = t;
            }
        }
        // counter >= need, plane by plane from the top.
        std::uint64_t greater = 0;
        std::uint64_t equal = ~std::uint64_t{0};
        for (int p = planes - 1; p >= 0; --p) {
            const std::uint64_t bit = c[static_cast<std::size_t>(p)];
            if ((need >> p) & 1) {
                equal &= bit;
            } else {
                greater |= equal & bit;
                equal &= ~bit;
            }
        }
        total += std::popcount((greater | equal) & mask(w));
    }
    return static_cast<std::int32_t>(total);
}

}  // namespace

KenoDraws::KenoDraws(const suite::DrawHistory& history) {
    const std::size_t lines = history.lines.size();
    serials_.reserve(lines);
    draws_.reserve(lines);
    words_ = (lines + 63) / 64;
    bits_.assign(static_cast<std::size_t>(kPool + 1) * words_, 0);
    for (std::size_t i = 0; i < lines; ++i) {
        const std::string& line = history.lines[i];
        serials_.push_back(suite::drawSerial(line));
        const suite::NumberSet drawn = suite::drawLineSet(line, suite::kKenoCount, kPool);
        draws_.push_back(drawn);
        for (int n = 1; n <= kPool; ++n)
            if (drawn.test(n))
                bits_[static_cast<std::size_t>(n) * words_ + i / 64] |= std::uint64_t{1} << (i % 64);
    }
    // With no lines, newestText_ is not set.
    if (lines > 0)
        newestText_ = suite::drawSerialText(history.lines[lines - 1]);
}

// A serial that is not finite, negative, above 999999999 or fractional finds nothing. Otherwise a
// linear search returns the index of the first line with that serial.
std::optional<std::size_t> KenoDraws::findSerial(double serial) const {
    if (!std::isfinite(serial) || serial < 0 || serial > 999999999.0 || serial != std::trunc(serial))
        return std::nullopt;
    const auto wanted = static_cast<int>(serial);
    const auto it = std::find(serials_.begin(), serials_.end(), wanted);
    if (it == serials_.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - serials_.begin());
}

// The row's size comes from its text length, since each number takes two characters plus a
// separator except the last: "01 02 03" has 8 characters, and (8 + 1) / 3 gives 3. The cap keeps
// the size within an int.
KenoRow readKenoRow(std::string_view text) {
    KenoRow row;
    const std::size_t size = (suite::charCount(text) + 1) / 3;
    row.size = static_cast<int>(std::min<std::size_t>(size, 1u << 30));
    const std::vector<int> numbers = suite::rowNumbers(text);  // at least `size` of them
    bool ended = false;
    // A full hit needs at most kFullHitPlaces numbers, all inside the pool, and this includes any
    // numbers after a 0.
    row.fullHitPossible = row.size <= kFullHitPlaces;
    for (std::size_t j = 0; j < size; ++j) {
        const int n = numbers[j];
        const bool inPool = n >= 1 && n <= kPool;
        if (!inPool)
            row.fullHitPossible = false;
        if (ended)
            continue;
        // A 0 ends the counted numbers. Later numbers are still checked against the pool but are
        // not counted.
        if (n == 0) {
            ended = true;
            continue;
        }
        // Numbers below 1 have no drawn flag: a miss, like those above 80.
        if (!inPool)
            continue;
        // A repeated number is pushed into counted again but set only once in numbers, so it
        // weighs twice in the replay count only.
        row.counted.push_back(static_cast<std::uint8_t>(n));
        row.numbers.set(n);
    }
    return row;
}

// Empty fields are dropped, and the others keep their order.
std::vector<std::string> kenoWheelRows(const std::vector<std::string>& fields) {
    std::vector<std::string> rows;
    rows.reserve(fields.size());
    for (const std::string& f : fields)
        if (!f.empty())
            rows.push_back(f);
    return rows;
}

// Allowed errors outside 16 bits become 0, and a from of 0 or not a number means serial 1. A to
// that can't be read as 16 bits falls back to previousTo. A to above newest is lowered to it with
// toLowered set, so 5000 with newest 4321 gives 4321. nothing marks an empty range, where to is
// below from.
ReplaySettings replaySettings(std::string_view errorsText, std::string_view fromText, std::string_view toText,
                              int previousTo, int newest) {
    ReplaySettings s;
    s.allowedErrors = suite::toInt16(suite::val(errorsText)).value_or(0);
    s.from = suite::val(fromText);
    if (std::isnan(s.from) || s.from == 0)
        s.from = 1;
    s.to = suite::toInt16(suite::val(toText)).value_or(static_cast<std::int16_t>(previousTo));
    if (s.to > newest) {
        s.to = newest;
        s.toLowered = true;
    }
    s.nothing = s.to < s.from;
    return s;
}

// Sorting the indexes rather than the lines lets the same order move the rows too, and stable
// sorting keeps equal lines in their earlier order. A line past the end of rows carries no row, so
// rows then ends shorter than lines.
void sortCountLines(std::vector<std::string>& lines, std::vector<std::string>& rows) {
    std::vector<std::size_t> order(lines.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return suite::listTextLess(lines[a], lines[b]); });
    std::vector<std::string> sortedLines;
    std::vector<std::string> sortedRows;
    sortedLines.reserve(lines.size());
    sortedRows.reserve(lines.size());
    for (std::size_t i : order) {
        sortedLines.push_back(std::move(lines[i]));
        if (i < rows.size())
            sortedRows.push_back(std::move(rows[i]));
    }
    lines = std::move(sortedLines);
    rows = std::move(sortedRows);
}

std::string fileOrderLine(std::string_view row, std::int64_t count) {
    return "  " + std::string(row) + "  " + suite::str(static_cast<long long>(count));
}

// The count is formatted with a five-character pattern ahead of the row. ComputeFullHitGaps and
// appendGaps read it back from the first five characters.
std::string byCountLine(std::string_view row, std::int64_t count) {
    return suite::format(static_cast<double>(count), "@@@@@") + "  " + std::string(row);
}

KenoReplay replayKeno(const KenoDraws& draws, const std::vector<std::string>& rows, double from, int to,
                      int allowedErrors) {
    KenoReplay result;
    const auto start = draws.findSerial(from);
    if (!start)
        return result;
    result.found = true;
    const auto fromDraw = static_cast<long long>(from);
    const long long wanted = std::max(0LL, static_cast<long long>(to) - fromDraw + 1);
    const auto drawCount =
        static_cast<std::size_t>(std::min<long long>(wanted, static_cast<long long>(draws.size() - *start)));
    result.lastDraw = static_cast<int>(fromDraw + static_cast<long long>(drawCount) - 1);

    // At most kListCapacity rows are replayed; later rows get no line and no count.
    const std::size_t listed = std::min(rows.size(), static_cast<std::size_t>(suite::kListCapacity));
    result.counts.reserve(listed);
    result.fileLines.reserve(listed);
    std::vector<std::string> countLines;
    countLines.reserve(listed);
    for (std::size_t r = 0; r < listed; ++r) {
        const KenoRow row = readKenoRow(rows[r]);
        // need is how many numbers must be drawn, so a row of 6 with 2 errors allowed needs 4. A
        // need above the counted numbers can never be met and gives 0, while a need of 0 or less
        // is met by every draw.
        const long long need = static_cast<long long>(row.size) - allowedErrors;
        std::int32_t count = 0;
        if (drawCount == 0 || need > static_cast<long long>(row.counted.size()))
            count = 0;
        else if (need <= 0)
            count = static_cast<std::int32_t>(drawCount);
        else
            count = countAtLeast(draws, row.counted, static_cast<int>(need), *start, drawCount);
        result.counts.push_back(count);
        result.total += count;
        result.fileLines.push_back(fileOrderLine(rows[r], count));
        countLines.push_back(byCountLine(rows[r], count));
    }

    // The listed rows are sorted along with the by-count lines, so rowsByCount[i] is the row of
    // countLines[i].
    std::vector<std::string> listedRows(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(listed));
    sortCountLines(countLines, listedRows);
    result.countLines = std::move(countLines);
    result.rowsByCount = std::move(listedRows);
    return result;
}

// Returns the indexes, in ascending order, of the draw lines holding every number of the row. It
// returns none when the row can't have a full hit or there are no draws. A row without numbers
// ANDs nothing and so matches every line.
std::vector<std::size_t> fullHitLines(const KenoDraws& draws, const KenoRow& row) {
    std::vector<std::size_t> lines;
    if (!row.fullHitPossible || draws.size() == 0)
        return lines;
    // fullHitPossible keeps the row to kFullHitPlaces numbers or fewer, so this table can't
    // overflow.
    std::array<const std::uint64_t*, kFullHitPlaces> bits{};
    std::size_t count = 0;
    for (int n = 1; n <= kPool; ++n)
        if (row.numbers.test(n))
            bits[count++] = draws.numberBits(n);
    const std::size_t words = draws.words();
    for (std::size_t w = 0; w < words; ++w) {
        // The last word is masked to the lines that exist, unless the line count is a multiple of
        // 64; 130 draws leave bits 0 and 1 of word 2.
        std::uint64_t all = w + 1 < words || draws.size() % 64 == 0
                                ? ~std::uint64_t{0}
                                : bitRange(0, static_cast<unsigned>(draws.size() % 64 - 1));
        for (std::size_t i = 0; i < count; ++i)
            all &= bits[i][w];
        // Each pass takes the lowest set bit as a line and then clears it.
        while (all != 0) {
            lines.push_back(w * 64 + static_cast<std::size_t>(std::countr_zero(all)));
            all &= all - 1;
        }
    }
    return lines;
}

// longest is the widest step between successive full-hit serials, with the first measured from 0.
// current is the newest serial minus the last hit. Hits at 10 and 25 with newest 40 give steps of
// 10 and 15, so longest is 15 and current is 15.
FullHitGap fullHitGap(const KenoDraws& draws, const KenoRow& row) {
    FullHitGap gap;
    int previous = 0;
    for (std::size_t line : fullHitLines(draws, row)) {
        gap.longest = std::max(gap.longest, draws.serial(line) - previous);
        previous = draws.serial(line);
    }
    const int newest = draws.size() == 0 ? 0 : draws.serial(draws.size() - 1);
    gap.current = newest - previous;
    return gap;
}

std::string gapColumns(const FullHitGap& gap, std::size_t width) {
    // Both gaps are zero-padded to one shared width of at least four digits.
    const std::string zeros(std::max(width, kSerialDigits), '0');
    return "   " + suite::format(gap.current, zeros) + "  " + suite::format(gap.longest, zeros);
}

// Lines whose first five characters read as 0, and lines past the end of rows, get no gap columns;
// neither does a gap whose two values are both 0. The first pass collects the gaps and the widest
// digit count, and the second writes the columns.
std::vector<std::string> appendGaps(const KenoDraws& draws, const std::vector<std::string>& lines,
                                    const std::vector<std::string>& rows) {
    std::vector<std::optional<FullHitGap>> gaps(lines.size());
    std::size_t width = kSerialDigits;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool counted = suite::val(suite::leftChars(lines[i], 5)) != 0;
        if (!counted || i >= rows.size())
            continue;
        const FullHitGap gap = fullHitGap(draws, readKenoRow(rows[i]));
        if (gap.longest == 0 && gap.current == 0)
            continue;
        gaps[i] = gap;
        width = std::max({width, digitsOf(gap.current), digitsOf(gap.longest)});
    }
    // One width for the whole list: a gap past 9999 widens both columns of
    // every line rather than pushing its own line's longest gap aside.
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        out.push_back(gaps[i] ? lines[i] + gapColumns(*gaps[i], width) : lines[i]);
    return out;
}

// Writes one line per full hit: the serial right-aligned in the serial column, then the step from
// the previous hit, with the first measured from 0. The last line starts with * and gives the
// number of hits and the draws since the last one. Hits at 12 and 30 with newest 45 end with 2
// hits and 15.
std::vector<std::string> lifePathLines(const KenoDraws& draws, std::string_view row) {
    const std::vector<std::size_t> hits = fullHitLines(draws, readKenoRow(row));
    // The serial column is four wide, wider when a serial has more digits,
    // so the gaps stay one column.
    std::size_t width = kSerialDigits;
    for (std::size_t line : hits)
        width = std::max(width, digitsOf(draws.serial(line)));
    std::vector<std::string> out;
    int previous = 0;
    for (std::size_t line : hits) {
        const int serial = draws.serial(line);
        out.push_back(" " + suite::rightAligned(suite::plain(serial), width) + " " + suite::str(serial - previous));
        previous = serial;
    }
    const int newest = draws.size() == 0 ? 0 : draws.serial(draws.size() - 1);
    out.push_back("* " + suite::str(static_cast<long long>(hits.size())) + "  " + suite::str(newest - previous));
    return out;
}

}  // namespace drawreplay
