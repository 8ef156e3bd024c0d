#include "common/core/randomtest.h"

#include <algorithm>

#include "common/core/numtext.h"
#include "common/core/wheelfile.h"

namespace suite {

RandomTestResult runRandomTest(const std::vector<std::string>& rows, const RandomTestSetup& setup, UniformSource& rng,
                               const std::function<void()>& beforeTest) {
    // Each row is read once: its numbers 1..90 among its first rowSize
    // fields; other fields are passed over but still count as misses.
    std::vector<NumberSet> wheel;
    wheel.reserve(rows.size());
    for (const std::string& row : rows) {
        const std::vector<int> numbers = rowNumbers(row);
        const std::size_t fields = static_cast<std::size_t>(std::max(setup.rowSize, 0));
        NumberSet set;
        for (std::size_t j = 0; j < std::min(fields, numbers.size()); ++j)
            if (numbers[j] >= 1 && numbers[j] <= 90)
                set.set(numbers[j]);
        wheel.push_back(set);
    }

    RandomTestResult result;
    for (std::int64_t t = 1; t <= setup.tests; ++t) {
        if (beforeTest)
            beforeTest();
        NumberSet drawn;
        int count = 0;
        bool complete = false;
        for (int d = 1; d <= kRandomTestDrawLimit; ++d) {
            const int x = drawNumber(rng.next(), 90);
            if (!setup.marked.test(x) || drawn.test(x))
                continue;
            drawn.set(x);
            if (++count == setup.hits) {
                complete = true;
                break;
            }
        }
        if (!complete)
            continue;  // abandoned: no line, no tally

        std::array<std::int64_t, 4> misses{};
        for (const NumberSet& row : wheel) {
            const int m = setup.rowSize - shared(row, drawn);
            if (m >= 0 && m <= 3)
                ++misses[m];
        }
        if (result.lines.size() < setup.maxLines) {
            std::string line = format(static_cast<double>(t), "00") + "   ";
            for (const std::int64_t c : misses)
                line += plain(c) + "  ";
            result.lines.push_back(std::move(line));
        }
        for (int m = 0; m < 4; ++m) {
            if (misses[m] > 0) {
                ++result.tally[m];
                break;
            }
        }
    }
    return result;
}

std::vector<std::string> randomTestSummary(const std::array<std::int64_t, 4>& tally) {
    std::vector<std::string> lines;
    for (int m = 0; m < 4; ++m)
        lines.push_back(std::to_string(m) + " hiba : " + str(static_cast<long long>(tally[m])));
    return lines;
}

}  // namespace suite
