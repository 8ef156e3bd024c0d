#pragma once
// The substitution: the rows of a shipped wheel spread onto the player's
// fixed, two-way and three-way marks, with the plus-one sign.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/work.h"
#include "toto/marks.h"
#include "toto/messages.h"

namespace toto {

// SignTable: slots 1 to 4 hold "1", "x", "2", "1" (the code "b" runs over
// slots 3 to 4: "2" before "1"); slot 0 holds no sign.
inline constexpr std::array<char, 5> kSignTable{'\0', '1', 'x', '2', '1'};

// The mark code of a match from its marked columns (bit c - 1 for column
// c): ' ' none, '1', 'x', '2' one sign, 'a' 1x, 'b' 12, 'c' x2, 'h' all.
char markCode(unsigned columnMask);

// The slots of SignTable a code runs over; false for any other character,
// which leaves from and to as they were.
bool codeRange(char code, std::int16_t& from, std::int16_t& to);

// RangeFrom and RangeTo of the matches 1..13: they carry from row to row
// and from run to run.
struct Ranges {
    std::array<std::int16_t, 14> from{};
    std::array<std::int16_t, 14> to{};
};

struct SubstitutionPlan {
    int wheel = 0;                 // shipped wheel 0..3, over 10 + wheel matches
    std::array<char, 14> codes{};  // MatchCode of the matches 1..13
    char plusOne = '1';
};

struct SubstitutionCheck {
    std::optional<suite::Said<Message>> refusal;
    SubstitutionPlan plan;
};

// The checks before a run, in order: a wheel chosen (-1: none), marks on
// the grid unless the 13-match wheel is chosen, exactly 3 - w marked
// matches, a plus-one sign 1, x or 2 (lower-cased and trimmed). On success
// the plan with the mark codes.
SubstitutionCheck checkSubstitution(int selectedWheel, const TotoMarks& marks, std::string_view plusOneText);

// Expands one wheel row, as read, onto the plan: the unmarked matches take
// the row's signs in order, each marked match each of its signs; rows go
// to `emit` as 27 characters. Returns the rows emitted. An empty row
// yields nothing; a sign position holding anything but "1", "x", "2" keeps
// the match's range from the row before, and a row that leaves a match
// with no range yet yields nothing.
std::int64_t expandRow(std::string_view wheelRow, const SubstitutionPlan& plan, Ranges& ranges,
                       const std::function<void(std::string_view)>& emit);

// Expands every row in order; the observer hears the running count after
// each row written and is asked to stop after each wheel row.
std::int64_t expandWheel(const std::vector<std::string>& wheelRows, const SubstitutionPlan& plan, Ranges& ranges,
                         const std::function<void(std::string_view)>& emit, suite::WorkObserver& observer);

enum class RunOutcome {
    Written,        // the output is in place
    ShippedOutput,  // the output names a shipped wheel: refused, nothing written
    CannotWrite,    // the output could not be written whole; it is as it was
    WheelMissing,   // the chosen shipped wheel cannot be read; nothing written
};

struct RunResult {
    RunOutcome outcome = RunOutcome::Written;
    std::int64_t rows = 0;  // rows written (or formed before a failed write)
};

// The whole run: the shipped wheel read from the program folder (its name
// looked up regardless of letter case), every row expanded and the output
// written whole and put in place in one step.
RunResult writeSubstitution(const std::filesystem::path& programFolder, const SubstitutionPlan& plan,
                            const std::filesystem::path& output, Ranges& ranges, suite::WorkObserver& observer);

// Whether a path names one of the shipped wheels of the program folder.
bool isShippedWheel(const std::filesystem::path& programFolder, const std::filesystem::path& file);

}  // namespace toto
