#pragma once
// The rolling top ten: for every draw from a start draw on, the ten numbers
// drawn most often up to and including it (ties to the higher number), and
// which numbers of the following draw were among them. One pass over the
// history with a running frequency table.
#include <array>
#include <string>
#include <vector>

#include "common/core/work.h"
#include "drawstats/history.h"
#include "drawstats/members.h"

namespace drawstats {

// The start draw the load step proposes: the last 26 draws.
int proposedStart(int drawCount);

// The start that keeps every row of draws start..drawCount in lists of
// `capacity` rows (one row per analysed draw): the start itself, or a later
// one that drops the oldest rows, so the newest draws are never cut off.
int fittingStart(int start, int drawCount, int capacity);

struct ToptenResult {
    std::vector<std::string> tops;  // List2: one top-ten row per analysed draw
    std::vector<std::string> hits;  // List3: the hits rows, then the draw count alone
    // Draws by the count of their numbers in the top ten before them; a draw
    // of more than ten (a line that repeats a number) is in none.
    std::array<long long, 11> hitTable{};
    std::vector<std::string> table;  // List4: the counters 1..10
    int lastDraw = 0;                // the draw analysed last (Label1)
};

// Analyses the draws start..drawCount (start at least 1). Numbers outside
// 1..N are left out of the frequencies and never hit.
ToptenResult rollingTopTen(const HistoryLines& lines, const ToptenMember& member, int start,
                           suite::WorkObserver& observer);

// The ten numbers drawn most often by frequency, ascending by frequency and
// then by number: the last is the most drawn. `frequency` is indexed 0..N.
std::array<int, 10> topTen(const std::vector<int>& frequency);

}  // namespace drawstats
