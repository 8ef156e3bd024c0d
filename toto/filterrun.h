#pragma once
// The result filters' work on files: the input check, the result file
// loading, the filter by hits and the hit check.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/core/work.h"
#include "toto/hits.h"

namespace toto {

// The hits of one row as read: the marked result's, or the best over the
// result lines.
class HitCounter {
public:
    virtual ~HitCounter() = default;
    // Told the number of rows before the first one is counted.
    virtual void prepare(std::size_t rows) { (void)rows; }
    virtual int hits(const RowSigns& row) const = 0;
};

class MarkedCounter final : public HitCounter {
public:
    explicit MarkedCounter(MarkedResult result) : result_(result) {}
    int hits(const RowSigns& row) const override { return result_.hits(row); }

private:
    MarkedResult result_;
};

class FileCounter final : public HitCounter {
public:
    explicit FileCounter(const std::vector<LineSigns>& lines) : best_(lines) {}
    void prepare(std::size_t rows) override { best_.useTable(BestHits::worthATable(rows, best_.lineCount())); }
    int hits(const RowSigns& row) const override { return best_.best(row); }
    const BestHits& best() const { return best_; }

private:
    BestHits best_;
};

// Flag k (1..13) set: the rows with exactly k hits are left out. Flag 0
// is never set.
using SkipSet = std::array<bool, 14>;

// The rows of a toto file, each as read; no value when it cannot be read.
std::optional<std::vector<std::string>> readTotoFile(const std::filesystem::path& file);

// The full input check: every line passes the 27 test. The number of rows,
// or no value for a bad line; `readable` false when the file cannot be
// read at all.
struct InputCheck {
    bool readable = false;
    std::optional<std::int64_t> rows;
};
InputCheck checkInputFile(const std::filesystem::path& file);

// A loaded result file: the lines as shown (a blank, then the trimmed
// line) and their signs.
struct ResultFile {
    std::vector<std::string> shown;
    std::vector<LineSigns> signs;
};
inline constexpr std::size_t kMaxResultLines = 32736;

struct ResultLoad {
    enum class Status { Loaded, Unreadable, BadLine, TooLong };
    Status status = Status::Unreadable;
    ResultFile lines;  // Loaded, TooLong: the lines kept
};
ResultLoad loadResultFile(const std::filesystem::path& file);

struct FilterOutcome {
    // BadOutput: the input or a shipped wheel. Stopped: the observer asked
    // for it; nothing was written.
    enum class Status { Done, InputUnreadable, BadOutput, CannotWrite, Stopped };
    Status status = Status::Done;
    std::int64_t read = 0;
    std::int64_t written = 0;
};

// Copies every row of the input whose hit count is not in the skip set to
// the output, exactly as read; the output is written whole and put in
// place in one step, and is never the input itself nor a shipped wheel of
// the program folder. The observer hears
// the rows read and may stop the run.
FilterOutcome runFilter(const std::filesystem::path& programFolder, const std::filesystem::path& input,
                        const std::filesystem::path& output, HitCounter& counter, const SkipSet& skip,
                        suite::WorkObserver& observer);

// The hit check: the rows with more than 9 hits as list entries in file
// order, and how many rows reached each hit count.
struct HitCheck {
    bool readable = false;
    std::int64_t read = 0;
    std::vector<std::string> entries;
    std::vector<int> starred;  // the entries with a star, ascending
    std::array<std::int64_t, 14> distribution{};
    bool listFull = false;  // more rows qualified than the list holds
    bool stopped = false;   // the observer stopped it; the rest is partial
};
HitCheck runHitCheck(const std::filesystem::path& input, HitCounter& counter, suite::WorkObserver& observer);

// Entry of the hit check list: a blank, the row without leading blanks,
// two blanks, the hits with a leading blank, a blank, "*" above 11 hits
// (else a blank), two blanks and the row number in five places.
std::string hitEntry(std::string_view row, int hits, std::int64_t rowNumber);
// The 14 lines of the distribution: " h   count".
std::vector<std::string> distributionLines(const std::array<std::int64_t, 14>& distribution);

}  // namespace toto
