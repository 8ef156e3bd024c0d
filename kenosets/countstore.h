#pragma once
// The count store: one file with a 4-byte record per set (record r at
// byte 4(r - 1)), each record the count as a counted text: a 16-bit
// little-endian length, always 2, then two ASCII digits "00".."99". Beside
// it the last-added marker: the serial of the newest draw counted.
//
// Store and marker always change together. An action that changes them
// (rebuild, add draws) holds the store's lock (StoreLock) from the marker
// read to its last write, so that a second running copy never counts the
// same draws again. Each change is journalled in a side file beside the
// store before the store is touched:
// - a few draws (a day's) are added in place: the journal keeps the old
//   bytes of the records they touch, and an add that died is undone from it;
// - a rebuild, or an add of more draws (chooseAddWay), writes a whole new
//   store beside the old one ("<store>.new") and the journal names the
//   marker that goes with it; once the journal is written, a dead action is
//   finished from it.
// The next action on the store, or the program's start, settles what a dead
// action left (recoverStore). A folder that takes no new file (no write
// permission, store and marker writable) gets no side files: there the
// lock is taken on the store itself and the store is written in place, in
// blocks, without a journal. While it is, the store carries a mark past its
// last record, where no reader of records looks: a mark left by a writer
// that died tells that the counts are no longer sure, and the store is
// refused until a rebuild; a mark that says every record was written lets
// the next start finish the marker. The marker itself keeps its format.
//
// Reading the counts takes the lock shared (StoreReading): never beside a
// copy that changes the store, and only once what a dead one left is
// settled.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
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

// A store, its marker, and the side files of the actions that change them.
struct StoreFiles {
    StoreFiles(std::filesystem::path store, std::filesystem::path marker);
    std::filesystem::path store;   // as the folder names it: it may be a link
    std::filesystem::path marker;  // written through a link as well
    std::filesystem::path target;  // the file the store finally names, which is written
    // Beside the target, there only while an action runs (or after one died).
    std::filesystem::path lockFile() const;     // "<store>.lock"
    std::filesystem::path journalFile() const;  // "<store>.journal"
    std::filesystem::path freshFile() const;    // "<store>.new": a whole new store
};

// The lock of one store, tried once when made and held while it lives.
// It is the kernel's lock on the lock file (on the store itself where the
// folder takes no lock file), so a copy that died holding it never blocks
// the next one. A change holds it alone; readers share it. The lock file
// is removed on release by the last holder.
class StoreLock {
public:
    enum class Mode { Change, Read };
    enum class State {
        Held,
        Busy,         // a copy (or another action of this one) changes the store
        Reading,      // asked for a change: copies read the store
        Unavailable,  // neither the lock file nor the store can be opened
    };
    explicit StoreLock(const StoreFiles& files, Mode mode = Mode::Change);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    State state() const { return state_; }
    bool held() const { return state_ == State::Held; }
    Mode mode() const { return mode_; }
    // A held change lock becomes a shared one. False when another copy
    // took it for a change in between: it is then no longer held.
    bool share();

private:
    Mode mode_;
    State state_ = State::Unavailable;
    int fd_ = -1;
    std::filesystem::path lockFile_;  // removed on release; empty when the store itself is locked
};

// Steps of a store change, for tests that make one fail or end the process
// there: each is announced just before it is taken.
enum class StoreStep {
    FreshHalfway,  // half of the new store written
    WriteJournal,
    PatchStore,    // the journal is on disk; the store is still as it was
    PatchHalfway,  // half of the touched records written
    WriteMarker,   // the store's new records are on disk
    ReplaceStore,  // the marker is written; the new store goes in place next
    DropJournal,   // store and marker both changed
    Reserve,       // the working memory of an add is taken next; nothing changed yet
    MarkStore,     // in place: the store is marked as being written next; nothing changed yet
    WriteBlock,    // a block of a whole store is written next (once a block)
    WriteSpan,     // a span of touched records is written next (once a span)
    UnmarkStore,   // in place: store and marker both changed; the mark goes next
};

class StoreFaults {
public:
    virtual ~StoreFaults() = default;
    // False makes the step fail as a full disk or a refused write would.
    virtual bool proceed(StoreStep step) = 0;
};

enum class Recovery {
    Clean,       // nothing was left half done
    RolledBack,  // an add that died was undone: no draw of it counted
    Completed,   // an action that died past its point of no return was finished
    Failed,      // the journal could not be applied; it stays for the next try
    Damaged,     // a writer in place died before its last record: only a rebuild helps
};

// With the change lock held: settles what an action that died left behind
// (see the top of this file), and removes the temporary files that dead
// writers left beside the store and the marker.
Recovery recoverStore(const StoreFiles& files, const StoreLock& lock);

// Whether a reading action may read the counts.
enum class ReadAccess {
    Ready,
    InUse,      // a copy changes the store (or died doing so and still holds it)
    Unsettled,  // a change left half done could not be settled (see Recovery::Failed)
    Damaged,    // see Recovery::Damaged
};

