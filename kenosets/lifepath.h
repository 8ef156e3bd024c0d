#pragma once
// The life path of a set: every draw of the keno history that holds all of
// its numbers, with the gap to the previous such draw, and a summary line.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kenosets {

struct LifePath {
    std::vector<std::string> lines;  // hit lines, then the summary line
    int newestSerial = 0;            // serial of the last line read; 0 when none was
};

// A hit line: a blank, the serial right-aligned in four characters, a
// blank, the gap with its leading blank.
std::string hitLine(int serial, int gap);
// The summary: "* ", the hit count and, after two blanks, the draws since
// the last hit, each with its leading blank.
std::string summaryLine(int hits, int sinceLast);

// Walks the history's lines oldest first. Each number of the set is looked
// for at the draw positions from where the one before it was found (that
// position included), so over ascending draw lines a line is a hit when it
// holds every number of the set. A position past the end of a short line
// holds no number; a line whose serial holds no digit keeps the serial of
// the line before it.
LifePath lifePath(const std::vector<std::string>& lines, std::span<const int> set);

// The set of a most-drawn row (" cc    01 02 03 04 05"): number j is the
// two characters from character 8 + 3(j - 1).
std::vector<int> setOfMostDrawnRow(std::string_view row, int k);

// An answer of the typed query read as a number: its leading numeric part,
// 0 when it has none, rounded to a whole number. No value for an empty
// answer (also a cancelled box); values far outside any pool are held at
// +-99999.
std::optional<int> typedNumber(std::string_view answer);

// The title of input box n (1-based) of the typed query: the stamp, then
// for n >= 2 " - " and each earlier answer as two digits and a blank.
std::string typedQueryTitle(std::string_view stamp, std::span<const int> earlier);

}  // namespace kenosets
