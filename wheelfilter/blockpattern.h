#pragma once
// Block patterns of 5/90 draws: the numbers 1..90 fall into 18 blocks of
// five, and a pattern tells how many numbers of a draw (or of a wheel row)
// lie in each block. The pattern statistics count how often each pattern
// came out in the recorded draws and keep them in the pattern file.
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wheelfilter {

inline constexpr int kBlockCount = 18;
inline constexpr int kBlockWidth = 5;
inline constexpr std::size_t kPatternLength = 18;
inline constexpr std::string_view kPatternFileName = "elista55.txt";

// Block 1..18 of a number; 0 for a number outside 1..90.
int numberBlock(int number);

// One character per block, its count written as decimal digits; numbers
// outside 1..90 count in no block. "05 12 33 48 90" gives
// 101000100100000001.
std::string blockPattern(std::span<const int> numbers);

// The five numbers of a wheel row: the numeric value of the two characters
// at columns 1, 4, 7, 10 and 13, rounded half to even; 0 where the value
// is no whole number the row could mean (it then counts in no block).
std::array<int, 5> wheelRowNumbers(std::string_view row);
std::string wheelRowPattern(std::string_view row);

// The pattern of a draw line (numbers from column 5, three columns each).
std::string drawLinePattern(std::string_view line);

// The two pattern lists, each in the order its sorted list keeps.
struct PatternLists {
    // `List3`: count, three blanks, pattern. After a generation these are
    // also the lines of the pattern file.
    std::vector<std::string> countLines;
    // `List4`: the pattern first, then the count.
    std::vector<std::string> patternLines;
};

struct PatternStats {
    PatternLists lists;
    long long draws = 0;  // every history line counts as a draw
};

// Groups the patterns of the history lines. A `List4` line after a
// generation is the pattern, two blanks and the count right-aligned in two
// places ("@@"; larger counts keep all their digits).
PatternStats patternStats(const std::vector<std::string>& historyLines);

// Share of distinct patterns among the draws, "00.00" and " %" ("66.67 %"
// for 2 in 3). Empty when no draw was read: there is no share to show.
std::string shareText(std::size_t distinct, long long draws);

// `List4` line of a pattern file line: its last 18 characters, three
// blanks and its count field. The count field is what stands before the
// pattern, trimmed; so a count of 100 or more keeps its digits. A line too
// short to hold a pattern gives its first three characters, trimmed.
std::string reopenedPatternLine(std::string_view fileLine);

// The lists as the window rebuilds them from the pattern file's lines.
PatternLists reopenPatternLists(const std::vector<std::string>& fileLines);

// The lines of the pattern file in the folder (name matched regardless of
// case), each read as one field. No value when it cannot be opened.
std::optional<std::vector<std::string>> readPatternFile(const std::filesystem::path& folder);

// Replaces the pattern file with the lines, whole or not at all. The path
// written (or tried) comes back in `written`.
bool writePatternFile(const std::filesystem::path& folder, const std::vector<std::string>& lines,
                      std::filesystem::path* written = nullptr);

}  // namespace wheelfilter
