/*
 * Counts how often each number came out in equal windows of draws and turns the counts into a
 * histogram table. spanWindows checks the parameters and lays the windows end to end so the last
 * ends just before the final `current` draws. spanTable builds per-line prefix counts once, so
 * each window's count of a number is one subtraction, tallies the (window, number) pairs per
 * count, and appends to each count's row the numbers with that count in the final `current` draws.
 */
#include "drawstats/spanfreq.h"

#include <algorithm>
#include <cmath>

#include "common/core/numtext.h"

namespace drawstats {

namespace {

// "###": the digits, nothing at all for 0.
std::string hashes(long long v) { return v == 0 ? std::string() : suite::plain(v); }

// Only finite whole values of at most 1e9 in size pass, so the casts to long long below cannot
// overflow.
bool whole(double v) { return std::isfinite(v) && std::floor(v) == v && std::fabs(v) <= 1e9; }

}  // namespace

std::vector<std::string> spanHeader(int pool) {
    std::vector<std::string> row{"Hány.", "Darab", "Átlag"};
    for (int n = 1; n <= pool; ++n)
        row.push_back(suite::plain(n));
    return row;
}

std::optional<std::vector<SpanWindow>> spanWindows(int drawCount, const SpanParameters& p) {
    if (!whole(p.current) || !whole(p.length) || !whole(p.back))
        return std::nullopt;
    const auto c = static_cast<long long>(p.current);
    const auto l = static_cast<long long>(p.length);
    const auto w = static_cast<long long>(p.back);
    // Example: 100 draws, current 10, length 5 and back 4 give base 70 and windows 71-75, 76-80,
    // 81-85 and 86-90.
    const long long base = drawCount - c - l * w;
    // A negative base means the windows would start before the first draw.
    if (base < 0 || l < 1 || w < 1 || c < 0)
        return std::nullopt;
    std::vector<SpanWindow> windows;
    for (long long i = 1; i <= w; ++i)
        windows.push_back({static_cast<int>(base + l * (i - 1) + 1), static_cast<int>(base + l * i)});
    return windows;
}

std::optional<std::vector<std::vector<std::string>>> spanTable(const HistoryLines& lines, int drawCount,
                                                               const SpanfreqMember& member, const SpanParameters& p) {
    const auto windows = spanWindows(drawCount, p);
    if (!windows)
        return std::nullopt;
    const int n = member.pool;
    const auto stride = static_cast<std::size_t>(n + 1);
    const int m = static_cast<int>(lines.size());
    // prefix[line * (N + 1) + v]: draws of v in lines 1..line.
    std::vector<int> prefix((static_cast<std::size_t>(m) + 1) * stride, 0);
    for (int i = 1; i <= m; ++i) {
        int* row = &prefix[static_cast<std::size_t>(i) * stride];
        std::copy_n(row - stride, stride, row);
        // A field reading 0 is counted at index 0, which no output reads; values above N are
        // skipped.
        for (int v : lineNumbers(lines[static_cast<std::size_t>(i - 1)], member.numbers))
            if (v >= 0 && v <= n)
                ++row[v];
    }
    const auto counts = [&](int first, int last, int v) {
        // Bounds are clamped to the lines held, so a window past the last line counts only its
        // overlap and an empty overlap counts 0.
        first = std::clamp(first, 1, m + 1);
        last = std::clamp(last, 0, m);
        if (last < first)
            return 0;
        return prefix[static_cast<std::size_t>(last) * stride + static_cast<std::size_t>(v)] -
               prefix[static_cast<std::size_t>(first - 1) * stride + static_cast<std::size_t>(v)];
    };

    std::vector<long long> histogram(kSpanRows, 0);
    for (const SpanWindow& w : *windows)
        for (int v = 1; v <= n; ++v) {
            const int k = counts(w.first, w.last, v);
            // Counts above kMaxWindowCount have no row and are left out.
            if (k <= kMaxWindowCount)
                ++histogram[static_cast<std::size_t>(k)];
        }

    // Átlag is the tally divided by the window count, truncated: 7 over 4 windows reads 1, and
    // fewer than 4 read blank.
    const auto back = static_cast<long long>(windows->size());
    std::vector<std::vector<std::string>> rows(kSpanRows);
    for (int k = 0; k < kSpanRows; ++k) {
        const long long h = histogram[static_cast<std::size_t>(k)];
        rows[static_cast<std::size_t>(k)] = {suite::plain(k), hashes(h), hashes(h / back)};
    }
    const int current = static_cast<int>(p.current);
    for (int v = 1; v <= n; ++v) {
        // The span is draws drawCount - current + 1 to drawCount; with current 0 it is empty, so
        // every number lands in row 0.
        const int k = counts(drawCount - current + 1, drawCount, v);
        if (k <= kMaxWindowCount)
            rows[static_cast<std::size_t>(k)].push_back(suite::plain(v));
    }
    return rows;
}

}  // namespace drawstats
