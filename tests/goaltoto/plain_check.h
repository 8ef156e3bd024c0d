#pragma once
// The checks as the design words them: every outcome in walk order, each
// scanned against the rows until one agrees in enough columns; the
// reduction tries each row by running the quick check on the rest. Slow
// and plain; the counting engine is held against it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "goaltoto/coverage.h"
#include "goaltoto/goalrow.h"

namespace goaltoto::test {

using Ranges = std::array<double, kColumns>;

struct PlainCoverage {
    std::vector<std::string> uncovered;
    std::uint64_t examined = 0;
    bool covered = true;  // the quick check's verdict
};

// stopAtFirst: the quick check, which stops at the first uncovered outcome
// without counting it.
inline PlainCoverage plainWalk(const std::vector<RowSigns>& rows, const Ranges& r, double allowedErrors,
                               bool stopAtFirst) {
    PlainCoverage out;
    const double threshold = 6 - allowedErrors;
    std::array<std::int64_t, kColumns> o{};
    for (o[0] = 1; o[0] <= r[0]; ++o[0])
        for (o[1] = 1; o[1] <= r[1]; ++o[1])
            for (o[2] = 1; o[2] <= r[2]; ++o[2])
                for (o[3] = 1; o[3] <= r[3]; ++o[3])
                    for (o[4] = 1; o[4] <= r[4]; ++o[4])
                        for (o[5] = 1; o[5] <= r[5]; ++o[5]) {
                            bool covered = false;
                            for (const RowSigns& row : rows) {
                                int agree = 0;
                                for (int c = 0; c < kColumns; ++c)
                                    if (row[c] == o[c])
                                        ++agree;
                                if (agree >= threshold) {
                                    covered = true;
                                    break;
                                }
                            }
                            if (!covered) {
                                out.covered = false;
                                if (stopAtFirst)
                                    return out;
                                out.uncovered.push_back(outcomeLine(o));
                            }
                            ++out.examined;
                        }
    return out;
}

// One trial of the reduction as the design words it: the row at position p
// of the wheel as it then stands, taken out and checked.
struct PlainTrial {
    std::size_t row;       // its position in the wheel at the start
    std::size_t position;  // p
    bool checked;          // rows remained, so the quick check ran
    bool leftOut;
};

// The positions of the rows the reduction keeps; `trials`, when given,
// receives every trial.
inline std::vector<std::size_t> plainReduce(const std::vector<RowSigns>& rows, const Ranges& r, double allowedErrors,
                                            std::vector<PlainTrial>* trials = nullptr) {
    std::vector<std::size_t> wheel(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        wheel[i] = i;
    std::size_t p = 0;
    while (p < wheel.size()) {
        const std::size_t taken = wheel[p];
        wheel.erase(wheel.begin() + static_cast<std::ptrdiff_t>(p));
        bool out = false;
        if (!wheel.empty()) {
            std::vector<RowSigns> rest;
            for (const std::size_t i : wheel)
                rest.push_back(rows[i]);
            out = plainWalk(rest, r, allowedErrors, true).covered;
        }
        if (trials)
            trials->push_back({taken, p, !wheel.empty(), out});
        if (!out) {
            wheel.insert(wheel.begin() + static_cast<std::ptrdiff_t>(p), taken);
            ++p;
        }
    }
    return wheel;
}

}  // namespace goaltoto::test
