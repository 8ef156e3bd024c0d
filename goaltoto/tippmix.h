#pragma once
// Tippmix sign files: records of six-character groups, the fifth
// character of each group a sign "H", "D" or "V" (home, draw, away), which
// become the goal-toto columns "01", "02" and "03".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/work.h"

namespace goaltoto {

// The row of one record: one column per recognised sign, in order (other
// characters add no column), filled to six columns with "01". A record of
// L characters holds (L + 1) / 6 groups: the last may lack its sixth
// character. The record is walked once, whatever its length.
std::string tippmixRow(std::string_view record);

// The rows of a sign file's text, one per record. The observer may stop the
// reading (no value then) and hears the characters read so far.
std::optional<std::vector<std::string>> tippmixRows(std::string_view text, suite::WorkObserver& observer);
std::vector<std::string> tippmixRows(std::string_view text);

}  // namespace goaltoto
