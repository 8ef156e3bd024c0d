#pragma once
// The generation as the design words it: every candidate in decreasing
// lexicographic order, counted against every stored row position by
// position. Slow and plain; the indexed engine is held against it.
#include <cstdint>

#include "common/core/numberset.h"
#include "errorwheel/generator.h"

namespace errorwheel::test {

struct PlainEnd {
    GenerationEnd end = GenerationEnd::Finished;
    std::int64_t counter = 0;
    int pass = 0;
};

// Something the window does between two candidates: once `at` candidates
// of pass `pass` (0: never) are walked, stop or clear the store.
struct Interruption {
    int pass = 0;
    std::int64_t at = 0;
    bool clear = false;  // else stop
};

inline PlainEnd plainWalk(WheelStore& store, const GenerationSettings& s, Interruption interruption = {}) {
    const int n = s.n, k = s.k;
    PlainEnd result;
    for (int pass = 1; pass <= s.passes; ++pass) {
        result.pass = pass;
        const int t = passThreshold(k, s.errors, s.passes, pass);
        std::int64_t counter = 0;
        bool interrupted = false;
        // True when the walk stops here.
        auto interrupt = [&] {
            if (interrupted || pass != interruption.pass || counter != interruption.at)
                return false;
            interrupted = true;
            if (!interruption.clear)
                return true;
            store.clear();
            return false;
        };
        auto stopped = [&] {
            result.end = GenerationEnd::Stopped;
            result.counter = counter;
            return result;
        };
        int p[kMaxRowSize + 1] = {};
        for (int i = 1; i <= k; ++i)
            p[i] = n - k + i;
        for (;;) {
            if (interrupt())
                return stopped();
            suite::NumberSet candidate;
            for (int i = 1; i <= k; ++i)
                candidate.set(p[i]);
            bool covered = t <= 0;
            for (int r = 0; r < store.size() && !covered; ++r) {
                int count = 0;
                for (int j = 0; j < k; ++j) {
                    const int v = store[r][static_cast<std::size_t>(j)];
                    if (v >= 1 && v <= n && candidate.test(v))
                        ++count;
                }
                covered = count >= t;
            }
            if (!covered) {
                Row row{};
                for (int i = 1; i <= k; ++i)
                    row[static_cast<std::size_t>(i - 1)] = static_cast<std::int16_t>(p[i]);
                if (!store.add(row)) {
                    result.end = GenerationEnd::StoreFull;
                    result.counter = counter;
                    return result;
                }
            }
            ++counter;
            // Next candidate: the last position that can still go down does,
            // the positions after it start again from their top.
            int i = k;
            while (i >= 1 && p[i] == p[i - 1] + 1)
                --i;
            if (i < 1)
                break;
            --p[i];
            for (int j = i + 1; j <= k; ++j)
                p[j] = n - k + j;
        }
        if (interrupt())
            return stopped();
        result.counter = counter;
    }
    result.end = GenerationEnd::Finished;
    return result;
}

}  // namespace errorwheel::test
