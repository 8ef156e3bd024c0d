#pragma once
// Goal-toto wheel files: one row per line, CR LF. Read as records (a comma
// or a line end ends one, quotes around it dropped, leading blanks
// skipped), every record filled to six columns; written sorted and cut to
// the columns in use.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "goaltoto/goalrow.h"

namespace goaltoto {

inline constexpr std::string_view kWheelFileName = "gkulcs.txt";
inline constexpr std::string_view kUncoveredFileName = "hkulcs.txt";

// The rows a file's text gives, each record filled to six columns.
std::vector<std::string> wheelRows(std::string_view text);

// The rows of a file; no value when it cannot be opened.
std::optional<std::vector<std::string>> readWheelFile(const std::filesystem::path& file);

// The characters of a row that a save keeps, from the six range boxes as
// typed: 3c - 1 for c columns. Only a run of trailing columns whose range
// is 1 is left out; at least the first column always stays, so a fixed
// column in front or in the middle never costs the columns after it.
std::size_t saveWidth(const std::array<std::string, kColumns>& rangeTexts);

// The lines a save writes: each row's first `width` characters.
std::vector<std::string> savedLines(const std::vector<std::string>& rows, std::size_t width);

// The rows in ascending list order; equal rows stay, in their order.
std::vector<std::string> sortedRows(std::vector<std::string> rows);

// Writes the lines, whole, in one step. False when the file was not written.
bool writeWheelFile(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace goaltoto
