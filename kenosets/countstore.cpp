#include "kenosets/countstore.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

#include "common/core/drawline.h"
#include "common/core/textfile.h"

namespace kenosets {
namespace fs = std::filesystem;

namespace {

// Records per block of the sequential reads and writes (4 MB).
constexpr std::int64_t kBlockRecords = std::int64_t{1} << 20;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File openForReading(const fs::path& file) {
    std::error_code ec;
    if (fs::is_directory(file, ec))
        return nullptr;
    return File(std::fopen(file.c_str(), "rb"));
}

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Walks the k-sets of one sorted draw, the first position outermost, and
// raises the byte of each set's record. `terms` holds C(pool - a, k - j)
// for the number a at each draw position p and each set position j.
class SetCounter {
public:
    SetCounter(const std::int64_t* terms, int k, std::int64_t records, std::uint8_t* added)
        : terms_(terms), k_(k), records_(records), added_(added) {}

    void walk(int j, int start, std::int64_t partial) const {
        const std::int64_t* row = terms_ + j * suite::kKenoCount;
        if (j == k_ - 1) {
            for (int p = start; p < suite::kKenoCount; ++p) {
                const std::int64_t index = records_ - partial - row[p] - 1;
                if (index < 0 || index >= records_)
                    continue;  // never for a checked draw
                std::uint8_t& b = added_[index];
                b = static_cast<std::uint8_t>(b + (b < kMaxCount));
            }
            return;
        }
        for (int p = start; p <= suite::kKenoCount - (k_ - j); ++p)
            walk(j + 1, p + 1, partial + row[p]);
    }

private:
    const std::int64_t* terms_;
    int k_;
    std::int64_t records_;
    std::uint8_t* added_;
};

// Whether any of the bytes is not zero, eight at a time.
bool anyAdded(const std::uint8_t* bytes, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, bytes + i, 8);
        if (w)
            return true;
    }
    for (; i < n; ++i)
        if (bytes[i])
            return true;
    return false;
}

// Raises the records of one block by their added counts.
void applyAdded(unsigned char* block, const std::uint8_t* added, std::size_t n) {
    for (std::size_t start = 0; start < n; start += 64) {
        const std::size_t end = std::min(n, start + 64);
        if (!anyAdded(added + start, end - start))
            continue;
        for (std::size_t i = start; i < end; ++i) {
            if (!added[i])
                continue;
            unsigned char* rec = block + i * kRecordSize;
            const int count = std::min(kMaxCount, recordCount(rec) + added[i]);
            const Record r = countRecord(count);
            std::memcpy(rec, r.data(), kRecordSize);
        }
    }
}

}  // namespace

Record countRecord(int count) {
    count = std::clamp(count, 0, kMaxCount);
    return {2, 0, static_cast<unsigned char>('0' + count / 10), static_cast<unsigned char>('0' + count % 10)};
}

int recordCount(const unsigned char* record) {
    if (record[0] == 2 && record[1] == 0 && isDigit(record[2]) && isDigit(record[3]))
        return (record[2] - '0') * 10 + (record[3] - '0');
    const int length = record[0] | (record[1] << 8);
    const int chars = std::min(length, 2);
    int i = 0;
    while (i < chars && record[2 + i] == ' ')
        ++i;
    int v = 0;
    for (; i < chars && isDigit(record[2 + i]); ++i)
        v = v * 10 + (record[2 + i] - '0');
    return v;
}

bool storeExists(const fs::path& store) { return openForReading(store) != nullptr; }

std::optional<int> readMarker(const fs::path& marker) {
    const auto text = suite::readTextFile(marker);
    if (!text)
        return std::nullopt;
    std::size_t i = 0;
    const std::string& t = *text;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\r' || t[i] == '\n'))
        ++i;
    if (i == t.size())
        return std::nullopt;
    bool negative = false;
    if (t[i] == '-' || t[i] == '+')
        negative = t[i++] == '-';
    long long v = 0;
    for (; i < t.size() && isDigit(static_cast<unsigned char>(t[i])); ++i)
        v = std::min<long long>(v * 10 + (t[i] - '0'), INT_MAX);
    return static_cast<int>(negative ? -v : v);
}

std::string markerBytes(int serial) {
    std::string out(1, ' ');
    out += std::to_string(serial);
    out += " \r\n";
    return out;
}

std::optional<int> readCount(const fs::path& store, std::int64_t record, std::int64_t records) {
    if (record < 1 || record > records)
        return std::nullopt;
    const File f = openForReading(store);
    if (!f)
        return std::nullopt;
    if (std::fseek(f.get(), static_cast<long>((record - 1) * static_cast<std::int64_t>(kRecordSize)), SEEK_SET) != 0)
        return std::nullopt;
    unsigned char rec[kRecordSize];
    const std::size_t got = std::fread(rec, 1, kRecordSize, f.get());
    if (got < kRecordSize) {
        if (std::ferror(f.get()))
            return std::nullopt;
        return 0;
    }
    return recordCount(rec);
}

