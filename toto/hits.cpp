/*
 * Turns a row's sign field into per-match sign masks, first characters and a base-3 word, and
 * scores rows against a marked result or the lines of a result file. A marked result is compared
 * through bit masks and a popcount. A result file is compared by first characters, either line by
 * line or through a table of least differences over all 3^13 sign words. useTable must run before
 * best for the table to be used, and FileCounter's prepare is the call that makes it.
 */
#include "toto/hits.h"

#include <bit>

#include "common/core/encoding.h"
#include "common/core/textcols.h"
#include "common/core/textfile.h"
#include "toto/totorow.h"

namespace toto {

namespace {

// Base-3 digit of a sign, -1 for anything else; only lower-case x matches, so callers fold case
// first.
int digitOf(char32_t c) { return c == U'1' ? 0 : c == U'x' ? 1 : c == U'2' ? 2 : -1; }

// Only A–Z are lowered; other bytes, high ones included, pass through as unsigned values, so none
// turns into a huge char32_t.
char32_t lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char32_t>(c - 'A' + 'a')
                                  : static_cast<char32_t>(static_cast<unsigned char>(c));
}

void setSign(RowSigns& r, int m, std::u32string_view sign) {
    // Match m uses bit m - 1, so a mask never goes past 13 bits; only a one-character sign sets a
    // bit, so "1x" sets none yet still records its first character.
    const unsigned bit = 1u << (m - 1);
    if (sign.size() == 1) {
        if (sign[0] == U'1')
            r.ones |= bit;
        else if (sign[0] == U'x')
            r.draws |= bit;
        else if (sign[0] == U'2')
            r.twos |= bit;
    }
    r.first[static_cast<std::size_t>(m - 1)] = sign.empty() ? U' ' : sign[0];
}

}  // namespace

RowSigns readRowSigns(std::string_view field) {
    RowSigns r;
    // For an all-ASCII field each byte is one character and columns are byte offsets; otherwise
    // the field is sliced by characters and converted to code points.
    bool ascii = true;
    for (char c : field)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    for (int m = 1; m <= kMatches; ++m) {
        char32_t two[2];
        std::size_t n = 0;
        if (ascii) {
            // The two characters from column 2m - 1, trimmed of blanks.
            const std::size_t at = static_cast<std::size_t>(2 * m - 2);
            for (std::size_t i = at; i < at + 2 && i < field.size(); ++i)
                two[n++] = lowerAscii(field[i]);
        } else {
            const std::u32string cps =
                suite::toCodePoints(suite::charSlice(field, static_cast<std::size_t>(2 * m - 2), 2));
            for (char32_t c : cps)
                two[n++] = suite::foldCase(c);
        }
        // Trimming both ends: " 1" gives "1" and "  " gives an empty sign, whose first character
        // becomes a blank.
        std::size_t from = 0;
        while (from < n && two[from] == U' ')
            ++from;
        while (n > from && two[n - 1] == U' ')
            --n;
        setSign(r, m, std::u32string_view(two + from, n - from));
    }
    // Example: first characters "1", "x", "2", … give digits 0, 1, 2, …, and the word begins
    // 0·3^12 + 1·3^11 + 2·3^10.
    r.clean = true;
    for (char32_t c : r.first) {
        const int d = digitOf(c);
        r.clean = r.clean && d >= 0;
        r.word = r.word * 3 + static_cast<std::uint32_t>(d < 0 ? 0 : d);
    }
    // A row with any other character gets word 0, so an unclean row can never be mistaken for the
    // all-"1" word.
    if (!r.clean)
        r.word = 0;
    return r;
}

std::optional<MarkedResult> MarkedResult::fromMarks(const TotoMarks& marks) {
    MarkedResult result;
    for (int m = 1; m <= kMatches; ++m) {
        const unsigned mask = marks.columnMask(m);
        // A match with no marked sign makes the result unusable, since no row could ever hit
        // there.
        if (mask == 0)
            return std::nullopt;
        const unsigned bit = 1u << (m - 1);
        if (mask & 1u)
            result.ones_ |= bit;
        if (mask & 2u)
            result.draws_ |= bit;
        if (mask & 4u)
            result.twos_ |= bit;
    }
    return result;
}

