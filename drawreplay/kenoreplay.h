#pragma once
// Replay of a keno wheel over a range of recorded keno draws, and the
// full-hit gaps and life path of single rows over the whole history.
//
// The history is read once per action and kept as one bitset per number
// over the draws, so a row's hits in 64 draws at a time are a few word
// operations; rows are never re-read per draw nor the history per row.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/drawline.h"
#include "common/core/numberset.h"

namespace drawreplay {

// A keno history as the replay reads it. The history reader has dropped
// the empty lines at its end, so the last line is the newest draw.
class KenoDraws {
public:
    KenoDraws() = default;
    explicit KenoDraws(const suite::DrawHistory& history);

    std::size_t size() const { return serials_.size(); }
    int serial(std::size_t i) const { return serials_[i]; }
    suite::NumberSet draw(std::size_t i) const { return draws_[i]; }
    // The serial characters of the last line (four, or a longer serial),
    // as the to box shows it at start; empty without draws.
    const std::string& newestText() const { return newestText_; }
    // Line of the first draw carrying the serial; none for a fractional,
    // negative or absent one.
    std::optional<std::size_t> findSerial(double serial) const;

    // Draws holding the number n (1..80), one bit per line.
    const std::uint64_t* numberBits(int n) const { return &bits_[static_cast<std::size_t>(n) * words_]; }
    std::size_t words() const { return words_; }

private:
    std::vector<int> serials_;
    std::vector<suite::NumberSet> draws_;
    std::vector<std::uint64_t> bits_;  // 81 blocks of words_ words, block 0 unused
    std::size_t words_ = 0;
    std::string newestText_;
};

// A wheel row read for the replay and the gaps.
struct KenoRow {
    int size = 0;  // (characters + 1) / 3, the fraction dropped
    // Places counted by the replay, in order: up to the first 0, without
    // numbers above 80 (or below 1); a repeated number stays repeated.
    std::vector<std::uint8_t> counted;
    // Whether the row can be fully hit: at most 10 numbers, each 1..80.
    bool fullHitPossible = false;
    suite::NumberSet numbers;  // the distinct counted numbers
};
KenoRow readKenoRow(std::string_view row);

// The non-empty fields of a wheel file, in file order.
std::vector<std::string> kenoWheelRows(const std::vector<std::string>& fields);

// --- the replay --------------------------------------------------------------

// The boxes of a replay after their corrections.
struct ReplaySettings {
    int allowedErrors = 0;   // Text3, shown back as plain digits
    double from = 1;         // Text4's value, 0 taken as 1
    int to = 0;              // Text2's value as a 16-bit number
    bool toLowered = false;  // above the newest draw: now the newest, shown plain
    bool nothing = false;    // to below from: "Hibás tól: - ig: megadás !"
};
// `previousTo` stands when the to box holds no 16-bit number.
ReplaySettings replaySettings(std::string_view errorsText, std::string_view fromText, std::string_view toText,
                              int previousTo, int newest);

struct KenoReplay {
    bool found = false;                    // a draw line carries the from serial
    int lastDraw = 0;                      // the draw replayed last
    std::vector<std::int32_t> counts;      // per listed row, file order
    std::vector<std::string> fileLines;    // "  01 02 03   1"
    std::vector<std::string> countLines;   // "    1  01 02 03", in list order
    std::vector<std::string> rowsByCount;  // the rows of countLines, same order
    std::int64_t total = 0;                // sum of the listed rows' counts
};

// Counts, for each of the first kListCapacity rows, the draws from..to in
// which it had at least size - allowedErrors hits. The from draw is the
// first line carrying its serial, each later draw the next line; should
// the lines run out first, the replay ends with the last line.
KenoReplay replayKeno(const KenoDraws& draws, const std::vector<std::string>& rows, double from, int to,
                      int allowedErrors);

// Orders by-count lines as the sorted list holds them (by text, equal
// lines as they came), their rows alongside.
void sortCountLines(std::vector<std::string>& lines, std::vector<std::string>& rows);

// The replay's lines for a row and its count.
std::string fileOrderLine(std::string_view row, std::int64_t count);
std::string byCountLine(std::string_view row, std::int64_t count);

// --- full hits ---------------------------------------------------------------

// Lines of the draws that hold every number of the row, oldest first.
std::vector<std::size_t> fullHitLines(const KenoDraws& draws, const KenoRow& row);

struct FullHitGap {
    int longest = 0;  // the largest serial difference between full hits
    int current = 0;  // the newest serial minus that of the last full hit
};
FullHitGap fullHitGap(const KenoDraws& draws, const KenoRow& row);

// "   0008  0007": appended to a by-count line; each gap zero-filled to
// `width` digits (at least four).
std::string gapColumns(const FullHitGap& gap, std::size_t width = 4);

// "Teljes": each by-count line with its row's gaps appended; a line whose
// count is 0, or whose gaps are both 0, stays as it is. The gaps are four
// digits wide, all of them wider when one has more digits. `rows` are the
// rows of the lines, in the same order.
std::vector<std::string> appendGaps(const KenoDraws& draws, const std::vector<std::string>& lines,
                                    const std::vector<std::string>& rows);

// "Soronkénti életút": one line per full hit ("  105  105"), the serial
// right-aligned in four characters or in the width of the longest serial
// listed, then the summary ("*  2   8").
std::vector<std::string> lifePathLines(const KenoDraws& draws, std::string_view row);

}  // namespace drawreplay
