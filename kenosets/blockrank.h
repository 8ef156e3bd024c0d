#pragma once
// Block ranking: scores pairs, triples and quadruples of the 16 number
// blocks (1-5 .. 76-80, named by their highest number), pairs of the 8
// decades (0..7) and pairs of the 10 last digits over the keno history.
// The history is read once into per-group totals (and, for the last
// digits, per-pair sums of the per-line squares); every combination's
// total is worked out from them.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kenosets {

enum class ScoringRun {
    EndingPairs,   // "Végződés"
    DecadePairs,   // "10 interv"
    BlockPairs,    // "5 interv"
    BlockTriples,  // "5 interv 3"
    BlockQuads,    // "5 interv 4"
};

// The rows a list shows at once; after a run the last ones show.
inline constexpr int kRankingRows = 14;

// Block index of a number: 1 for 1-5 .. 16 for 76-80, 0 for 0, 17 and up
// above 80.
int blockIndex(int n);
// Decade of a number: 0 up to 10, k for 10k < n < 10k + 11, 7 above 70.
int decadeOf(int n);
int lastDigit(int n);

struct HistoryTally {
    std::array<std::int64_t, 17> blocks{};  // numbers per block index 0..16
    std::array<std::int64_t, 8> decades{};
    // For digits a < b: the sum over the lines of (ending in a + ending in b)^2.
    std::array<std::array<std::int64_t, 10>, 10> endingPairSquares{};
    std::size_t lines = 0;
};

// Tallies the 20 number fields of each line (a missing or empty field is
// 0). No line at all (a missing or empty history) is tallied as one empty
// line.
HistoryTally tallyHistory(const std::vector<std::string>& lines);

// An item: the total ("0000" for the block runs, with its leading blank
// for the others), then for each id two blanks and the id with its
// leading blank.
std::string scoreItem(std::int64_t total, bool zeroFilled, std::span<const int> ids);

struct ScoreRunResult {
    std::vector<std::string> items;  // in ranking order
    std::array<int, 4> lastIds{};    // the ids of the last combination scored
    int idCount = 0;                 // ids per combination
};

// Every combination of the run, ids ascending, the first id outermost.
ScoreRunResult scoreRun(ScoringRun run, const HistoryTally& tally);

// The ranking order: by the total an item begins with, then by the list's
// text order; the best-scored items come last.
bool rankingLess(std::string_view a, std::string_view b);
void sortRanking(std::vector<std::string>& items);

// The first row to show so that the last kRankingRows rows are in view.
inline int firstShownRow(int count) { return count > kRankingRows ? count - kRankingRows : 0; }

}  // namespace kenosets
