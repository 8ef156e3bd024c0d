#pragma once
// Draw windows: W windows of L draws each, back to back just before the
// current window (the last C draws of the history as counted at start).
// For every count k, how many (window, number) pairs had k draws, in all
// and per window; and the numbers of the current window by their count.
// Window counts come from per-number prefix sums over one reading.
#include <optional>
#include <string>
#include <vector>

#include "drawstats/history.h"
#include "drawstats/members.h"

namespace drawstats {

inline constexpr int kMaxWindowCount = 1000;  // the table's last count
inline constexpr int kSpanRows = kMaxWindowCount + 1;
inline constexpr int kSpanFixedColumns = 3;  // "Hány.", "Darab", "Átlag"

struct SpanParameters {
    double current = 0;  // C
    double length = 0;   // L
    double back = 0;     // W
};

struct SpanWindow {
    int first = 0, last = 0;  // lines, 1-based, inclusive
};

// The windows of valid parameters, oldest first; no value when they do not
// fit before the current window, when L or W is below 1, when C is
// negative, or when an entry is not a whole number.
std::optional<std::vector<SpanWindow>> spanWindows(int drawCount, const SpanParameters& p);

// Rows k = 0..1000 of the table, each with its cells from column 0:
// k, "Darab", "Átlag", then the current window's numbers drawn k times.
// No value when the parameters are refused.
std::optional<std::vector<std::vector<std::string>>> spanTable(const HistoryLines& lines, int drawCount,
                                                               const SpanfreqMember& member, const SpanParameters& p);

// The header row: "Hány.", "Darab", "Átlag", 1..N.
std::vector<std::string> spanHeader(int pool);

}  // namespace drawstats
