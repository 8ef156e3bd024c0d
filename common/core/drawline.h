#pragma once
// Draw lines and draw history files.
//
// A draw line: the draw serial in columns 1-4, then one 3-character field
// (a blank and two digits) per drawn number from column 5, so number j
// stands in columns 3j+2 .. 3j+4. 5/90 lines hold 5 numbers, keno lines 20.
// Histories past draw 9999 carry longer serials ("10000 01 02 ..."): a
// line that starts with five or more digits and a blank has its serial in
// those digits and its fields right after them.
// The 5/90 writer encloses each line in double quotes; readers take every
// line by the field reading, so quoted and bare lines read alike.
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/numberset.h"

namespace suite {

// History files in the program folder (names compare regardless of case).
inline constexpr std::string_view kLotto5HistoryName = "lotto5.txt";
inline constexpr std::string_view kLotto5CopyName = "lotto5.old";
inline constexpr std::string_view kKenoHistoryName = "keno.txt";
inline constexpr std::string_view kKenoCopyName = "keno.old";

inline constexpr int kLotto5Count = 5;  // numbers per 5/90 draw
inline constexpr int kLotto5Pool = 90;
inline constexpr int kKenoCount = 20;  // numbers per keno draw
inline constexpr int kKenoPool = 80;

// The serial columns of the layout. The 5/90 writer keeps to them, so it
// numbers at most kMaxDrawSerial draws; the readers also take longer serials.
inline constexpr std::size_t kSerialColumns = 4;
inline constexpr int kMaxDrawSerial = 9999;

// Value of a piece of a draw line: the number its leading digits spell,
// blanks anywhere ignored; 0 when it does not begin with a digit. Capped
// at 999999999.
int drawFieldValue(std::string_view piece);

// Characters the serial of a line takes: 4, or the length of a longer
// leading run of digits that a blank ends.
std::size_t drawSerialWidth(std::string_view line);
// The serial's characters as the line holds them ("0012", "10000").
std::string_view drawSerialText(std::string_view line);
// The serial: the value of its characters.
int drawSerial(std::string_view line);

// Number j (1-based) of a line: the value of the three characters after
// the serial and j-1 fields (from column 3j+2 after a four-digit serial).
// Columns count characters, not bytes.
int drawLineNumber(std::string_view line, int j);

// Numbers 1..count of a line in one pass.
std::vector<int> drawLineNumbers(std::string_view line, int count);

// Numbers 1..count of a line as a set; values outside 1..pool are left out.
NumberSet drawLineSet(std::string_view line, int count, int pool);

// A draw history as read: one field per line, oldest draw first.
struct DrawHistory {
    std::vector<std::string> lines;

    // Serial of the last line; 0 for an empty history.
    int newestSerial() const;
    // Position of the first line carrying the serial; none when no line does.
    std::optional<std::size_t> findSerial(long long serial) const;
};

// Every line of a history file read by the field reading. No value when
// the file cannot be opened.
std::optional<DrawHistory> readDrawHistoryFile(const std::filesystem::path& file);
// The history of that name in a folder, looked up regardless of case.
std::optional<DrawHistory> readDrawHistory(const std::filesystem::path& folder, std::string_view name);

// --- the 5/90 writer -------------------------------------------------------

using Lotto5Draw = std::array<int, kLotto5Count>;

// The content of a 5/90 line without its quotes: "0001 05 12 33 48 90".
std::string lotto5LineText(int serial, const Lotto5Draw& draw);

// The bytes of a 5/90 history: the draws numbered from 0001 in order, each
// line quoted and ended by CR LF. An empty list gives an empty file.
std::string lotto5HistoryBytes(const std::vector<Lotto5Draw>& draws);

enum class HistorySaveStatus {
    Saved,
    TooManyDraws,  // more draws than the four-digit serial can number
    WriteFailed,   // `failedFile` could not be written; both files are as they were
};

struct HistorySaveResult {
    HistorySaveStatus status = HistorySaveStatus::Saved;
    std::filesystem::path failedFile;
    bool ok() const { return status == HistorySaveStatus::Saved; }
};

// Writes the draws as "lotto5.txt" and its copy "lotto5.old" in the folder
// (existing names matched regardless of case). Both files are written
// whole to temporary files first and replaced only when both are complete;
// on any failure both stay byte for byte as they were.
HistorySaveResult saveLotto5History(const std::filesystem::path& folder, const std::vector<Lotto5Draw>& draws);

}  // namespace suite
