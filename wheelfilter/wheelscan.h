#pragma once
// What the grouped filter's wheel load learns from a wheel file: the rows
// for the list, the row count, the row size of the last row and which
// numbers the wheel holds.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/core/listorder.h"
#include "wheelfilter/bandmarking.h"

namespace wheelfilter {

struct WheelScan {
    std::vector<std::string> rows;  // the first `listCap` rows, as read
    long long rowCount = 0;         // every row of the file
    // Row size of the row read last; no value for a file without rows.
    // Wider than 16 bits: a long line must not overflow it.
    std::optional<int> rowSize;
    std::array<std::int16_t, kMaxNumber + 1> used{};
    int numberCount = 0;  // numbers 1..90 the wheel holds
    int highest = 0;      // the largest of them, 0 when none
};

// No value when the file cannot be read.
std::optional<WheelScan> scanWheel(const std::filesystem::path& file, std::size_t listCap = suite::kListCapacity);

}  // namespace wheelfilter
