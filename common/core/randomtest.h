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

struct RandomTestResult {
    // One line per completed test, up to maxLines.
    std::vector<std::string> lines;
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
