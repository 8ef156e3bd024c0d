#pragma once
// Small made-up draw histories for the statistics tests.
#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "common/core/numtext.h"

namespace drawstats::test {

// A draw line: the serial as four digits, then " nn" per number.
inline std::string drawLine(int serial, const std::vector<int>& numbers) {
    std::string line = suite::format(serial, "0000");
    for (int n : numbers)
        line += " " + suite::format(n, "00");
    return line;
}

// Lines numbered from 1, one per draw.
inline std::vector<std::string> history(std::initializer_list<std::vector<int>> draws) {
    std::vector<std::string> lines;
    int serial = 0;
    for (const auto& d : draws)
        lines.push_back(drawLine(++serial, d));
    return lines;
}

// `count` random draws of k distinct numbers out of 1..pool, ascending.
inline std::vector<std::string> randomHistory(std::mt19937& rng, int count, int pool, int k) {
    std::vector<std::string> lines;
    std::vector<int> all(static_cast<std::size_t>(pool));
    for (int d = 0; d < count; ++d) {
        for (int i = 0; i < pool; ++i)
            all[static_cast<std::size_t>(i)] = i + 1;
        std::shuffle(all.begin(), all.end(), rng);
        std::vector<int> draw(all.begin(), all.begin() + k);
        std::sort(draw.begin(), draw.end());
        lines.push_back(drawLine(d % 9999 + 1, draw));
    }
    return lines;
}

}  // namespace drawstats::test
