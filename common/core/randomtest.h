#pragma once
// The random draw test: simulated draws among the marked numbers, and how
// many rows of the wheel miss none, one, two or three of their numbers.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/core/numberset.h"
#include "common/core/random.h"

namespace suite {

inline constexpr int kRandomTestDrawLimit = 10000;

struct RandomTestSetup {
    int rowSize = 0;           // fields read from every row
    NumberSet marked;          // numbers 1..90 the draws come from
    double hits = 0;           // numbers per draw; never made whole
    std::int64_t tests = 0;    // already taken to a whole number
    std::size_t maxLines = 0;  // test lines kept (the list's capacity)
};

// The columns of the test lines: the test number ("00"), three blanks, then
// the rows missing 0, 1, 2 and 3 numbers, each followed by two blanks. A
// column is as wide as its longest figure and right-aligns its figures, so
// a longer count never pushes the columns after it; where every figure of
// a column has one length the lines are the plain "00   0  2  15  40  ".
struct RandomTestColumns {
    int test = 2;
    std::array<int, 4> misses{1, 1, 1, 1};
    // The character (from 0) that holds the last digit of misses column m.
    int missEnd(int m) const;
    // The characters of a line, its trailing blanks included.
    int lineLength() const;
};

struct RandomTestResult {
    // One line per completed test, up to maxLines.
    std::vector<std::string> lines;
    RandomTestColumns columns;
    // Tests whose best row missed 0, 1, 2 or 3 numbers; every completed
    // test counts, also those past maxLines.
    std::array<std::int64_t, 4> tally{};
};

// `beforeTest`, when given, runs before every test's first random number.
RandomTestResult runRandomTest(const std::vector<std::string>& rows, const RandomTestSetup& setup, UniformSource& rng,
                               const std::function<void()>& beforeTest = {});

// The four summary lines: "0 hiba : " and the tally with one leading blank.
std::vector<std::string> randomTestSummary(const std::array<std::int64_t, 4>& tally);

}  // namespace suite
