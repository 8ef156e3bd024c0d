#pragma once
// A set of lottery numbers 0..127 as two machine words, so that the numbers
// two rows share are one AND and a popcount.
#include <bit>
#include <cstdint>

namespace suite {

struct NumberSet {
    std::uint64_t lo = 0;
    std::uint64_t hi = 0;

    void set(int n) { (n < 64 ? lo : hi) |= std::uint64_t{1} << (n & 63); }
    void reset(int n) { (n < 64 ? lo : hi) &= ~(std::uint64_t{1} << (n & 63)); }
    bool test(int n) const { return ((n < 64 ? lo : hi) >> (n & 63)) & 1u; }
    int count() const { return std::popcount(lo) + std::popcount(hi); }
    bool empty() const { return (lo | hi) == 0; }
    void clear() { lo = hi = 0; }

    friend NumberSet operator&(NumberSet a, NumberSet b) { return {a.lo & b.lo, a.hi & b.hi}; }
    friend NumberSet operator|(NumberSet a, NumberSet b) { return {a.lo | b.lo, a.hi | b.hi}; }
    friend bool operator==(NumberSet a, NumberSet b) = default;
};

// How many numbers two sets share.
inline int shared(NumberSet a, NumberSet b) { return (a & b).count(); }

}  // namespace suite