int MarkedResult::hits(const RowSigns& row) const {
    // A match hits only when the row's single sign is among that match's marked signs; a match
    // marked "1x" hits rows with either sign.
    return std::popcount((row.ones & ones_) | (row.draws & draws_) | (row.twos & twos_));
}

BestHits::BestHits(std::vector<LineSigns> lines) : lines_(std::move(lines)) {
    for (std::size_t k = 0; k < lines_.size(); ++k)
        for (char32_t c : lines_[k])
            if (digitOf(c) < 0) {
                // unclean_ is filled in ascending order, which useTable's walk over the lines
                // relies on to skip them.
                unclean_.push_back(k);
                break;
            }
}

// 2^22 is 4194304: 1000 rows against 5000 lines (5000000) get the table, 1000 against 4000 do not.
bool BestHits::worthATable(std::size_t rows, std::size_t lines) { return rows * lines >= (std::size_t{1} << 22); }

void BestHits::useTable(bool on) {
    distance_.clear();
    // Clearing first means a false call, or lines that are all unclean, leave best on the plain
    // walk.
    if (!on || unclean_.size() == lines_.size())
        return;
    // The least difference to a clean line, one match at a time: after the
    // pass over match j a word holds the least difference to a line that
    // agrees with it beyond the matches done, so after all 13 it is the
    // least difference to any line.
    constexpr std::uint8_t kFar = 0xFF;
    // 0xFF marks a word not yet reached from any line; a real difference is at most 13, so the
    // marker never collides with one.
    distance_.assign(kSignWords, kFar);
    std::size_t u = 0;
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        if (u < unclean_.size() && unclean_[u] == k) {
            ++u;
            continue;
        }
        std::uint32_t word = 0;
        for (char32_t c : lines_[k])
            word = word * 3 + static_cast<std::uint32_t>(digitOf(c));
        // Clean lines get difference 0 at their own word; duplicate lines just set the same slot
        // again.
        distance_[word] = 0;
    }
    std::uint8_t* d = distance_.data();
    // place is 3^j: w, w + place and w + 2·place differ only in digit j, and each takes the
    // smaller of its own value and one more than the better of the other two; a line at w makes
    // both others 1.
    for (std::uint32_t place = 1; place < kSignWords; place *= 3) {
        for (std::uint32_t high = 0; high < kSignWords; high += 3 * place) {
            for (std::uint32_t w = high; w < high + place; ++w) {
                const int a = d[w], b = d[w + place], c = d[w + 2 * place];
                const int ab = a < b ? a : b;
                const int bc = b < c ? b : c;
                const int ac = a < c ? a : c;
                const auto near = [](int self, int other) {
                    const int moved = other + 1;
                    // other may be 0xFF, so 256 is capped to kFar rather than wrapping to 0.
                    return static_cast<std::uint8_t>(self < moved ? self : (moved > kFar ? kFar : moved));
                };
                d[w] = near(a, bc);
                d[w + place] = near(b, ac);
                d[w + 2 * place] = near(c, ab);
            }
        }
    }
}

// Compares first characters, blanks and other characters included; with no lines the result is 0.
int BestHits::bestPlain(const RowSigns& row) const {
    int best = 0;
    for (const LineSigns& line : lines_) {
        int h = 0;
        for (std::size_t m = 0; m < 13; ++m)
            h += line[m] == row.first[m];
        if (h > best)
            best = h;
    }
    return best;
}

int BestHits::best(const RowSigns& row) const {
    if (distance_.empty() || !row.clean)
        return bestPlain(row);
    // The table covers the clean lines only: a difference of 2 gives 11. Unclean lines are then
    // compared one by one and may still score higher.
    int best = 13 - distance_[row.word];
    for (std::size_t k : unclean_) {
        int h = 0;
        for (std::size_t m = 0; m < 13; ++m)
            h += lines_[k][m] == row.first[m];
        if (h > best)
            best = h;
    }
    return best;
}

}  // namespace toto