// The store held for reading while this lives: what a dead writer left is
// settled first (with the lock held alone for that moment). While a copy
// changes the store, `keepWaiting` is asked after each try whether to try
// again (it waits, bounded, as it likes); once it says no, the access is
// InUse. Where no lock can be had at all (the store missing, a file system
// without locks) the store is read as it is.
class StoreReading {
public:
    StoreReading(const StoreFiles& files, const std::function<bool()>& keepWaiting);
    ~StoreReading();
    StoreReading(const StoreReading&) = delete;
    StoreReading& operator=(const StoreReading&) = delete;
    ReadAccess access() const { return access_; }
    bool ready() const { return access_ == ReadAccess::Ready; }

private:
    std::unique_ptr<StoreLock> lock_;
    ReadAccess access_ = ReadAccess::InUse;
};

// How a rebuild or an add ended. Whatever failed, store and marker are as
// they were, except where said.
enum class StoreStatus {
    Done,          // store and marker both changed
    NothingNew,    // an add found no line above the marker: nothing written
    StoreFailed,   // the store could not be read or written
    MarkerFailed,  // the marker could not be written (or, for a rebuild, removed)
    Stopped,
    Unsettled,  // a change left half done, by this action or one before, could not be
                // settled; its journal stays for the next try (see recoverStore)
    Damaged,    // written in place without a journal, and cut off (by this action or one
                // before): the counts are no longer sure
    NoMemory,   // the working memory could not be had: nothing changed
};

// With the lock held: a store of `records` records of 0, and no draw
// counted (the marker removed, or set to 0 where it cannot be: a link, a
// folder that takes no change). observer: progress(records written) once
// a block.
StoreStatus rebuildStore(const StoreFiles& files, const StoreLock& lock, std::int64_t records,
                         suite::WorkObserver& observer, StoreFaults* faults = nullptr);

// A history line as add draws counts it: 20 different numbers of
// 1..pool, put in ascending order. No value for any other line (a short
// line, a repeated number, a number out of range): it is passed over.
std::optional<std::array<int, 20>> drawSet(std::string_view line, int pool);

// How an add changes the store.
enum class AddWay {
    Choose,   // by the share of records the draws touch
    Patch,    // only the touched records, in place
    Rewrite,  // every record, into a whole new store
};

// The way for `draws` draws of `setsPerDraw` sets each on a store of
// `records` records: in place while they touch a small share of it.
AddWay chooseAddWay(std::size_t draws, std::int64_t setsPerDraw, std::int64_t records);

struct AddOutcome {
    StoreStatus status = StoreStatus::NothingNew;
    std::size_t linesAdded = 0;
    std::size_t linesPassedOver = 0;  // above the marker but no draw line
    int newMarker = 0;                // the highest serial added
    AddWay way = AddWay::Choose;      // the way taken, once there was a draw to add
};

struct AddOptions {
    AddWay way = AddWay::Choose;
    StoreFaults* faults = nullptr;
};

// With the lock held: adds every line of the history whose serial lies
// above the marker, and moves the marker to the highest serial added.
// observer: stageStarted(1), progress(lines handled) per line counted;
// then stageStarted(2), progress(records reached) as the store is written.
AddOutcome addDraws(const StoreFiles& files, const StoreLock& lock, const SubsetRanker& ranker,
                    const std::vector<std::string>& lines, suite::WorkObserver& observer,
                    const AddOptions& options = {});

// The sets of one draw (20 different numbers, ascending) one after the
// other, in ascending record order: a whole rewrite walks every new draw
// this way block by block, so that it needs a byte per record of a block,
// not of the store.
class DrawSets {
public:
    DrawSets(const SubsetRanker& ranker, const std::array<int, 20>& draw);
    // Every set of the draw was counted.
    bool done() const { return done_; }
    // Counts the sets from the one at hand up to (not with) record index
    // `end` into their bytes (saturating at 99): `added[i - first]` is the
    // byte of record index i, and no set before `first` is left. The walk
    // then stands at the first set at or past `end`.
    void countBelow(std::int64_t first, std::int64_t end, std::uint8_t* added);

private:
    void carry();

    const SubsetRanker* ranker_;
    std::array<std::uint8_t, 20> numbers_{};
    std::array<std::uint8_t, kMaxSetSize> at_{};      // the draw positions of the set
    std::array<std::int64_t, kMaxSetSize> before_{};  // the sum of the rank terms before each position
    std::array<std::int64_t, 20> lastTerms_{};        // the last position's term of each number
    std::int64_t last_ = 0;                           // records - 1
    int k_ = 0;
    bool done_ = false;
};

// Each set of a draw line raises its byte (saturating at 99) in `added`,
// one byte per record of the whole store.
void countDrawSets(const SubsetRanker& ranker, const std::array<int, 20>& draw, std::vector<std::uint8_t>& added);

}  // namespace kenosets
