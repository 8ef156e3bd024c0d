#pragma once
// The count of k-subsets of n numbers, as the walks over every k-subset
// take it for their progress total.
#include <cstdint>
#include <optional>

namespace suite {

// C(n, k) worked out as the product of k+1..n over the product of 1..n-k
// (in double precision), rounded halves to even. No value when it does not
// fit in 32 bits (or is not a number): the progress total then keeps the
// value it had. 1 when n is not above k.
std::optional<std::int32_t> binomial(int n, int k);

// Sets total to C(n, k) when that fits; otherwise leaves it as it was.
inline void Binomial(int n, int k, std::int32_t& total) {
    if (const auto c = binomial(n, k))
        total = *c;
}

}  // namespace suite
