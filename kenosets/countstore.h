#pragma once
// The count store: one file with a 4-byte record per set (record r at
// byte 4(r - 1)), each record the count as a counted text: a 16-bit
// little-endian length, always 2, then two ASCII digits "00".."99". Beside
// it the last-added marker: the serial of the newest draw counted.
//
// A rebuild writes the store front to back in large blocks. Adding draws
// counts the new draws' sets in memory, one byte per set, then writes the
// whole store once (a temporary file put in place in one step) and only
// then the marker, so that a draw is never counted twice and a failed
// write leaves both files as they were.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/work.h"
#include "kenosets/subsetrank.h"

namespace kenosets {

inline constexpr std::size_t kRecordSize = 4;
// A count is two digits: it stays at 99.
inline constexpr int kMaxCount = 99;

using Record = std::array<unsigned char, kRecordSize>;

// The record of a count 0..99 (02 00 and two digits).
Record countRecord(int count);
// The count a record holds: the value of the leading digits of its text
// (its length field, at most the two characters the record has); 0 when
// the text starts with no digit.
int recordCount(const unsigned char* record);

// Whether the store can be opened for reading.
bool storeExists(const std::filesystem::path& store);

// The marker's first number; no value when the file is missing or holds
// no number.
std::optional<int> readMarker(const std::filesystem::path& marker);
// The marker file's bytes: a blank, the serial, a blank, CR LF.
std::string markerBytes(int serial);

// The count of record `record` of a store of `records` records; no value
// when the record lies outside 1..records or the store cannot be read. A
// record past the end of a short file counts 0.
std::optional<int> readCount(const std::filesystem::path& store, std::int64_t record, std::int64_t records);

enum class RebuildStatus {
    Written,      // every record written, no marker left
    StoreFailed,  // the store could not be written whole; it is gone
    MarkerLeft,   // the store was written, but the old marker could not be removed
    Stopped,
};

// Deletes the store and the marker, then writes `records` records of 0.
// observer: progress(records written) once a block.
RebuildStatus rebuildStore(const std::filesystem::path& store, const std::filesystem::path& marker,
                           std::int64_t records, suite::WorkObserver& observer);

// A history line as add draws counts it: 20 different numbers of
// 1..pool, put in ascending order. No value for any other line (a short
// line, a repeated number, a number out of range): it is passed over.
std::optional<std::array<int, 20>> drawSet(std::string_view line, int pool);

enum class AddStatus {
    Added,         // store and marker written
    NothingNew,    // no line above the marker: nothing written
    StoreFailed,   // the store could not be read or written whole: both files as they were
    MarkerFailed,  // the marker could not be written (see storeReplaced)
    Stopped,       // nothing written
};

struct AddOutcome {
    AddStatus status = AddStatus::NothingNew;
    std::size_t linesAdded = 0;
    std::size_t linesPassedOver = 0;  // above the marker but no draw line
    int newMarker = 0;                // the highest serial added
    bool storeReplaced = false;       // the new counts are in place
};

// Adds every line of the history whose serial lies above `marker`.
// observer: stageStarted(1), progress(lines handled) per line; then
// stageStarted(2), progress(records written) per block.
AddOutcome addDraws(const std::filesystem::path& store, const std::filesystem::path& marker, const SubsetRanker& ranker,
                    const std::vector<std::string>& lines, int markerValue, suite::WorkObserver& observer);

// The counting half of add draws: each set of a draw line raises its
// byte (saturating at 99) in `added`, one byte per record.
void countDrawSets(const SubsetRanker& ranker, const std::array<int, 20>& draw, std::vector<std::uint8_t>& added);

}  // namespace kenosets
