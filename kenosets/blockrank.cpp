/*
 * Tallies the keno history once into block, decade and ending-pair totals. It then scores every id
 * combination of a run from that tally alone, writes each score as text and sorts the texts. Call
 * tallyHistory first; scoreRun reads only its HistoryTally. The ranking reads each total back out
 * of the item's text, so it depends on the formats scoreItem writes.
 */
#include "kenosets/blockrank.h"

#include <algorithm>

#include "common/core/drawline.h"
#include "common/core/listorder.h"
#include "common/core/numtext.h"

namespace kenosets {

// Example: 5 gives 4 / 5 + 1 = 1, 6 gives 2, 80 gives 16 and 81 gives 17.
int blockIndex(int n) { return n <= 0 ? 0 : (n - 1) / 5 + 1; }

int decadeOf(int n) {
    if (n < 11)
        return 0;
    if (n > 70)
        return 7;
    // Example: 11 through 20 give 1, 21 gives 2 and 70 gives 6. Everything up to 10 shares decade
    // 0 with the numbers at or below 0.
    return (n - 1) / 10;
}

int lastDigit(int n) { return n - 10 * (n / 10); }

HistoryTally tallyHistory(const std::vector<std::string>& lines) {
    HistoryTally t;
    static const std::vector<std::string> kOneEmptyLine{std::string()};
    const std::vector<std::string>& walked = lines.empty() ? kOneEmptyLine : lines;
    for (const std::string& line : walked) {
        std::array<int, 10> endings{};
        for (const int n : suite::drawLineNumbers(line, suite::kKenoCount)) {
            const int b = blockIndex(n);
            // Numbers above 80 fall outside the blocks but still count in decade 7 and in their
            // last digit.
            if (b <= 16)
                ++t.blocks[static_cast<std::size_t>(b)];
            ++t.decades[static_cast<std::size_t>(decadeOf(n))];
            ++endings[static_cast<std::size_t>(lastDigit(n))];
        }
        // Only pairs with a < b are filled; the other half of the table stays 0. Example: a line
        // with three numbers ending in 1 and two ending in 4 adds (3 + 2)^2 = 25 to pair (1, 4).
        for (int a = 0; a < 10; ++a)
            for (int b = a + 1; b < 10; ++b) {
                const std::int64_t s = endings[static_cast<std::size_t>(a)] + endings[static_cast<std::size_t>(b)];
                t.endingPairSquares[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] += s * s;
            }
        ++t.lines;
    }
    return t;
}

std::string scoreItem(std::int64_t total, bool zeroFilled, std::span<const int> ids) {
    std::string item =
        zeroFilled ? suite::format(static_cast<double>(total), "0000") : suite::str(static_cast<long long>(total));
    for (const int id : ids) {
        item += "  ";
        item += suite::str(id);
    }
    return item;
}

ScoreRunResult scoreRun(ScoringRun run, const HistoryTally& tally) {
    ScoreRunResult out;
    // add reads ids when it is called, so the loop counters themselves are the ids recorded in
    // each item.
    std::array<int, 4> ids{};
    const auto add = [&](std::int64_t total, bool zeroFilled, int count) {
        out.items.push_back(
            scoreItem(total, zeroFilled, std::span<const int>(ids.data(), static_cast<std::size_t>(count))));
        out.lastIds = ids;
        out.idCount = count;
    };
    // A block id is its highest number: 5 / 5 = 1 for 1-5, 80 / 5 = 16 for 76-80.
    const auto block = [&](int id) { return tally.blocks[static_cast<std::size_t>(id / 5)]; };
    switch (run) {
        case ScoringRun::BlockPairs:
            // The block runs give C(16,2) = 120 pairs, C(16,3) = 560 triples or C(16,4) = 1820
            // quadruples. The decade run gives 28 items and the ending run 45.
            for (ids[0] = 5; ids[0] <= 80; ids[0] += 5)
                for (ids[1] = ids[0] + 5; ids[1] <= 80; ids[1] += 5)
                    add(block(ids[0]) + block(ids[1]), true, 2);
            break;
        case ScoringRun::BlockTriples:
            for (ids[0] = 5; ids[0] <= 80; ids[0] += 5)
                for (ids[1] = ids[0] + 5; ids[1] <= 80; ids[1] += 5)
                    for (ids[2] = ids[1] + 5; ids[2] <= 80; ids[2] += 5)
                        add(block(ids[0]) + block(ids[1]) + block(ids[2]), true, 3);
            break;
        case ScoringRun::BlockQuads:
            for (ids[0] = 5; ids[0] <= 80; ids[0] += 5)
                for (ids[1] = ids[0] + 5; ids[1] <= 80; ids[1] += 5)
                    for (ids[2] = ids[1] + 5; ids[2] <= 80; ids[2] += 5)
                        for (ids[3] = ids[2] + 5; ids[3] <= 80; ids[3] += 5)
                            add(block(ids[0]) + block(ids[1]) + block(ids[2]) + block(ids[3]), true, 4);
            break;
        case ScoringRun::DecadePairs:
            for (ids[0] = 0; ids[0] <= 7; ++ids[0])
                for (ids[1] = ids[0] + 1; ids[1] <= 7; ++ids[1])
                    add(tally.decades[static_cast<std::size_t>(ids[0])] +
                            tally.decades[static_cast<std::size_t>(ids[1])],
                        false, 2);
            break;
        case ScoringRun::EndingPairs:
            for (ids[0] = 0; ids[0] <= 9; ++ids[0])
                for (ids[1] = ids[0] + 1; ids[1] <= 9; ++ids[1])
                    add(tally.endingPairSquares[static_cast<std::size_t>(ids[0])][static_cast<std::size_t>(ids[1])],
                        false, 2);
            break;
    }
    // The loops leave the ids one step past their ends: the last
    // combination was recorded by add().
    sortRanking(out.items);
    return out;
}

namespace {

// The total an item begins with: its leading digits after any blanks (the
// ids after it are not part of it); 0 when it begins with none.
std::int64_t leadingTotal(std::string_view item) {
    // Example: "  0037  5  10" skips two blanks and reads 37, stopping at the blank before the
    // ids.
    std::size_t i = 0;
    while (i < item.size() && item[i] == ' ')
        ++i;
    const bool negative = i < item.size() && item[i] == '-';
    if (negative)
        ++i;
    std::int64_t v = 0;
    for (; i < item.size() && item[i] >= '0' && item[i] <= '9'; ++i)
        v = std::min<std::int64_t>(v * 10 + (item[i] - '0'), std::int64_t{1} << 60);
    return negative ? -v : v;
}

}  // namespace

bool rankingLess(std::string_view a, std::string_view b) {
    const std::int64_t ta = leadingTotal(a);
    const std::int64_t tb = leadingTotal(b);
    if (ta != tb)
        return ta < tb;
    // Items with equal totals fall back to the list's text order, so the order does not depend on
    // how the items arrived.
    return suite::compareListText(a, b) < 0;
}

void sortRanking(std::vector<std::string>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const std::string& a, const std::string& b) { return rankingLess(a, b); });
}

}  // namespace kenosets
