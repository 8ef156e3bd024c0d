/*
 * Builds the rolling top-ten lists from a history in one forward pass. Draws before the start only
 * feed the frequency table. Each analysed draw is first added to it, then checked against the top
 * ten marked in the step before, and then the top ten is chosen afresh and marked for the next
 * draw.
 */
#include "drawstats/topten.h"

#include <algorithm>

#include "common/core/numtext.h"

namespace drawstats {

// With 100 draws it proposes 75, and draws 75..100 are 26.
int proposedStart(int draws) { return draws - 25; }

// With start 10, 100 draws and room for 50 rows: max(10, 51) gives 51, whose rows 51..100 are
// exactly 50.
int fittingStart(int start, int draws, int capacity) { return std::max(start, draws - capacity + 1); }

std::array<int, 10> topTen(const std::vector<int>& frequency) {
    const int n = static_cast<int>(frequency.size()) - 1;
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i)
        order.push_back(i);
    // Lower frequency sorts first and, on equal frequency, the lower number, so the greatest end
    // holds the higher number of a tie.
    const auto before = [&](int a, int b) {
        const int fa = frequency[static_cast<std::size_t>(a)], fb = frequency[static_cast<std::size_t>(b)];
        return fa != fb ? fa < fb : a < b;
    };
    // With fewer than ten numbers only that many are kept, and the front slots of the result stay
    // 0.
    const auto keep = static_cast<std::ptrdiff_t>(std::min<std::size_t>(10, order.size()));
    // The ten greatest, then in ascending order.
    std::nth_element(order.begin(), order.end() - keep, order.end(), before);
    std::sort(order.end() - keep, order.end(), before);
    std::array<int, 10> top{};
    std::copy(order.end() - keep, order.end(), top.begin() + (10 - keep));
    return top;
}

ToptenResult rollingTopTen(const HistoryLines& lines, const ToptenMember& member, int start,
                           suite::WorkObserver& observer) {
    const int n = member.pool;
    const int draws = drawCount(lines);
    start = std::max(start, 1);
    std::vector<int> frequency(static_cast<std::size_t>(n + 1), 0);
    std::vector<char> marked(static_cast<std::size_t>(n + 1), 0);
    const auto count = [&](int line) {
        for (int v : lineNumbers(lines[static_cast<std::size_t>(line - 1)], member.numbers))
            if (v >= 1 && v <= n)
                ++frequency[static_cast<std::size_t>(v)];
    };
    // Draws before the start only prime the frequencies and make no rows.
    for (int c = 1; c < start && c <= draws; ++c)
        count(c);

    ToptenResult result;
    for (int c = start; c <= draws; ++c) {
        if (observer.stopRequested())
            break;
        count(c);
        // The row carries c - 1, the draw whose top ten it is tested against, so once the first
        // hits row is erased each one lines up with the top-ten row of the same number.
        std::string hitsRow = suite::format(c - 1, "0000") + "   ";
        int h = 0;
        for (int v : lineNumbers(lines[static_cast<std::size_t>(c - 1)], member.numbers))
            if (v >= 1 && v <= n && marked[static_cast<std::size_t>(v)]) {
                hitsRow += suite::format(v, "00") + " ";
                ++h;
            }
        // Ten numbers give at most ten hits: more come only from a line that
        // repeats a number, and such a draw has no row in the table.
        if (h <= 10)
            ++result.hitTable[static_cast<std::size_t>(h)];

        std::fill(marked.begin(), marked.end(), 0);
        std::string topRow = suite::format(c, "0000") + "  ";
        for (int v : topTen(frequency)) {
            topRow += suite::format(v, "00") + " ";
            marked[static_cast<std::size_t>(v)] = 1;
        }
        result.tops.push_back(std::move(topRow));
        result.hits.push_back(std::move(hitsRow));
        result.lastDraw = c;
    }
    for (int i = 1; i <= 10; ++i)
        result.table.push_back(" " + suite::str(i) + "  " +
                               suite::str(static_cast<long long>(result.hitTable[static_cast<std::size_t>(i)])));
    // The start draw's row was tested against no top ten.
    if (!result.hits.empty())
        result.hits.erase(result.hits.begin());
    // The last top-ten row has no following draw to test, so its place in List3 holds the draw
    // count alone.
    result.hits.push_back(suite::format(draws, "0000"));
    return result;
}

}  // namespace drawstats
