#pragma once
// The block-pattern wheel filter: a 5-number wheel row whose block pattern
// some recorded draw already had is removed, every other row is kept.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/core/listorder.h"

namespace wheelfilter {

// A wheel row of five two-digit numbers: 14 characters once blanks are
// trimmed from both ends. Its numbers are not checked.
inline constexpr std::size_t kWheelRowLength = 14;
bool isWheelRowText(std::string_view row);

enum class WheelLoadStop {
    None,
    BadRow,  // a row of the wrong length ended the reading
    Full,    // one more row than the list holds ended the reading
};

struct WheelLoad {
    std::vector<std::string> rows;  // as read, up to the stop
    WheelLoadStop stop = WheelLoadStop::None;
};

// Reads the lines of a (decoded) wheel file as fields. The rows before a
// bad row, or the first `cap` rows, are kept.
WheelLoad readWheelRows(std::string_view text, std::size_t cap = suite::kListCapacity);
// No value when the file cannot be read.
std::optional<WheelLoad> loadWheelRows(const std::filesystem::path& file, std::size_t cap = suite::kListCapacity);

// The patterns of the pattern list, for lookups by a row's pattern. For an
// 18-digit pattern it answers as the list's prefix search (letter case
// aside) would: whether some line begins with the pattern.
class PatternSet {
public:
    explicit PatternSet(const std::vector<std::string>& patternLines);
    bool contains(std::string_view pattern) const;

private:
    std::unordered_set<std::string> heads_;  // the first 18 bytes of each line
};

struct FilterOutcome {
    std::vector<std::string> kept;
    std::vector<std::string> removed;
};

// Splits the rows, in their order, by whether their pattern is in the set.
FilterOutcome filterRows(const std::vector<std::string>& rows, const PatternSet& patterns);

// The first pattern list line whose text, blanks trimmed, begins with the
// row's pattern; no value when none does.
std::optional<std::size_t> findPatternLine(const std::vector<std::string>& patternLines, std::string_view row);

}  // namespace wheelfilter
