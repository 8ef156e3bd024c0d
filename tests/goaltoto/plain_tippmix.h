#pragma once
// The sign file row as the rule words it: for each group i = 1..(L + 1) / 6
// take character 6i - 1 of the record, found by counting from the record's
// start. Slow on long records (every group counts again); the one-pass
// reading is held against it.
#include <string>
#include <string_view>

#include "common/core/textcols.h"
#include "goaltoto/goalrow.h"

namespace goaltoto::test {

inline std::string plainTippmixRow(std::string_view record) {
    const std::size_t groups = (suite::charCount(record) + 1) / 6;
    std::string row;
    for (std::size_t i = 1; i <= groups; ++i) {
        const std::string_view sign = suite::charSlice(record, 6 * i - 2, 1);
        if (sign == "H")
            row += "01 ";
        else if (sign == "D")
            row += "02 ";
        else if (sign == "V")
            row += "03 ";
    }
    return filledRow(suite::trimBlanks(row));
}

}  // namespace goaltoto::test
