#pragma once
// Plain references the fast engines are held against: the identity checks
// as text comparisons of the three-character fields of row texts.
#include <string>
#include <vector>

#include "common/core/numtext.h"

namespace reference {

inline std::string field(const std::string& row, int j) {
    const std::size_t at = static_cast<std::size_t>(3 * j - 3);
    return at < row.size() ? row.substr(at, 3) : std::string();
}

// True when the candidate shares more than `limit` fields with some row.
inline bool rowIdentityExceeded(const std::vector<std::string>& wheel, const std::string& candidate, int k, int limit) {
    for (const std::string& row : wheel) {
        int common = 0;
        for (int j = 1; j <= k; ++j)
            for (int m = 1; m <= k; ++m)
                if (field(row, m) == field(candidate, j) && ++common > limit)
                    return true;
    }
    return false;
}

// groups[g]: membership flag per number 0..90; groups tested in order.
inline bool groupIdentityExceeded(const std::vector<std::string>& wheel, const std::string& candidate, int k,
                                  const std::vector<std::vector<int>>& groups, const std::vector<int>& limits) {
    for (const std::string& row : wheel) {
        std::vector<int> inRow(91, 0), inCand(91, 0);
        for (int j = 1; j <= k; ++j) {
            const int a = static_cast<int>(suite::val(field(row, j)));
            const int b = static_cast<int>(suite::val(field(candidate, j)));
            if (a >= 0 && a <= 90)
                inRow[a] = 1;
            if (b >= 0 && b <= 90)
                inCand[b] = 1;
        }
        for (std::size_t g = 0; g < groups.size(); ++g) {
            int common = 0;
            for (int n = 1; n <= 90; ++n)
                if (groups[g][n] == 1 && inRow[n] && inCand[n])
                    ++common;
            if (common > limits[g])
                return true;
        }
    }
    return false;
}

}  // namespace reference
