#pragma once
// The plain count store the fast one is held against: the routines as the
// design words them. Binomial in double precision, the rank formula, the
// unranking's binary search over ten slots, and add draws that reads and
// writes one record per set.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/core/drawline.h"
#include "common/core/listorder.h"
#include "common/core/numtext.h"

namespace kenosets::reference {

// C(n, m): the product of m+1..n over the product of 1..n-m, in double
// precision, rounded halves to even; 0 when m > n.
inline std::int64_t binomialRoutine(int n, int m) {
    if (m > n)
        return 0;
    double p = 1.0;
    for (int i = m + 1; i <= n; ++i)
        p *= i;
    double q = 1.0;
    for (int j = 1; j <= n - m; ++j)
        q *= j;
    return static_cast<std::int64_t>(std::nearbyint(p / q));
}

// The routine's values for n up to 99 and m up to 10, worked out once:
// the plain store calls it millions of times.
inline std::int64_t binomial(int n, int m) {
    static const std::vector<std::int64_t> table = [] {
        std::vector<std::int64_t> t(100 * 11);
        for (int i = 0; i < 100; ++i)
            for (int j = 0; j <= 10; ++j)
                t[static_cast<std::size_t>(i * 11 + j)] = binomialRoutine(i, j);
        return t;
    }();
    if (m > n)
        return 0;
    if (n < 0 || n > 99 || m < 0 || m > 10)
        return binomialRoutine(n, m);
    return table[static_cast<std::size_t>(n * 11 + m)];
}

inline std::int64_t rank(const std::vector<int>& a, int pool) {
    const int k = static_cast<int>(a.size());
    std::int64_t r = binomial(pool, k);
    for (int j = 1; j <= k; ++j)
        r -= binomial(pool - a[static_cast<std::size_t>(j - 1)], k + 1 - j);
    return r;
}

// The same with Binomial worked out anew for every term, as the design's
// add draws does.
inline std::int64_t rankRoutine(const std::vector<int>& a, int pool) {
    const int k = static_cast<int>(a.size());
    std::int64_t r = binomialRoutine(pool, k);
    for (int j = 1; j <= k; ++j)
        r -= binomialRoutine(pool - a[static_cast<std::size_t>(j - 1)], k + 1 - j);
    return r;
}

// The binary search for each position in turn; no value when it runs past
// the tenth slot.
inline std::optional<std::vector<int>> unrank(std::int64_t r, int pool, int k) {
    int slot[10] = {};
    int pos = 0;
    int lo = 1;
    for (;;) {
        if (pos >= 10)
            return std::nullopt;
        int hi = pos + pool + 1 - k;
        std::int64_t found = 0;
        int mid = 0;
        for (;;) {
            mid = lo + (hi + 1 - lo) / 2;
            for (int i = pos; i < 10; ++i)
                slot[i] = mid + (i - pos);
            found = rank(std::vector<int>(slot, slot + k), pool);
            if (found == r || mid == hi)
                break;
            if (found > r)
                hi = mid;
            else
                lo = mid;
        }
        if (found == r)
            return std::vector<int>(slot, slot + k);
        slot[pos] = lo;
        ++pos;
        ++lo;
    }
}

// A store as counts, record r at index r - 1.
using Counts = std::vector<int>;

inline std::string bytesOf(const Counts& counts) {
    std::string out(counts.size() * 4, '\0');
    for (std::size_t i = 0; i < counts.size(); ++i) {
        out[4 * i] = '\x02';
        out[4 * i + 2] = static_cast<char>('0' + counts[i] / 10);
        out[4 * i + 3] = static_cast<char>('0' + counts[i] % 10);
    }
    return out;
}

// Add draws as designed, record by record, on ascending draw lines above
// the marker.
inline void addDraws(Counts& counts, const std::vector<std::string>& lines, int marker, int pool, int k) {
    for (const std::string& line : lines) {
        if (suite::drawSerial(line) <= marker)
            continue;
        const std::vector<int> n = suite::drawLineNumbers(line, 20);
        std::vector<int> pick(static_cast<std::size_t>(k));
        // Positions p1 < ... < pk in lexicographic order.
        std::vector<int> p(static_cast<std::size_t>(k));
        for (int i = 0; i < k; ++i)
            p[static_cast<std::size_t>(i)] = i;
        for (;;) {
            for (int i = 0; i < k; ++i)
                pick[static_cast<std::size_t>(i)] = n[static_cast<std::size_t>(p[static_cast<std::size_t>(i)])];
            int& c = counts[static_cast<std::size_t>(rank(pick, pool) - 1)];
            if (c < 99)
                ++c;
            int i = k - 1;
            while (i >= 0 && p[static_cast<std::size_t>(i)] == 20 - k + i)
                --i;
            if (i < 0)
                break;
            ++p[static_cast<std::size_t>(i)];
            for (int j = i + 1; j < k; ++j)
                p[static_cast<std::size_t>(j)] = p[static_cast<std::size_t>(j - 1)] + 1;
        }
    }
}

// The most-drawn scan with a sorted list box of `capacity` rows: candidate
// rows "cc rrrrrrrrr" in text order; before a further candidate the first
// row leaves a full list. Then each row becomes " cc    set".
// `text` gives the set text of a record number.
template <class SetTextOf>
std::vector<std::string> mostDrawn(const Counts& counts, int threshold, std::size_t capacity, SetTextOf text) {
    const auto less = [](const std::string& a, const std::string& b) { return suite::listTextLess(a, b); };
    std::multiset<std::string, decltype(less)> list(less);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const int c = counts[i];
        if (c < threshold)
            continue;
        if (list.size() >= capacity)
            list.erase(list.begin());
        std::string record = std::to_string(i + 1);
        list.insert((c < 10 ? "0" : "") + std::to_string(c) + ' ' + std::string(9 - record.size(), '0') + record);
    }
    std::multiset<std::string, decltype(less)> second(less);
    for (const std::string& row : list) {
        second.insert(' ' + row.substr(0, 2) + "    " + text(std::stoll(row.substr(row.size() - 9))));
    }
    return {second.begin(), second.end()};
}

inline std::string setText(const std::vector<int>& set) {
    std::string text;
    for (std::size_t j = 0; j < set.size(); ++j)
        text += (j ? " " : "") + suite::format(set[j], "00");
    return text;
}

// The most-drawn list with the sets of the binary search.
inline std::vector<std::string> mostDrawn(const Counts& counts, int threshold, std::size_t capacity, int pool, int k) {
    return mostDrawn(counts, threshold, capacity, [&](std::int64_t r) { return setText(*unrank(r, pool, k)); });
}

}  // namespace kenosets::reference
