#pragma once
// The number wheel file: one wheel row per line, numbers as two digits
// separated by one blank. Writers may add a leading blank, a trailing blank
// or enclosing quotes; readers take each line by the field reading.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace suite {

// Row size: the whole number nearest to (length + 1) / 3 (a third rounds
// down, two thirds up), length counted in characters.
int rowSize(std::string_view row);

// Number j (1-based) of a row: the numeric value of the three characters
// from character 3j-2 (fewer at the end), 0 when they begin with no digit.
int rowNumber(std::string_view row, int j);

// Numbers 1 to rowSize(row) of a row, in one pass (a reader's loop over
// rowNumber would rescan a long line for every number).
std::vector<int> rowNumbers(std::string_view row);

// The fields of a wheel file, one per line (as read by the field reading).
// No value when the file cannot be opened.
std::optional<std::vector<std::string>> readWheelFile(const std::filesystem::path& file);

// Writes rows exactly as given, one per line, atomically.
bool writeWheelFile(const std::filesystem::path& file, const std::vector<std::string>& rows);

}  // namespace suite
