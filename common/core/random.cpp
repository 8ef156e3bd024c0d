/*
 * Implements the clock-seeded generator. The constructor expands one seed into four state words
 * with splitmix, and reseedFromClock mixes clock readings into that state. next advances the state
 * and returns its top 53 bits scaled into [0, 1).
 */
#include "common/core/random.h"

#include <chrono>

namespace suite {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

ClockRandom::ClockRandom(std::uint64_t seed) {
    for (auto& w : s_)
        w = splitmix(seed);
}

void ClockRandom::reseedFromClock() {
    std::uint64_t x = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) * 31;
    // Combined with, not replacing, the state: the same clock reading never
    // restarts an earlier sequence.
    for (auto& w : s_)
        w ^= splitmix(x);
    // An all-zero state would give zeros forever, so one bit is set.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0)
        s_[0] = 1;
}

double ClockRandom::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    // 53 bits times 2^-53 stays below 1, so 1.0 is never returned.
    return static_cast<double>(result >> 11) * 0x1.0p-53;
}

}  // namespace suite
