#pragma once
// The guarantee check as the design words it: every set in lexicographic
// order, every row's flags rebuilt from its positions 1..row size, the hits
// counted one by one, the counts compared level by level from the row size
// down, and a set replacing the worst only when strictly worse. Slow and
// plain; the walk engine is held against it.
//
// The design starts the worst at 9999 for the levels 1..k; with at most
// 9999 rows every set compares at or below that start, so starting from the
// first set lists the same counts, and stays right past 9999 rows.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "common/core/games.h"
#include "wheelcheck/checkwheel.h"
#include "wheelcheck/guarantee.h"

namespace wheelcheck::test {

struct PlainResult {
    HitHistogram worst{};
    std::vector<int> worstSet;
    std::int64_t counter = 0;
};

inline PlainResult plainCheck(const CheckWheel& wheel, int k) {
    const int s = wheel.numberCount;
    const int positions = std::min(wheel.rowSize, kMaxPositions);
    const int levels = std::min(wheel.rowSize, kMaxHits);
    PlainResult result;
    if (k < 1 || s < k)
        return result;
    std::vector<int> a(static_cast<std::size_t>(k) + 1);
    for (int i = 1; i <= k; ++i)
        a[static_cast<std::size_t>(i)] = i;
    bool have = false;
    for (;;) {
        HitHistogram histogram{};
        for (const Row& row : wheel.rows) {
            std::array<bool, suite::kMaxNumber + 1> flags{};
            for (int j = 0; j < positions; ++j) {
                const int v = row[static_cast<std::size_t>(j)];
                if (v >= 0 && v <= suite::kMaxNumber)
                    flags[static_cast<std::size_t>(v)] = true;
            }
            int hits = 0;
            for (int i = 1; i <= k; ++i)
                hits += flags[static_cast<std::size_t>(a[static_cast<std::size_t>(i)])] ? 1 : 0;
            ++histogram[static_cast<std::size_t>(hits)];
        }
        bool worse = !have;
        for (int h = levels; have && h >= 1; --h) {
            const auto level = static_cast<std::size_t>(h);
            if (histogram[level] != result.worst[level]) {
                worse = histogram[level] < result.worst[level];
                break;
            }
        }
        if (worse) {
            result.worst = histogram;
            result.worstSet.assign(a.begin() + 1, a.end());
            have = true;
        }
        ++result.counter;
        int i = k;
        while (i >= 1 && a[static_cast<std::size_t>(i)] == s - k + i)
            --i;
        if (i < 1)
            break;
        ++a[static_cast<std::size_t>(i)];
        for (int j = i + 1; j <= k; ++j)
            a[static_cast<std::size_t>(j)] = a[static_cast<std::size_t>(j) - 1] + 1;
    }
    return result;
}

// A wheel from rows of numbers (at most kMaxPositions each), sized as the
// loader sizes it: the last row's length, the distinct numbers of 1..90.
inline CheckWheel makeWheel(const std::vector<std::vector<int>>& rows) {
    CheckWheel wheel;
    std::array<bool, suite::kMaxNumber + 1> flags{};
    for (const std::vector<int>& numbers : rows) {
        Row row{};
        for (std::size_t j = 0; j < numbers.size(); ++j) {
            row[j] = static_cast<std::int16_t>(numbers[j]);
            if (numbers[j] >= 0 && numbers[j] <= suite::kMaxNumber)
                flags[static_cast<std::size_t>(numbers[j])] = true;
        }
        wheel.rows.push_back(row);
        wheel.rowSize = static_cast<int>(numbers.size());
    }
    for (int v = 1; v <= suite::kMaxNumber; ++v)
        wheel.numberCount += flags[static_cast<std::size_t>(v)] ? 1 : 0;
    return wheel;
}

}  // namespace wheelcheck::test
