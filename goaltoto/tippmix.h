#pragma once
// Tippmix sign files: records of six-character groups, the fifth
// character of each group a sign "H", "D" or "V" (home, draw, away), which
// become the goal-toto columns "01", "02" and "03".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace goaltoto {

// The row of one record: one column per recognised sign, in order (other
// characters add no column), filled to six columns with "01". A record of
// L characters holds (L + 1) / 6 groups: the last may lack its sixth
// character.
std::string tippmixRow(std::string_view record);

// The rows of a sign file's text, one per record.
std::vector<std::string> tippmixRows(std::string_view text);

// No value when the file cannot be opened.
std::optional<std::vector<std::string>> readTippmixFile(const std::filesystem::path& file);

}  // namespace goaltoto
