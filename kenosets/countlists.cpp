/*
 * Reads the count store front to back, up to 2^20 records per read, and decodes each record's
 * count. scanMostDrawn makes one pass: it fills the distribution, keeps the best (count, record)
 * pairs in a bounded min-heap, and unranks only the kept records into set text. DrawnTimesListing
 * keeps the store open and its resume point between screens, so start must come before next. Each
 * next call continues where the last stopped and closes the store once the records run out.
 */
#include "kenosets/countlists.h"

#include <algorithm>
#include <queue>
#include <utility>

#include "common/core/numtext.h"
#include "kenosets/countstore.h"

namespace kenosets {
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kBlockRecords = std::int64_t{1} << 20;

// Example: 7 becomes "07". Values of two digits or more come back whole, so 123 stays "123".
std::string twoDigits(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// Records from byte `from` of the block on read 0.
void fillZeroRecords(std::vector<unsigned char>& block, std::size_t from) {
    const Record zero = countRecord(0);
    // The start is rounded down to a record boundary, so a record that was only partly read is
    // zeroed too.
    for (std::size_t b = from - from % kRecordSize; b < block.size(); b += kRecordSize)
        std::copy(zero.begin(), zero.end(), block.begin() + static_cast<std::ptrdiff_t>(b));
}

// Reads the next n records into `block`; records past the end of a short
// file read 0. False on a read error.
bool readBlock(std::FILE* f, std::vector<unsigned char>& block, std::size_t n) {
    const std::size_t want = n * kRecordSize;
    block.resize(want);
    const std::size_t got = std::fread(block.data(), 1, want, f);
    // A short read without a stream error is the end of a short store: the records not read count
    // 0.
    if (got == want)
        return true;
    if (std::ferror(f))
        return false;
    fillZeroRecords(block, got);
    return true;
}

std::FILE* openStore(const fs::path& store) {
    std::error_code ec;
    // A directory is treated as no store rather than opened.
    if (fs::is_directory(store, ec))
        return nullptr;
    return std::fopen(store.c_str(), "rb");
}

}  // namespace

std::string candidateRow(int count, std::int64_t record) {
    return twoDigits(count) + ' ' + suite::format(static_cast<double>(record), "000000000");
}

std::string mostDrawnRow(int count, std::string_view setText) {
    return ' ' + twoDigits(count) + "    " + std::string(setText);
}

std::string drawnTimesRow(std::string_view setText) { return "  " + std::string(setText); }

std::vector<std::string> distributionRows(const CountDistribution& distribution) {
    int highest = 0;
    // Counts are scanned from 99 down, and count 0 is always listed. A distribution with nothing
    // above 0 gives a single row, for count 0.
    for (int c = 99; c >= 1; --c)
        if (distribution[static_cast<std::size_t>(c)] != 0) {
            highest = c;
            break;
        }
    std::vector<std::string> rows;
    for (int c = 0; c <= highest; ++c)
        rows.push_back(' ' + twoDigits(c) + "  " +
                       suite::str(static_cast<long long>(distribution[static_cast<std::size_t>(c)])));
    return rows;
}

MostDrawn scanMostDrawn(const fs::path& store, const SubsetRanker& ranker, int threshold, std::size_t capacity,
                        suite::WorkObserver& observer) {
    MostDrawn out;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(openStore(store), &std::fclose);
    if (!f)
        return out;
    out.opened = true;

    // The rows kept, smallest on top: the list's text order of
    // "count record" is the order of (count, record).
    using Row = std::pair<int, std::int64_t>;
    // The heap's top is the smallest kept pair. Example with capacity 2, holding (5,10) and (7,3):
    // candidate (6,20) pops (5,10), leaving (6,20) and (7,3).
    std::priority_queue<Row, std::vector<Row>, std::greater<Row>> kept;
    std::vector<unsigned char> block;
    const std::int64_t records = ranker.records();
    for (std::int64_t first = 0; first < records;) {
        const auto n = static_cast<std::size_t>(std::min(kBlockRecords, records - first));
        // What cannot be read counts 0, as in a short store.
        if (!readBlock(f.get(), block, n))
            fillZeroRecords(block, 0);
        for (std::size_t i = 0; i < n; ++i) {
            // Record numbers start at 1, matching ranker.setText and the progress reports.
            const std::int64_t r = first + static_cast<std::int64_t>(i) + 1;
            const int c = recordCount(block.data() + i * kRecordSize);
            ++out.distribution[static_cast<std::size_t>(c)];
            // A capacity of 0 keeps no rows, but the distribution is still counted.
            if (c >= threshold && capacity > 0) {
                if (kept.size() >= capacity)
                    kept.pop();
                kept.emplace(c, r);
            }
            if (r % kScanReportStep == 0)
                observer.progress(r);
        }
        first += static_cast<std::int64_t>(n);
    }

    std::vector<Row> rows;
    rows.reserve(kept.size());
    // Popping a min-heap yields the pairs in ascending (count, record) order.
    while (!kept.empty()) {
        rows.push_back(kept.top());
        kept.pop();
    }
    // Ascending records are ascending sets: (count, record) is the order of
    // the rows " cc    set".
    out.rows.reserve(rows.size());
    for (const auto& [count, record] : rows)
        out.rows.push_back(mostDrawnRow(count, ranker.setText(record).value_or("")));
    return out;
}

bool DrawnTimesListing::start(const fs::path& store) {
    // Resetting closes any earlier listing, even when the new store cannot be opened.
    file_.reset(openStore(store));
    resume_ = 1;
    return paging();
}

DrawnTimesListing::Screen DrawnTimesListing::next(int n, const SubsetRanker& ranker, std::size_t capacity,
                                                  suite::WorkObserver& observer) {
    Screen screen;
    const std::int64_t records = ranker.records();
    std::int64_t r = resume_;
    if (!file_) {
        // With no store open the screen is empty and ends at once; lastRecord echoes the resume
        // point minus one.
        screen.lastRecord = r - 1;
        screen.reachedEnd = true;
        return screen;
    }
    // If the seek fails, r jumps past the last record, so the listing ends on this screen.
    if (std::fseek(file_.get(), static_cast<long>((r - 1) * static_cast<std::int64_t>(kRecordSize)), SEEK_SET) != 0)
        r = records + 1;
    std::vector<unsigned char> block;
    bool full = false;
    while (r <= records && !full) {
        const auto count = static_cast<std::size_t>(std::min(kBlockRecords, records - r + 1));
        // On a read error the loop stops. full stays false, so the listing is ended below.
        if (!readBlock(file_.get(), block, count))
            break;
        std::size_t i = 0;
        for (; i < count; ++i, ++r) {
            if (r % kScanReportStep == 0)
                observer.progress(r);
            if (recordCount(block.data() + i * kRecordSize) != n)
                continue;
            // When the screen is full, the loop breaks before ++r. The matching record is not
            // consumed, so it opens the next screen.
            if (screen.rows.size() >= capacity) {
                full = true;
                break;
            }
            screen.rows.push_back(drawnTimesRow(ranker.setText(r).value_or("")));
        }
    }
    // Without a full screen every remaining record has been read or failed to read, so the resume
    // point moves past the end.
    if (!full)
        r = records + 1;
    screen.lastRecord = r - 1;
    resume_ = r;
    // Reaching the end closes the store; paging() then reports false until the next start.
    if (r > records) {
        screen.reachedEnd = true;
        close();
    }
    return screen;
}

}  // namespace kenosets
