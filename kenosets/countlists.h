#pragma once
// The lists read from the count store: the most-drawn sets with the count
// distribution, and the sets drawn exactly N times screen by screen. Both
// read the store front to back in large blocks and unrank only the rows
// they keep.
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/work.h"
#include "kenosets/subsetrank.h"

namespace kenosets {

// Records between two progress reports of a scan.
inline constexpr std::int64_t kScanReportStep = 1'000'000;

// Sets per count 0..99.
using CountDistribution = std::array<std::int64_t, 100>;

// Row formats.
// A candidate of the scan: the count, a blank, the record as nine digits.
std::string candidateRow(int count, std::int64_t record);
// The most-drawn list: a blank, the count as two digits, four blanks, the set.
std::string mostDrawnRow(int count, std::string_view setText);
// The drawn N times list: two blanks and the set.
std::string drawnTimesRow(std::string_view setText);
// The distribution: rows for the counts 0 up to the highest count held by
// any set (above 0), each a blank, the count as two digits, two blanks and
// the number of sets with its leading blank.
std::vector<std::string> distributionRows(const CountDistribution& distribution);

struct MostDrawn {
    bool opened = false;
    CountDistribution distribution{};
    // The most-drawn rows in the list's order: by count, then by set.
    std::vector<std::string> rows;
};

// Reads every record; a set whose count reaches `threshold` is a
// candidate. The list holds at most `capacity` rows: before each further
// candidate the smallest row (lowest count, then lowest record) leaves it.
// Records missing from a short store count 0. observer: progress(r) at
// every multiple of kScanReportStep.
MostDrawn scanMostDrawn(const std::filesystem::path& store, const SubsetRanker& ranker, int threshold,
                        std::size_t capacity, suite::WorkObserver& observer);

// The drawn N times listing: holds the store open between screens.
class DrawnTimesListing {
public:
    struct Screen {
        std::vector<std::string> rows;
        std::int64_t lastRecord = 0;  // the last record read (r - 1)
        bool reachedEnd = false;      // the listing is done; the store is closed
    };

    // Opens the store and starts at record 1; false when it cannot be
    // opened (the listing is then idle).
    bool start(const std::filesystem::path& store);
    // Whether a listing holds the store for its next screen.
    bool paging() const { return file_ != nullptr; }
    std::int64_t resumePoint() const { return resume_; }
    // The next screen from the resume point: the sets whose count is n, up
    // to `capacity`; the first that does not fit starts the next screen.
    Screen next(int n, const SubsetRanker& ranker, std::size_t capacity, suite::WorkObserver& observer);
    // Ends the listing and releases the store.
    void close() { file_.reset(); }

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    std::int64_t resume_ = 0;
};

}  // namespace kenosets
