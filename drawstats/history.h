#pragma once
// The draw histories as the statistics programs read them: one field per
// line, the serial in the first four characters, number i in the 3-character
// field from column 5 + 3(i - 1), a Luxor line holding (length - 4) / 3
// numbers. A history that exists but holds no line reads as one empty line,
// because every reading loop handles a line before it tests for the end.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drawstats {

using HistoryLines = std::vector<std::string>;

// The lines of the history of that name in the folder (the name matched
// regardless of letter case); no value when it cannot be opened.
std::optional<HistoryLines> readHistory(const std::filesystem::path& folder, std::string_view name);

// The lines of a history's text, as readHistory takes them.
HistoryLines historyLines(std::string_view text);

// A history counts at most this many draws.
inline constexpr int kMaxDraws = 32767;

// Draws of a history as the load steps count them: its lines, at most
// kMaxDraws.
int drawCount(const HistoryLines& lines);

// The serial as the line holds it.
std::string_view lineSerial(std::string_view line);

// Count of numbers of a Luxor line: (length - 4) / 3, truncated toward
// zero; 0 or less means none.
int luxorLineCount(std::string_view line);

// Numbers 1..count of a line; a field past the end or without digits is 0.
std::vector<int> lineNumbers(std::string_view line, int count);

// The numbers of a line for a game: `numbers` of them, or with numbers 0
// the Luxor count of the line, at most `cap`.
std::vector<int> drawNumbers(std::string_view line, int numbers, int cap);

}  // namespace drawstats
