#pragma once
// Replay of a wheel of 5-number rows over a range of recorded 5/90 draws:
// the hit distribution, the hit lines of rows with 2 to 5 hits, and the
// single-draw labels.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/drawline.h"
#include "common/core/numberset.h"
#include "common/core/work.h"

namespace drawreplay {

// A draw number typed in a box: its numeric value with the fraction
// dropped (0 when the text holds no number), kept within +-999999999.
long long wholeValue(std::string_view text);

// The from and to draw after the replay's corrections.
struct ReplayBounds {
    long long from = 0;
    long long to = 0;
    bool toReset = false;    // to was 0 or past the newest draw: now the newest
    bool fromReset = false;  // from was 0: now 1
    bool nothing = false;    // to below from: there is nothing to replay
};
ReplayBounds replayBounds(long long from, long long to, int newest);

// The wheel, read once: each row as read, with its counted numbers.
class Wheel5 {
public:
    // An empty file still reads as one empty row.
    explicit Wheel5(std::vector<std::string> rows);

    std::size_t size() const { return rows_.size(); }
    const std::string& row(std::size_t i) const { return rows_[i].text; }
    // Whether a row is a 5-number row: 14 characters without its outer blanks.
    bool wellFormed(std::size_t i) const { return rows_[i].wellFormed; }
    std::optional<std::size_t> firstMalformed() const;
    // Hits of a row against the drawn numbers. Numbers past 90 (or below 1)
    // are passed over, a 0 ends the row; a number written twice counts twice.
    int hits(std::size_t i, suite::NumberSet drawn) const;
    // The numbers the rows hold (as counted).
    suite::NumberSet numbers() const { return all_; }

private:
    struct Row {
        std::string text;
        suite::NumberSet set;
        std::array<std::int8_t, 5> values{};  // counted numbers, only when one repeats
        std::int8_t count = 0;
        bool repeats = false;
        bool wellFormed = false;
    };
    std::vector<Row> rows_;
    suite::NumberSet all_;
};

enum class ReplayOutcome {
    Done,
    MalformedRow,  // "Hibás kulcsformátum !": the lists hold what came before the row
    NoFromDraw,    // no line of the history carries the from draw's serial
};

struct ReplayResult {
    ReplayOutcome outcome = ReplayOutcome::Done;
    std::vector<std::string> wheelLines;     // rows of the to draw, two blanks before each
    std::vector<std::string> hitLines;       // at most the list capacity
    std::int64_t hitLineCount = 0;           // all of them
    std::array<std::int64_t, 6> unlisted{};  // hit lines past the list, by their hits (2..5)
    std::array<std::int64_t, 6> distribution{};
    long long lastDraw = 0;  // the draw evaluated last (shown in the from box)
    int wheelNumberCount = 0;
    // Single draw only (from equals to):
    bool singleDraw = false;
    int commonCount = 0;        // drawn numbers the wheel holds
    std::string commonNumbers;  // each as a blank and two digits
    std::string drawnText;      // the last 15 characters of the draw line
};

// The six distribution lines: hit count, two blanks, the count.
std::vector<std::string> distributionLines(const std::array<std::int64_t, 6>& distribution);

// A hit line: "1234 ***4   17".
std::string hitLine(long long draw, int hits, std::int64_t row);

// Replays the wheel over the draws from..to (already corrected): the from
// draw is the first line carrying its serial, each later draw the next
// line. Should the lines run out first, the replay ends with the last
// line. The observer's progress is each draw as it starts; the replay
// cannot be stopped.
ReplayResult replayWheel(const suite::DrawHistory& history, const Wheel5& wheel, long long from, long long to,
                         suite::WorkObserver& observer);

}  // namespace drawreplay
