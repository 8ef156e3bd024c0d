/*
 * Runs the random draw test. Each row is turned into a NumberSet once; each test then draws
 * distinct marked numbers until it has setup.hits of them. It counts, for each row, how many of
 * its rowSize numbers the draw missed, and tallies the test under the lowest miss count. The
 * listed lines are laid out afterwards, so each column is as wide as its widest value.
 */
#include "common/core/randomtest.h"

#include <algorithm>

#include "common/core/numtext.h"
#include "common/core/wheelfile.h"

namespace suite {

namespace {

int digits(std::int64_t v) { return static_cast<int>(plain(v).size()); }

std::string inColumn(std::string_view text, int width) { return rightAligned(text, static_cast<std::size_t>(width)); }

constexpr int kAfterTest = 3;  // blanks after the test number
constexpr int kAfterMiss = 2;  // blanks after each count

}  // namespace

int RandomTestColumns::missEnd(int m) const {
    // The result is the 0-based position of the last character of count column m: with a test
    // width of 2 and count widths of 1, column 0 ends at 5, after the test digits and three
    // blanks; each later column adds its two leading blanks and its width.
    int end = test + kAfterTest - 1;
    for (int i = 0; i <= m; ++i)
        end += misses[static_cast<std::size_t>(i)] + (i > 0 ? kAfterMiss : 0);
    return end;
}

int RandomTestColumns::lineLength() const { return missEnd(3) + 1 + kAfterMiss; }

RandomTestResult runRandomTest(const std::vector<std::string>& rows, const RandomTestSetup& setup, UniformSource& rng,
                               const std::function<void()>& beforeTest) {
    // Each row is read once: its numbers 1..90 among its first rowSize
    // fields; other fields are passed over but still count as misses.
    std::vector<NumberSet> wheel;
    wheel.reserve(rows.size());
    for (const std::string& row : rows) {
        const std::vector<int> numbers = rowNumbers(row);
        // A negative rowSize is treated as 0 fields, so the row's set stays empty.
        const std::size_t fields = static_cast<std::size_t>(std::max(setup.rowSize, 0));
        NumberSet set;
        for (std::size_t j = 0; j < std::min(fields, numbers.size()); ++j)
            if (numbers[j] >= 1 && numbers[j] <= 90)
                set.set(numbers[j]);
        wheel.push_back(set);
    }

    RandomTestResult result;
    // The listed tests, laid out once every column's width is known.
    struct Listed {
        std::int64_t test;
        std::array<std::int64_t, 4> misses;
    };
    std::vector<Listed> listed;
    for (std::int64_t t = 1; t <= setup.tests; ++t) {
        if (beforeTest)
            beforeTest();
        NumberSet drawn;
        int count = 0;
        bool complete = false;
        for (int d = 1; d <= kRandomTestDrawLimit; ++d) {
            // Draws outside the marked set, and repeats, use up one of kRandomTestDrawLimit tries
            // without counting.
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
            // Rows missing more than 3 numbers are not counted.
            if (m >= 0 && m <= 3)
                ++misses[m];
        }
        // maxLines limits only the listed lines; every completed test still reaches the tally
        // below.
        if (listed.size() < setup.maxLines)
            listed.push_back({t, misses});
        // Only the lowest miss count any row reached is tallied: if one row misses 1 and another
        // misses 0, only tally[0] grows; a test with no row within 3 misses adds nothing.
        for (int m = 0; m < 4; ++m) {
            if (misses[m] > 0) {
                ++result.tally[m];
                break;
            }
        }
    }

    RandomTestColumns& columns = result.columns;
    for (const Listed& l : listed) {
        // Column widths come only from the listed tests, not from the ones left out by maxLines.
        columns.test = std::max(columns.test, digits(l.test));
        for (std::size_t m = 0; m < 4; ++m)
            columns.misses[m] = std::max(columns.misses[m], digits(l.misses[m]));
    }
    result.lines.reserve(listed.size());
    for (const Listed& l : listed) {
        // The "00" pattern pads the test number to at least two digits (7 gives "07") before it is
        // right-aligned in the column.
        std::string line = inColumn(format(static_cast<double>(l.test), "00"), columns.test);
        line.append(kAfterTest, ' ');
        for (std::size_t m = 0; m < 4; ++m) {
            line += inColumn(plain(l.misses[m]), columns.misses[m]);
            line.append(kAfterMiss, ' ');
        }
        result.lines.push_back(std::move(line));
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
