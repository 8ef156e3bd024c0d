#pragma once
// Random numbers for the generators and the random draw tests.
#include <cstdint>

namespace suite {

// A source of uniform values in [0, 1). Tests script their own.
class UniformSource {
public:
    virtual ~UniformSource() = default;
    virtual double next() = 0;
};

// xoshiro256** with a reseed that mixes the clock into the running state:
// two reseeds within the same second (or nanosecond) still give different
// sequences.
class ClockRandom final : public UniformSource {
public:
    explicit ClockRandom(std::uint64_t seed = 0x9E3779B97F4A7C15ull);
    void reseedFromClock();
    double next() override;

private:
    std::uint64_t s_[4];
};

// A number 1..n from a uniform value: the whole part of n * r + 1, in double
// precision and kept within 1..n whatever r is.
inline int drawNumber(double r, int n) {
    const int x = static_cast<int>(r * n) + 1;
    return x < 1 ? 1 : (x > n ? n : x);
}

}  // namespace suite
