#include "common/core/binomial.h"

#include "common/core/numtext.h"

namespace suite {

std::optional<std::int32_t> binomial(int n, int k) {
    // Every product below 2^53 is exact in a double, so one type serves
    // both the exact 32-bit range and what lies beyond it.
    double a = 1;
    for (long long c = static_cast<long long>(k) + 1; c <= n; ++c)
        a *= static_cast<double>(c);
    double b = 1;
    for (long long d = 1; d <= static_cast<long long>(n) - k; ++d)
        b *= static_cast<double>(d);
    return toInt32(a / b);
}

}  // namespace suite
