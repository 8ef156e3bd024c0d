/*
 * Splits the history into coverage cycles for single numbers (k = 1), pairs (k = 2) or otherwise
 * triples. Lines are read in order, and a cycle closes at the line where the count of distinct
 * combinations seen since the last close reaches C(N, k). Each ascending combination is packed as
 * base-(N+1) digits into one index of a flag array. The result lists one row per cycle, a table of
 * how many cycles had each length, and the combinations not seen since the last close. fitCycles
 * can then trim the oldest cycle rows to fit a list.
 */
#include "drawstats/cycles.h"

#include <algorithm>
#include <array>

#include "common/core/numtext.h"

namespace drawstats {

namespace {

std::string lengthRow(int k, int length, long long count, const RerunMember& m) {
    if (k == 3)
        return "  " + suite::format(length, "0000") + "   " + suite::format(static_cast<double>(count), "@@@@");
    std::string row = "  " + suite::format(length, "00");
    // For singles, a zero count is shown only if the member asks for it; otherwise the row carries
    // just the length.
    if (k == 1 && count == 0 && !m.singlesZeroCount)
        return row;
    return row + "   " + suite::format(static_cast<double>(count), "@@@");
}

int lengthRange(int k, const RerunMember& m) { return k == 1 ? m.singlesRange : k == 2 ? 999 : kMaxCycleLength; }

// Each step stays whole because it equals C(n-k+i, i): for C(5,2), 1·4/1 = 4, then 4·5/2 = 10.
// When n < k the result is 0.
long long combinations(int n, int k) {
    long long c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return n >= k ? c : 0;
}

}  // namespace

std::string cycleTableHeader(int k) {
    if (k == 1)
        return "  Cikl. db.";
    if (k == 2)
        return "   Cikl.  db.";
    return "    Cikl.   db.";
}

std::string UndrawnList::row(std::size_t index) const {
    if (index == 0)
        return " Húzatlanok";
    if (index == 1)
        return "";
    // Digits are peeled from the lowest up. With N = 90, the pair (3,17) is 3·91+17 = 290; 290 %
    // 91 = 17 and 290 / 91 = 3.
    std::uint32_t key = keys_[index - 2];
    const auto base = static_cast<std::uint32_t>(pool_ + 1);
    std::array<int, 3> n{};
    for (int i = k_ - 1; i >= 0; --i) {
        n[static_cast<std::size_t>(i)] = static_cast<int>(key % base);
        key /= base;
    }
    if (k_ == 1)
        return "  " + suite::str(n[0]);
    std::string out;
    for (int i = 0; i < k_; ++i)
        out += "  " + suite::format(n[static_cast<std::size_t>(i)], "00");
    return out;
}

CycleResult coverageCycles(const HistoryLines& lines, const RerunMember& member, int k, suite::WorkObserver& observer) {
    const int n = member.pool;
    const auto base = static_cast<std::size_t>(n + 1);
    std::size_t size = 1;
    // (N+1)^k flags, for example 91³ = 753571 triples for N = 90; digit 0 is never used by a
    // number.
    for (int i = 0; i < k; ++i)
        size *= base;
    // Flag of a combination: the cycle number that last saw it. Closing a
    // cycle is then one increment instead of clearing every flag.
    std::vector<std::uint32_t> seen(size, 0);
    // Starting at 1 makes the zero-filled flags count as unseen.
    std::uint32_t cycle = 1;
    const long long threshold = combinations(n, k);

    CycleResult result;
    std::vector<long long> histogram(kMaxCycleLength + 1, 0);
    long long covered = 0;
    int length = 0;
    std::string serial;
    std::vector<int> nums;
    const auto mark = [&](std::size_t key) {
        if (seen[key] != cycle) {
            seen[key] = cycle;
            ++covered;
        }
    };
    for (const std::string& line : lines) {
        if (observer.stopRequested())
            break;
        ++length;
        serial = std::string(lineSerial(line));
        // A Luxor line of more numbers than the game has is no draw of it:
        // it counts as a line read but sets no flag.
        const int read = member.numbers > 0 ? member.numbers : luxorLineCount(line);
        if (read <= n)
            nums = lineNumbers(line, read);
        else
            nums.clear();
        // Numbers outside 1..N take part in no combination.
        std::erase_if(nums, [n](int v) { return v < 1 || v > n; });
        const std::size_t count = nums.size();
        if (k == 1) {
            for (int a : nums)
                mark(static_cast<std::size_t>(a));
        } else if (k == 2) {
            for (std::size_t i = 0; i < count; ++i)
                for (std::size_t j = i + 1; j < count; ++j)
                    if (nums[i] < nums[j])
                        mark(static_cast<std::size_t>(nums[i]) * base + static_cast<std::size_t>(nums[j]));
        } else {
            for (std::size_t i = 0; i < count; ++i)
                for (std::size_t j = i + 1; j < count; ++j) {
                    if (nums[i] >= nums[j])
                        continue;
                    const std::size_t ab =
                        (static_cast<std::size_t>(nums[i]) * base + static_cast<std::size_t>(nums[j])) * base;
                    for (std::size_t l = j + 1; l < count; ++l)
                        if (nums[j] < nums[l])
                            mark(ab + static_cast<std::size_t>(nums[l]));
                }
        }
        // A closing line adds its serial and the cycle length. Only lengths up to kMaxCycleLength
        // reach the histogram.
        if (covered >= threshold) {
            result.cycles.push_back("  " + serial + "  " + suite::format(length, "00"));
            ++cycle;
            covered = 0;
            if (length <= kMaxCycleLength)
                ++histogram[static_cast<std::size_t>(length)];
            length = 0;
        }
    }
    // The unfinished last cycle is listed but never counted in the histogram.
    if (covered != 0)
        result.cycles.push_back("  " + serial + "  " + suite::format(length, "00"));
    result.cycleRows = result.cycles.size();
    // cycleRows counts only the cycle rows, not the blank and header rows added after them.
    result.cycles.insert(result.cycles.end(), {"", "", cycleTableHeader(k), ""});

    const int range = lengthRange(k, member);
    int first = 0, last = 0;
    // The table spans from the shortest to the longest length found within the member's range.
    // Gaps inside it are printed as zero rows for singles and skipped otherwise.
    for (int l = 1; l <= range; ++l)
        if (histogram[static_cast<std::size_t>(l)] != 0) {
            if (first == 0)
                first = l;
            last = l;
        }
    if (first != 0)
        for (int l = first; l <= last; ++l) {
            const long long c = histogram[static_cast<std::size_t>(l)];
            if (k == 1 || c != 0)
                result.cycles.push_back(lengthRow(k, l, c, member));
        }

    std::vector<std::uint32_t> undrawn;
    // If the last line closed a cycle, cycle was just incremented, so every combination reads as
    // unseen.
    const auto isClear = [&](std::size_t key) { return seen[key] != cycle; };
    if (k == 1) {
        for (int a = 1; a <= n; ++a)
            if (isClear(static_cast<std::size_t>(a)))
                undrawn.push_back(static_cast<std::uint32_t>(a));
    } else if (k == 2) {
        for (int a = 1; a < n; ++a)
            for (int b = a + 1; b <= n; ++b) {
                const std::size_t key = static_cast<std::size_t>(a) * base + static_cast<std::size_t>(b);
                if (isClear(key))
                    undrawn.push_back(static_cast<std::uint32_t>(key));
            }
    } else {
        for (int a = 1; a + 1 < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c <= n; ++c) {
                    const std::size_t key = (static_cast<std::size_t>(a) * base + static_cast<std::size_t>(b)) * base +
                                            static_cast<std::size_t>(c);
                    if (isClear(key))
                        undrawn.push_back(static_cast<std::uint32_t>(key));
                }
    }
    result.undrawn = UndrawnList(k, n, std::move(undrawn));
    return result;
}

std::size_t fitCycles(CycleResult& result, std::size_t capacity) {
    const std::size_t size = result.cycles.size();
    if (size <= capacity)
        return 0;
    // The table (at most 4 + kMaxCycleLength rows) always fits a list.
    const std::size_t dropped = std::min(size - capacity, result.cycleRows);
    result.cycles.erase(result.cycles.begin(), result.cycles.begin() + static_cast<std::ptrdiff_t>(dropped));
    result.cycleRows -= dropped;
    return dropped;
}

}  // namespace drawstats
