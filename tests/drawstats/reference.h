#pragma once
// Plain reference implementations of the statistics engines, for the
// random tests and the benchmarks: the sets, recounts and rereadings the
// fast engines replace.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/core/drawline.h"
#include "common/core/listorder.h"
#include "common/core/numtext.h"
#include "drawstats/cycles.h"
#include "drawstats/spanfreq.h"
#include "drawstats/topten.h"

namespace drawstats::test {

using Lines = std::vector<std::string>;

// Sets of combinations, cleared at each close.
inline CycleResult referenceCycles(const Lines& lines, const RerunMember& m, int k) {
    // total is the number of k-combinations of the pool: for pool 35 and k 2 it is 35·34/2 = 595.
    const long long total = k == 1   ? m.pool
                            : k == 2 ? m.pool * (m.pool - 1) / 2
                                     : m.pool * (m.pool - 1) * (m.pool - 2) / 6;
    // covered holds the sorted combinations seen since the last close; lengths maps each closed
    // cycle length to how many cycles had it.
    std::set<std::vector<int>> covered;
    std::map<int, long long> lengths;
    CycleResult r;
    int length = 0;
    std::string serial;
    for (const std::string& line : lines) {
        ++length;
        serial = line.substr(0, 4);
        // A member whose numbers is 0 takes each line's count from the line's length.
        const int count = m.numbers > 0 ? m.numbers : luxorLineCount(line);
        std::vector<int> nums;
        // A line that claims more numbers than the pool adds no combinations, yet it still
        // lengthens the open cycle.
        for (int i = 1; i <= count && count <= m.pool; ++i)
            nums.push_back(suite::drawLineNumber(line, i));
        // ok admits a key only if every value lies in 1..pool and the values strictly ascend, so a
        // zero field, an out-of-range value or a repeat such as {5,5} is dropped.
        const auto ok = [&](std::vector<int> key) {
            for (std::size_t i = 0; i < key.size(); ++i) {
                if (key[i] < 1 || key[i] > m.pool)
                    return;
                if (i > 0 && key[i - 1] >= key[i])
                    return;
            }
            covered.insert(key);
        };
        const auto sz = nums.size();
        // Indices a < b < c give each combination once; the k tests choose the depth that inserts.
        for (std::size_t a = 0; a < sz; ++a) {
            if (k == 1)
                ok({nums[a]});
            for (std::size_t b = a + 1; b < sz && k > 1; ++b) {
                if (k == 2)
                    ok({nums[a], nums[b]});
                for (std::size_t c = b + 1; c < sz && k == 3; ++c)
                    ok({nums[a], nums[b], nums[c]});
            }
        }
        // Once every combination has appeared, the cycle gets a row of serial and length, and both
        // covered and length restart.
        if (static_cast<long long>(covered.size()) >= total) {
            r.cycles.push_back("  " + serial + "  " + suite::format(length, "00"));
            ++lengths[length];
            covered.clear();
            length = 0;
        }
    }
    // An unfinished cycle gets a row with its length so far, but it is not entered in lengths.
    if (!covered.empty())
        r.cycles.push_back("  " + serial + "  " + suite::format(length, "00"));
    r.cycles.insert(r.cycles.end(), {"", "", cycleTableHeader(k), ""});
    // Lengths above range get no table row: singles use the member's range, pairs 999 and triples
    // 9999.
    const int range = k == 1 ? m.singlesRange : k == 2 ? 999 : 9999;
    if (!lengths.empty() && lengths.begin()->first <= range) {
        int last = 0;
        for (const auto& [l, c] : lengths)
            if (l <= range)
                last = l;
        // Rows run from the shortest length to the longest one within range. A zero count gets a
        // row only for singles, and that row shows its 0 only if singlesZeroCount is set.
        for (int l = lengths.begin()->first; l <= last; ++l) {
            const long long c = lengths.count(l) ? lengths[l] : 0;
            if (k == 3 && c != 0) {
                r.cycles.push_back("  " + suite::format(l, "0000") + "   " +
                                   suite::format(static_cast<double>(c), "@@@@"));
            } else if (c != 0 || k == 1) {
                std::string row = "  " + suite::format(l, "00");
                if (c != 0 || m.singlesZeroCount)
                    row += "   " + suite::format(static_cast<double>(c), "@@@");
                r.cycles.push_back(row);
            }
        }
    }
    // Each combination left in covered after the last close is coded in base pool+1: for pool 35
    // the pair (3,7) becomes 3·36+7 = 115.
    std::vector<std::uint32_t> undrawn;
    const auto base = static_cast<std::uint32_t>(m.pool + 1);
    for (int a = 1; a <= m.pool; ++a) {
        if (k == 1 && !covered.count({a}))
            undrawn.push_back(static_cast<std::uint32_t>(a));
        for (int b = a + 1; b <= m.pool && k > 1; ++b) {
            if (k == 2 && !covered.count({a, b}))
                undrawn.push_back(static_cast<std::uint32_t>(a) * base + static_cast<std::uint32_t>(b));
            for (int c = b + 1; c <= m.pool && k == 3; ++c)
                if (!covered.count({a, b, c}))
                    undrawn.push_back((static_cast<std::uint32_t>(a) * base + static_cast<std::uint32_t>(b)) * base +
                                      static_cast<std::uint32_t>(c));
        }
    }
    r.undrawn = UndrawnList(k, m.pool, std::move(undrawn));
    return r;
}

// The analysis as the window once ran it: for each draw recount the
// frequencies from the first line, sort the frequency rows as a sorted
// list does, take its last ten rows.
inline ToptenResult referenceTopTen(const Lines& lines, const ToptenMember& m, int start) {
    ToptenResult r;
    const int draws = drawCount(lines);
    // marked flags the previous draw's top ten; it starts all zero, so the first draw scores no
    // hits.
    std::vector<char> marked(static_cast<std::size_t>(m.pool + 1), 0);
    for (int c = std::max(start, 1); c <= draws; ++c) {
        std::vector<int> freq(static_cast<std::size_t>(m.pool + 1), 0);
        for (int l = 1; l <= c; ++l)
            for (int v : lineNumbers(lines[static_cast<std::size_t>(l - 1)], m.numbers))
                if (v >= 1 && v <= m.pool)
                    ++freq[static_cast<std::size_t>(v)];
        // A hit row is labelled c−1 and lists this draw's numbers that were in the previous top
        // ten.
        std::string hits = suite::format(c - 1, "0000") + "   ";
        int h = 0;
        for (int v : lineNumbers(lines[static_cast<std::size_t>(c - 1)], m.numbers))
            if (v >= 1 && v <= m.pool && marked[static_cast<std::size_t>(v)]) {
                hits += suite::format(v, "00") + " ";
                ++h;
            }
        // hitTable counts draws by how many hits they had, from 0 to 10.
        if (h <= 10)
            ++r.hitTable[static_cast<std::size_t>(h)];
        // Rows read "ffff   nn". After the stable sort with listTextLess, the last ten rows are
        // the top ten, and characters 7–8 hold the number: "0012   07" gives "07".
        std::vector<std::string> rows;
        for (int n = 1; n <= m.pool; ++n)
            rows.push_back(suite::format(freq[static_cast<std::size_t>(n)], "0000") + "   " + suite::format(n, "00"));
        std::stable_sort(rows.begin(), rows.end(), suite::listTextLess);
        std::fill(marked.begin(), marked.end(), 0);
        std::string top = suite::format(c, "0000") + "  ";
        // The loop reads rows pool−10 to pool−1, so the pool must hold at least ten numbers.
        for (int i = m.pool - 10; i < m.pool; ++i) {
            const std::string num = rows[static_cast<std::size_t>(i)].substr(7, 2);
            top += num + " ";
            marked[static_cast<std::size_t>(std::stoi(num))] = 1;
        }
        r.tops.push_back(top);
        r.hits.push_back(hits);
    }
    // The table shows 1 to 10 hits; draws with no hit are counted but get no row.
    for (int i = 1; i <= 10; ++i)
        r.table.push_back(" " + suite::str(i) + "  " +
                          suite::str(static_cast<long long>(r.hitTable[static_cast<std::size_t>(i)])));
    // Dropping the first hit row and appending the draw count shifts the hits one place against
    // the tops.
    if (!r.hits.empty())
        r.hits.erase(r.hits.begin());
    r.hits.push_back(suite::format(draws, "0000"));
    return r;
}

// Reads the history from the top once per window, as the window once did.
inline std::vector<std::vector<std::string>> referenceSpanTable(const Lines& lines, int d, const SpanParameters& p) {
    const int c = static_cast<int>(p.current), l = static_cast<int>(p.length), w = static_cast<int>(p.back);
    // base is the draw just before w back-to-back windows of l draws that end where the current
    // window of c draws begins. For d 1000, c 10, l 10, w 99: base 0, windows 1–10 to 981–990,
    // current 991–1000.
    const int base = d - c - l * w;
    std::vector<long long> hist(kSpanRows, 0);
    // windowCounts counts the values 0..45 over lines first..last, numbered from 1 and read as six
    // fields each.
    const auto windowCounts = [&](int first, int last) {
        std::vector<int> counts(46, 0);
        int number = 0;
        for (const std::string& line : lines) {
            ++number;
            if (number > last)
                break;
            if (number < first)
                continue;
            for (int v : lineNumbers(line, 6))
                if (v >= 0 && v <= 45)
                    ++counts[static_cast<std::size_t>(v)];
        }
        return counts;
    };
    // hist[n] counts the (window, number) pairs in which the number appeared n times; counts above
    // kMaxWindowCount are dropped.
    for (int i = 1; i <= w; ++i) {
        const auto counts = windowCounts(base + l * (i - 1) + 1, base + l * i);
        for (int v = 1; v <= 45; ++v)
            if (counts[static_cast<std::size_t>(v)] <= kMaxWindowCount)
                ++hist[static_cast<std::size_t>(counts[static_cast<std::size_t>(v)])];
    }
    std::vector<std::vector<std::string>> rows(kSpanRows);
    for (int k = 0; k < kSpanRows; ++k) {
        const long long h = hist[static_cast<std::size_t>(k)];
        // Each row holds its count, the total and the total divided by w with the remainder
        // dropped, and each zero is shown blank.
        rows[static_cast<std::size_t>(k)] = {std::to_string(k), h ? std::to_string(h) : "",
                                             h / w ? std::to_string(h / w) : ""};
    }
    // Each number goes into the row of its count in the current window.
    const auto current = windowCounts(d - c + 1, d);
    for (int v = 1; v <= 45; ++v)
        if (current[static_cast<std::size_t>(v)] <= kMaxWindowCount)
            rows[static_cast<std::size_t>(current[static_cast<std::size_t>(v)])].push_back(std::to_string(v));
    return rows;
}

}  // namespace drawstats::test