RebuildStatus rebuildStore(const fs::path& store, const fs::path& marker, std::int64_t records,
                           suite::WorkObserver& observer) {
    std::error_code ec;
    fs::remove(store, ec);
    fs::remove(marker, ec);

    suite::AtomicFileWriter writer;
    if (!writer.open(store))
        return RebuildStatus::StoreFailed;
    const Record zero = countRecord(0);
    std::string block(static_cast<std::size_t>(std::min(records, kBlockRecords / 4)) * kRecordSize, '\0');
    for (std::size_t i = 0; i < block.size(); i += kRecordSize)
        std::memcpy(block.data() + i, zero.data(), kRecordSize);
    const auto perBlock = static_cast<std::int64_t>(block.size() / kRecordSize);
    for (std::int64_t done = 0; done < records;) {
        const std::int64_t n = std::min(perBlock, records - done);
        writer.write(std::string_view(block.data(), static_cast<std::size_t>(n) * kRecordSize));
        done += n;
        observer.progress(done);
        if (observer.stopRequested()) {
            writer.discard();
            return RebuildStatus::Stopped;
        }
    }
    if (!writer.commit())
        return RebuildStatus::StoreFailed;
    if (fs::exists(fs::symlink_status(marker, ec)))
        return RebuildStatus::MarkerLeft;
    return RebuildStatus::Written;
}

std::optional<std::array<int, 20>> drawSet(std::string_view line, int pool) {
    static_assert(suite::kKenoCount == 20);
    std::array<int, 20> draw{};
    const std::vector<int> numbers = suite::drawLineNumbers(line, suite::kKenoCount);
    std::copy(numbers.begin(), numbers.end(), draw.begin());
    std::sort(draw.begin(), draw.end());
    for (std::size_t i = 0; i < draw.size(); ++i)
        if (draw[i] < 1 || draw[i] > pool || (i && draw[i] == draw[i - 1]))
            return std::nullopt;
    return draw;
}

void countDrawSets(const SubsetRanker& ranker, const std::array<int, 20>& draw, std::vector<std::uint8_t>& added) {
    const int k = ranker.k();
    std::array<std::int64_t, kMaxSetSize * suite::kKenoCount> terms{};
    for (int j = 0; j < k; ++j)
        for (int p = 0; p < suite::kKenoCount; ++p)
            terms[static_cast<std::size_t>(j * suite::kKenoCount + p)] =
                ranker.term(j, draw[static_cast<std::size_t>(p)]);
    if (added.size() < static_cast<std::size_t>(ranker.records()))
        return;
    SetCounter(terms.data(), k, ranker.records(), added.data()).walk(0, 0, 0);
}

AddOutcome addDraws(const fs::path& store, const fs::path& marker, const SubsetRanker& ranker,
                    const std::vector<std::string>& lines, int markerValue, suite::WorkObserver& observer) {
    AddOutcome out;
    const std::int64_t records = ranker.records();
    std::vector<std::uint8_t> added;

    observer.stageStarted(1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        observer.progress(static_cast<std::int64_t>(i));
        if (observer.stopRequested())
            return {AddStatus::Stopped};
        const int serial = suite::drawSerial(lines[i]);
        if (serial <= markerValue)
            continue;
        const auto draw = drawSet(lines[i], ranker.pool());
        if (!draw) {
            ++out.linesPassedOver;
            continue;
        }
        if (added.empty())
            added.assign(static_cast<std::size_t>(records), 0);
        countDrawSets(ranker, *draw, added);
        ++out.linesAdded;
        out.newMarker = out.linesAdded == 1 ? serial : std::max(out.newMarker, serial);
    }
    observer.progress(static_cast<std::int64_t>(lines.size()));
    if (out.linesAdded == 0)
        return out;

    // The new store, written whole beside the old one from its records and
    // the counts added.
    observer.stageStarted(2);
    const auto fail = [&out](AddStatus s) {
        out.status = s;
        return out;
    };
    const File in = openForReading(store);
    if (!in)
        return fail(AddStatus::StoreFailed);
    suite::AtomicFileWriter writer;
    if (!writer.open(store))
        return fail(AddStatus::StoreFailed);
    std::vector<unsigned char> block(static_cast<std::size_t>(std::min(records, kBlockRecords)) * kRecordSize);
    bool shortFile = false;
    for (std::int64_t first = 0; first < records;) {
        const auto n = static_cast<std::size_t>(std::min(kBlockRecords, records - first));
        const std::size_t want = n * kRecordSize;
        const std::size_t got = shortFile ? 0 : std::fread(block.data(), 1, want, in.get());
        if (got < want) {
            if (std::ferror(in.get()))
                return fail(AddStatus::StoreFailed);
            // Records a short store lacks count 0.
            shortFile = true;
            const Record zero = countRecord(0);
            for (std::size_t b = got - got % kRecordSize; b < want; b += kRecordSize)
                std::memcpy(block.data() + b, zero.data(), kRecordSize);
        }
        applyAdded(block.data(), added.data() + first, n);
        writer.write(std::string_view(reinterpret_cast<const char*>(block.data()), want));
        first += static_cast<std::int64_t>(n);
        observer.progress(first);
        if (observer.stopRequested()) {
            writer.discard();
            return fail(AddStatus::Stopped);
        }
    }
    if (!writer.prepare())
        return fail(AddStatus::StoreFailed);

    // The marker is ready on disk before the store is put in place, and
    // goes in place after it.
    suite::AtomicFileWriter markerWriter;
    if (!markerWriter.open(marker))
        return fail(AddStatus::MarkerFailed);
    markerWriter.write(markerBytes(out.newMarker));
    if (!markerWriter.prepare())
        return fail(AddStatus::MarkerFailed);
    if (!writer.commit()) {
        markerWriter.discard();
        return fail(AddStatus::StoreFailed);
    }
    out.storeReplaced = true;
    if (!markerWriter.commit())
        return fail(AddStatus::MarkerFailed);
    out.status = AddStatus::Added;
    return out;
}

}  // namespace kenosets
