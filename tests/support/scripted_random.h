#pragma once
// A random source that plays back scripted values, then repeats the last
// one (or a filler), so tests reach exact draws, refusals and limits.
#include <cstddef>
#include <vector>

#include "common/core/random.h"

namespace testing_support {

class ScriptedRandom final : public suite::UniformSource {
public:
    ScriptedRandom() = default;
    // Values that draw exactly these numbers out of 90.
    static ScriptedRandom numbers(const std::vector<int>& ns, int filler = 0) {
        ScriptedRandom r;
        for (int n : ns)
            r.values_.push_back(valueFor(n));
        r.filler_ = filler ? valueFor(filler) : (r.values_.empty() ? 0.0 : r.values_.back());
        return r;
    }
    static double valueFor(int n) { return (n - 0.5) / 90.0; }
    void append(const std::vector<int>& ns) {
        for (int n : ns)
            values_.push_back(valueFor(n));
    }
    double next() override { return at_ < values_.size() ? values_[at_++] : (++at_, filler_); }
    std::size_t used() const { return at_; }

private:
    std::vector<double> values_;
    double filler_ = 0.0;
    std::size_t at_ = 0;
};

}  // namespace testing_support
