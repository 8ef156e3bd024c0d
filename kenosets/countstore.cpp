#include "kenosets/countstore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>

#include "common/core/drawline.h"
#include "common/core/textfile.h"

namespace kenosets {
namespace fs = std::filesystem;

namespace {

// Records per block of the sequential reads and writes (4 MB).
constexpr std::int64_t kBlockRecords = std::int64_t{1} << 20;
// Touched records at most this many records apart are read and written as
// one span: fewer calls for a few more bytes.
constexpr std::int64_t kSpanGap = 16;
// An add goes in place while its sets number at most this share of the
// records: past about that, writing the touched records one span at a
// time costs more than writing the whole store (see the benchmark's adds
// at the limit).
constexpr std::int64_t kPatchShare = 256;

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// --- plain file calls --------------------------------------------------------

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes, telling whether the writes before reached the file.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAt(int fd, const unsigned char* data, std::size_t n, std::int64_t at) {
    while (n > 0) {
        const ssize_t w = ::pwrite(fd, data, n, static_cast<off_t>(at));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        data += w;
        n -= static_cast<std::size_t>(w);
        at += w;
    }
    return true;
}

// Reads up to n bytes; how many there were before the end of the file, or
// no value on a read error.
std::optional<std::size_t> readAt(int fd, unsigned char* data, std::size_t n, std::int64_t at) {
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = ::pread(fd, data + got, n - got, static_cast<off_t>(at) + static_cast<off_t>(got));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return std::nullopt;
        if (r == 0)
            break;
        got += static_cast<std::size_t>(r);
    }
    return got;
}

std::optional<std::string> fileBytes(const fs::path& file) {
    const Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    const auto got = readAt(fd.get(), reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), 0);
    if (!got)
        return std::nullopt;
    bytes.resize(*got);
    return bytes;
}

// Makes a rename or a removal in the folder of `file` last.
void syncFolderOf(const fs::path& file) {
    fs::path dir = file.parent_path();
    if (dir.empty())
        dir = ".";
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);  // best effort: the change itself already happened
    ::close(fd);
}

bool refusedByFolder(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// A side file beside the store, made anew. -1 with errno set when it cannot
// be; a folder without write permission refuses it with EACCES.
int createSideFile(const fs::path& file) {
    if (suite::AtomicFileWriter::temporaryFilesRefused()) {
        errno = EACCES;
        return -1;
    }
    return ::open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

bool removeFile(const fs::path& file) {
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) {
        syncFolderOf(file);
        return true;
    }
    return false;
}

bool present(const fs::path& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

// --- the marker ----------------------------------------------------------------

// The marker's bytes before an action: put back if the action is undone.
// No value: there was no marker.
using MarkerBytes = std::optional<std::string>;

MarkerBytes markerBefore(const fs::path& marker) { return fileBytes(marker); }

bool restoreMarker(const fs::path& marker, const MarkerBytes& before) {
    const MarkerBytes now = fileBytes(marker);
    if (now == before)
        return true;
    if (!before)  // made by the action, through a link where the marker is one
        return removeFile(suite::finalTarget(marker));
    return suite::writeFileAtomic(marker, *before);
}

// Makes the marker say `after`; a value below 0 means no draw counted: the
// marker goes, or says 0 where it cannot go (a link, which stays a link; a
// folder that takes no change).
bool settleMarker(const fs::path& marker, int after) {
    if (after >= 0)
        return readMarker(marker) == after || suite::writeFileAtomic(marker, markerBytes(after));
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(marker, ec);
    if (!fs::exists(st))
        return true;
    if (!fs::is_symlink(st) && removeFile(marker))
        return true;
    return readMarker(marker).value_or(0) == 0 || suite::writeFileAtomic(marker, markerBytes(0));
}

// --- the journal ---------------------------------------------------------------
//
// "KENOJRN1", the kind, the marker after the action (below 0: none), the
// marker's bytes before it (length, below 0: no marker), the spans of old
// records (count; then offset, length and bytes of each), and a checksum
// of everything before it. A journal that does not read whole was cut off
// while it was written, before anything else changed.

constexpr char kJournalMagic[8] = {'K', 'E', 'N', 'O', 'J', 'R', 'N', '1'};

enum class JournalKind : std::uint32_t { Patch = 1, Replace = 2 };

struct Span {
    std::int64_t first = 0;  // record index, from 0
    std::int64_t count = 0;  // records
    std::size_t at = 0;      // where its bytes start in the span buffer
};

struct Journal {
    JournalKind kind = JournalKind::Patch;
    int markerAfter = -1;
    MarkerBytes markerBefore;
    std::vector<Span> spans;
    std::string old;  // the spans' old bytes, one after the other
};

std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

template <class T>
void put(std::string& out, T v) {
    char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    out.append(b, sizeof(T));
}

template <class T>
bool take(std::string_view& in, T& v) {
    if (in.size() < sizeof(T))
        return false;
    std::memcpy(&v, in.data(), sizeof(T));
    in.remove_prefix(sizeof(T));
    return true;
}

std::string journalBytes(const Journal& j) {
    std::string out(kJournalMagic, sizeof kJournalMagic);
    put(out, static_cast<std::uint32_t>(j.kind));
    put(out, static_cast<std::int32_t>(j.markerAfter));
    put(out, static_cast<std::int64_t>(j.markerBefore ? static_cast<std::int64_t>(j.markerBefore->size()) : -1));
    if (j.markerBefore)
        out += *j.markerBefore;
    put(out, static_cast<std::uint64_t>(j.spans.size()));
    for (const Span& s : j.spans) {
        put(out, static_cast<std::int64_t>(s.first));
        put(out, static_cast<std::int64_t>(s.count));
        out.append(j.old, s.at, static_cast<std::size_t>(s.count) * kRecordSize);
    }
    put(out, checksum(out));
    return out;
}

std::optional<Journal> parseJournal(std::string_view bytes) {
    if (bytes.size() < sizeof kJournalMagic + sizeof(std::uint64_t))
        return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - sizeof(std::uint64_t));
    std::uint64_t sum = 0;
    std::memcpy(&sum, bytes.data() + body.size(), sizeof sum);
    if (sum != checksum(body) || body.substr(0, sizeof kJournalMagic) != std::string_view(kJournalMagic, 8))
        return std::nullopt;
    std::string_view in = body.substr(sizeof kJournalMagic);
    Journal j;
    std::uint32_t kind = 0;
    std::int32_t after = 0;
    std::int64_t beforeSize = 0;
    std::uint64_t spans = 0;
    if (!take(in, kind) || !take(in, after) || !take(in, beforeSize))
        return std::nullopt;
    if (kind != static_cast<std::uint32_t>(JournalKind::Patch) &&
        kind != static_cast<std::uint32_t>(JournalKind::Replace))
        return std::nullopt;
    j.kind = static_cast<JournalKind>(kind);
    j.markerAfter = after;
    if (beforeSize >= 0) {
        if (static_cast<std::uint64_t>(beforeSize) > in.size())
            return std::nullopt;
        j.markerBefore = std::string(in.substr(0, static_cast<std::size_t>(beforeSize)));
        in.remove_prefix(static_cast<std::size_t>(beforeSize));
    }
    if (!take(in, spans))
        return std::nullopt;
    for (std::uint64_t i = 0; i < spans; ++i) {
        Span s;
        if (!take(in, s.first) || !take(in, s.count) || s.first < 0 || s.count < 0 ||
            static_cast<std::uint64_t>(s.count) > in.size() / kRecordSize)
            return std::nullopt;
        s.at = j.old.size();
        const std::size_t n = static_cast<std::size_t>(s.count) * kRecordSize;
        j.old.append(in.substr(0, n));
        in.remove_prefix(n);
        j.spans.push_back(s);
    }
    if (!in.empty())
        return std::nullopt;
    return j;
}

// Writes the journal and makes it last before anything it guards changes.
// False when it cannot; `refused` tells that the folder takes no new file.
bool writeJournal(const fs::path& file, const Journal& j, bool& refused) {
    refused = false;
    Fd fd(createSideFile(file));
    if (!fd) {
        refused = refusedByFolder(errno);
        return false;
    }
    const std::string bytes = journalBytes(j);
    const bool ok = writeAt(fd.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0) &&
                    ::fsync(fd.get()) == 0 && fd.close();
    if (!ok) {
        ::unlink(file.c_str());
        return false;
    }
    syncFolderOf(file);
    return true;
}

// Puts the old records of the first `written` spans of an add back.
bool rollBack(const fs::path& store, const Journal& j, std::size_t written) {
    const Fd fd(::open(store.c_str(), O_WRONLY | O_CLOEXEC));
    if (!fd)
        return false;
    for (std::size_t i = 0; i < written; ++i) {
        const Span& s = j.spans[i];
        if (!writeAt(fd.get(), reinterpret_cast<const unsigned char*>(j.old.data()) + s.at,
                     static_cast<std::size_t>(s.count) * kRecordSize, s.first * static_cast<std::int64_t>(kRecordSize)))
            return false;
    }
    return ::fdatasync(fd.get()) == 0;
}

Recovery settleJournal(const StoreFiles& files) {
    const fs::path journalFile = files.journalFile();
    const auto bytes = fileBytes(journalFile);
    if (!bytes)
        return Recovery::Failed;
    const std::optional<Journal> j = parseJournal(*bytes);
    if (!j)  // cut off while written: nothing it guards had changed
        return removeFile(journalFile) ? Recovery::Clean : Recovery::Failed;
    Recovery done = Recovery::Completed;
    if (j->kind == JournalKind::Patch) {
        // The marker moves only once every record is on disk.
        if (readMarker(files.marker) != j->markerAfter) {
            if (!rollBack(files.target, *j, j->spans.size()) || !restoreMarker(files.marker, j->markerBefore))
                return Recovery::Failed;
            done = Recovery::RolledBack;
        }
    } else {
        // The new store was whole before the journal was written.
        const fs::path fresh = files.freshFile();
        if (present(fresh)) {
            if (::rename(fresh.c_str(), files.target.c_str()) != 0)
                return Recovery::Failed;
            syncFolderOf(files.target);
        }
        if (!settleMarker(files.marker, j->markerAfter))
            return Recovery::Failed;
    }
    return removeFile(journalFile) ? done : Recovery::Failed;
}

// --- the mark of a store written in place ---------------------------------------
//
// Where the folder takes no side file, the store carries its change's one
// fact itself: 32 bytes past its records, made before the first record
// changes and cut off once the marker follows. The phase, the marker that
// goes with the new records, the store's length once done, a checksum of
// those, and "KENOIRAS" last, so that it is found from the end of the file
// (records never end that way).

constexpr char kMarkMagic[8] = {'K', 'E', 'N', 'O', 'I', 'R', 'A', 'S'};
constexpr std::size_t kMarkSize = 32;

enum class MarkPhase : std::uint32_t {
    Writing = 1,  // records are being written: cut off here, the counts are unsure
    Written = 2,  // every record is on disk: only the marker may lag behind
};

struct StoreMark {
    MarkPhase phase = MarkPhase::Writing;
    std::int32_t markerAfter = -1;  // below 0: no draw counted (a rebuild)
    std::int64_t size = 0;          // the store's length once done
};

std::string markBytes(const StoreMark& m) {
    std::string out;
    put(out, static_cast<std::uint32_t>(m.phase));
    put(out, m.markerAfter);
    put(out, m.size);
    put(out, checksum(out));
    out.append(kMarkMagic, sizeof kMarkMagic);
    return out;
}

struct MarkFound {
    bool present = false;           // the store ends in a mark
    std::optional<StoreMark> mark;  // no value: one that does not read whole
};

MarkFound findMark(int fd) {
    MarkFound found;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < static_cast<off_t>(kMarkSize))
        return found;
    unsigned char b[kMarkSize];
    if (readAt(fd, b, kMarkSize, st.st_size - static_cast<off_t>(kMarkSize)) != kMarkSize ||
        std::memcmp(b + kMarkSize - sizeof kMarkMagic, kMarkMagic, sizeof kMarkMagic) != 0)
        return found;
    found.present = true;
    std::string_view in(reinterpret_cast<const char*>(b), 16);
    std::uint64_t sum = 0;
    std::memcpy(&sum, b + 16, sizeof sum);
    if (sum != checksum(in))
        return found;
    StoreMark m;
    std::uint32_t phase = 0;
    take(in, phase);
    take(in, m.markerAfter);
    take(in, m.size);
    if ((phase != static_cast<std::uint32_t>(MarkPhase::Writing) &&
         phase != static_cast<std::uint32_t>(MarkPhase::Written)) ||
        m.size < 0)
        return found;
    m.phase = static_cast<MarkPhase>(phase);
    found.mark = m;
    return found;
}

// Writes the mark at `at` and makes it last before anything it guards changes.
bool writeMark(int fd, std::int64_t at, const StoreMark& m) {
    const std::string bytes = markBytes(m);
    return writeAt(fd, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), at) && ::fdatasync(fd) == 0;
}

// Cuts the mark (and anything else past `size`) off.
bool dropMark(int fd, std::int64_t size) {
    return ::ftruncate(fd, static_cast<off_t>(size)) == 0 && ::fdatasync(fd) == 0;
}

bool storeMarked(const fs::path& store) {
    const Fd fd(::open(store.c_str(), O_RDONLY | O_CLOEXEC));
    return fd && findMark(fd.get()).present;
}

// A store left marked: finished where every record was written, else
// damaged for good (until a rebuild).
Recovery settleMark(const StoreFiles& files) {
    Fd fd(::open(files.target.c_str(), O_RDWR | O_CLOEXEC));
    if (!fd) {
        const Fd readOnly(::open(files.target.c_str(), O_RDONLY | O_CLOEXEC));
        if (!readOnly)
            return Recovery::Clean;  // no store: nothing to settle
        const MarkFound found = findMark(readOnly.get());
        if (!found.present)
            return Recovery::Clean;
        return found.mark && found.mark->phase == MarkPhase::Written ? Recovery::Failed : Recovery::Damaged;
    }
    const MarkFound found = findMark(fd.get());
    if (!found.present)
        return Recovery::Clean;
    if (!found.mark || found.mark->phase != MarkPhase::Written)
        return Recovery::Damaged;
    if (!settleMarker(files.marker, found.mark->markerAfter) || !dropMark(fd.get(), found.mark->size))
        return Recovery::Failed;
    return Recovery::Completed;
}

// --- counting -----------------------------------------------------------------

// Walks the k-sets of one sorted draw, the first position outermost, in
// ascending record order, and hands each set's record index (from 0) to
// `visit`. `terms` holds C(pool - a, k - j) for the number a at each draw
// position p and each set position j.
template <class Visit>
void walkSets(const std::int64_t* terms, int k, std::int64_t records, int j, int start, std::int64_t partial,
              Visit& visit) {
    const std::int64_t* row = terms + j * suite::kKenoCount;
    if (j == k - 1) {
        for (int p = start; p < suite::kKenoCount; ++p) {
            const std::int64_t index = records - partial - row[p] - 1;
            if (index >= 0 && index < records)  // never outside for a checked draw
                visit(index);
        }
        return;
    }
    for (int p = start; p <= suite::kKenoCount - (k - j); ++p)
        walkSets(terms, k, records, j + 1, p + 1, partial + row[p], visit);
}

template <class Visit>
void forEachSet(const SubsetRanker& ranker, const std::array<int, 20>& draw, Visit visit) {
    const int k = ranker.k();
    std::array<std::int64_t, kMaxSetSize * suite::kKenoCount> terms{};
    for (int j = 0; j < k; ++j)
        for (int p = 0; p < suite::kKenoCount; ++p)
            terms[static_cast<std::size_t>(j * suite::kKenoCount + p)] =
                ranker.term(j, draw[static_cast<std::size_t>(p)]);
    walkSets(terms.data(), k, ranker.records(), 0, 0, 0, visit);
}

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

void raiseRecord(unsigned char* rec, int added) {
    const Record r = countRecord(std::min(kMaxCount, recordCount(rec) + added));
    std::memcpy(rec, r.data(), kRecordSize);
}

// Raises the records of one block by their added counts.
void applyAdded(unsigned char* block, const std::uint8_t* added, std::size_t n) {
    for (std::size_t start = 0; start < n; start += 64) {
        const std::size_t end = std::min(n, start + 64);
        if (!anyAdded(added + start, end - start))
            continue;
        for (std::size_t i = start; i < end; ++i)
            if (added[i])
                raiseRecord(block + i * kRecordSize, added[i]);
    }
}

// The draws above the marker, with the index of their line.
struct NewDraw {
    std::size_t line = 0;
    std::array<int, 20> numbers{};
};

bool proceed(StoreFaults* faults, StoreStep s) { return !faults || faults->proceed(s); }

// The new store's file beside the old one, made empty. -1 where it cannot
// be made; `inPlace` then tells that the folder takes no new file, so that
// the store itself is to be written.
int openFresh(const StoreFiles& files, bool& inPlace) {
    const int fd = createSideFile(files.freshFile());
    inPlace = fd < 0 && refusedByFolder(errno);
    return fd;
}

// Makes the records from index `first` on in `block` (its size over 4 of
// them); false on a read error.
using Fill = std::function<bool(std::int64_t first, std::vector<unsigned char>& block)>;

// Writes a whole store of `records` records, block by block, and puts it in
// place together with its marker (`writeMarker` makes it say `markerAfter`;
// below 0: no draw counted). Into `fresh` beside the old store, then
// journalled and renamed over it; where there is no `fresh` (the folder
// takes no new file), into the store itself, marked as being written until
// the marker follows: cut off before its last block, nothing can undo it.
// `block` has room for a block already: nothing is allocated once the
// writing starts.
StoreStatus writeWholeStore(const StoreFiles& files, Fd& fresh, std::int64_t records, int markerAfter,
                            const MarkerBytes& before, std::vector<unsigned char>& block, const Fill& fill,
                            const std::function<bool()>& writeMarker, suite::WorkObserver& observer,
                            StoreFaults* faults) {
    const bool inPlace = !fresh;
    const Fd store(inPlace ? ::open(files.target.c_str(), O_RDWR | O_CLOEXEC) : -1);
    if (inPlace && !store)
        return StoreStatus::StoreFailed;
    const std::int64_t bytes = records * static_cast<std::int64_t>(kRecordSize);
    const fs::path freshFile = files.freshFile();
    const auto dropFresh = [&](StoreStatus failure) {
        fresh.close();
        ::unlink(freshFile.c_str());
        return failure;
    };
    // In place the mark goes past the records, and past whatever the file
    // held beyond them: it stays the file's end while the blocks are written.
    std::int64_t sizeBefore = 0;
    std::int64_t markAt = 0;
    if (inPlace) {
        struct stat st {};
        if (::fstat(store.get(), &st) != 0 || !S_ISREG(st.st_mode))
            return StoreStatus::StoreFailed;
        sizeBefore = st.st_size;
        markAt = std::max(sizeBefore, bytes);
        if (!proceed(faults, StoreStep::MarkStore) ||
            !writeMark(store.get(), markAt, {MarkPhase::Writing, markerAfter, bytes})) {
            ::ftruncate(store.get(), static_cast<off_t>(sizeBefore));  // a mark begun goes again
            return StoreStatus::StoreFailed;
        }
    }
    // In place, once a block is begun nothing can be undone: the store
    // stays marked.
    bool begun = false;
    const auto failed = [&](StoreStatus failure) {
        if (!inPlace)
            return dropFresh(failure);
        if (!begun && dropMark(store.get(), sizeBefore))
            return failure;
        return StoreStatus::Damaged;
    };
    struct stat st {};
    if (!inPlace && ::stat(files.target.c_str(), &st) == 0)
        ::fchmod(fresh.get(), st.st_mode & 07777);  // the old store's permissions
    const int out = inPlace ? store.get() : fresh.get();
    bool halfway = false;
    for (std::int64_t first = 0; first < records;) {
        const auto n = std::min(kBlockRecords, records - first);
        block.resize(static_cast<std::size_t>(n) * kRecordSize);
        const std::int64_t at = first * static_cast<std::int64_t>(kRecordSize);
        if (!proceed(faults, StoreStep::WriteBlock) || !fill(first, block))
            return failed(StoreStatus::StoreFailed);
        begun = true;
        if (!writeAt(out, block.data(), block.size(), at))
            return failed(StoreStatus::StoreFailed);
        first += n;
        observer.progress(first);
        // In place a half-written store cannot stop; the window still gets its turn.
        if (observer.stopRequested() && !inPlace)
            return dropFresh(StoreStatus::Stopped);
        if (!halfway && 2 * first >= records) {
            halfway = true;
            if (!proceed(faults, StoreStep::FreshHalfway))
                return failed(StoreStatus::StoreFailed);
        }
    }
    if (inPlace) {
        if (::fdatasync(out) != 0 || !writeMark(out, markAt, {MarkPhase::Written, markerAfter, bytes}))
            return StoreStatus::Damaged;
        // Every record is on disk: a marker that fails now is written by
        // the next start, from the mark.
        if (!proceed(faults, StoreStep::WriteMarker) || !writeMarker())
            return StoreStatus::Unsettled;
        if (proceed(faults, StoreStep::UnmarkStore))
            dropMark(out, bytes);  // left behind, the next start drops it
        return StoreStatus::Done;
    }
    if (::fsync(out) != 0 || !fresh.close())
        return dropFresh(StoreStatus::StoreFailed);

    Journal j;
    j.kind = JournalKind::Replace;
    j.markerAfter = markerAfter;
    j.markerBefore = before;
    bool refused = false;
    if (!proceed(faults, StoreStep::WriteJournal) || !writeJournal(files.journalFile(), j, refused))
        return dropFresh(StoreStatus::StoreFailed);
    // From here a crash is finished at the next start: the journal names
    // the marker that goes with the new store.
    const auto undo = [&](StoreStatus failure) {
        if (!restoreMarker(files.marker, before))
            return StoreStatus::Unsettled;
        ::unlink(freshFile.c_str());
        return removeFile(files.journalFile()) ? failure : StoreStatus::Unsettled;
    };
    if (!proceed(faults, StoreStep::WriteMarker) || !writeMarker())
        return undo(StoreStatus::MarkerFailed);
    if (!proceed(faults, StoreStep::ReplaceStore) || ::rename(freshFile.c_str(), files.target.c_str()) != 0)
        return undo(StoreStatus::StoreFailed);
    syncFolderOf(files.target);
    if (proceed(faults, StoreStep::DropJournal))
        removeFile(files.journalFile());  // left behind, the next start drops it
    return StoreStatus::Done;
}

// One add on its way.
class Adder {
public:
    Adder(const StoreFiles& files, const SubsetRanker& ranker, suite::WorkObserver& observer, StoreFaults* faults)
        : files_(files), ranker_(ranker), observer_(observer), faults_(faults) {}

    StoreStatus patch(const std::vector<NewDraw>& draws, int newMarker);
    StoreStatus rewrite(const std::vector<NewDraw>& draws, int newMarker);

private:
    bool step(StoreStep s) { return proceed(faults_, s); }
    // The marker's new bytes, on disk beside it before the store changes
    // so that what fails most (the marker's folder or file) fails first.
    bool prepareMarker(int newMarker) {
        return marker_.open(files_.marker) && (marker_.write(markerBytes(newMarker)), marker_.prepare());
    }

    const StoreFiles& files_;
    const SubsetRanker& ranker_;
    suite::WorkObserver& observer_;
    StoreFaults* faults_;
    suite::AtomicFileWriter marker_;
};

StoreStatus Adder::patch(const std::vector<NewDraw>& draws, int newMarker) {
    const std::int64_t records = ranker_.records();
    const std::int64_t bytes = records * static_cast<std::int64_t>(kRecordSize);
    if (!step(StoreStep::Reserve))
        return StoreStatus::NoMemory;
    // The touched records in ascending order, each as often as it is added to.
    std::vector<std::uint32_t> touched;
    touched.reserve(draws.size() * static_cast<std::size_t>(ranker_.binomial(suite::kKenoCount, ranker_.k())));
    for (const NewDraw& d : draws) {
        observer_.progress(static_cast<std::int64_t>(d.line));
        if (observer_.stopRequested())
            return StoreStatus::Stopped;
        forEachSet(ranker_, d.numbers, [&](std::int64_t i) { touched.push_back(static_cast<std::uint32_t>(i)); });
    }
    // Each draw gives its sets in ascending order already.
    if (draws.size() > 1)
        std::sort(touched.begin(), touched.end());

    observer_.stageStarted(2);
    Journal j;
    j.kind = JournalKind::Patch;
    j.markerAfter = newMarker;
    j.markerBefore = markerBefore(files_.marker);
    std::size_t widest = 0;
    for (std::size_t i = 0; i < touched.size();) {
        Span s{touched[i], 1, j.old.size()};
        while (++i < touched.size() && touched[i] - (s.first + s.count - 1) <= kSpanGap)
            s.count = touched[i] - s.first + 1;
        j.spans.push_back(s);
        j.old.resize(j.old.size() + static_cast<std::size_t>(s.count) * kRecordSize);
        widest = std::max(widest, static_cast<std::size_t>(s.count) * kRecordSize);
    }
    std::string span;  // the new records of a span, made from its old ones
    span.reserve(widest);

    const Fd store(::open(files_.target.c_str(), O_RDWR | O_CLOEXEC));
    if (!store)
        return StoreStatus::StoreFailed;
    for (const Span& s : j.spans) {
        const std::size_t n = static_cast<std::size_t>(s.count) * kRecordSize;
        const auto got = readAt(store.get(), reinterpret_cast<unsigned char*>(j.old.data()) + s.at, n,
                                s.first * static_cast<std::int64_t>(kRecordSize));
        if (got != n)
            return StoreStatus::StoreFailed;
    }
    if (!prepareMarker(newMarker))
        return StoreStatus::MarkerFailed;
    bool refused = false;
    if (!step(StoreStep::WriteJournal) || !writeJournal(files_.journalFile(), j, refused)) {
        if (!refused)
            return StoreStatus::StoreFailed;
    }
    // Where the folder takes no journal, the old records stay in memory
    // only: the add is undone on a failure, not after a crash. The store is
    // marked as being written before its first record changes, so that a
    // crash leaves it known as damaged.
    const bool journalled = !refused;
    if (!journalled &&
        (!step(StoreStep::MarkStore) || !writeMark(store.get(), bytes, {MarkPhase::Writing, newMarker, bytes}))) {
        ::ftruncate(store.get(), static_cast<off_t>(bytes));
        return StoreStatus::StoreFailed;
    }
    bool markWritten = false;  // in place: the mark says every record is on disk
    // A failure from here on puts the old records back.
    std::size_t written = 0;
    const auto undo = [&](StoreStatus failure) {
        // A crash while they go back must not read as a finished add.
        if (markWritten && !writeMark(store.get(), bytes, {MarkPhase::Writing, newMarker, bytes}))
            return StoreStatus::Damaged;
        if (!rollBack(files_.target, j, written) || !restoreMarker(files_.marker, j.markerBefore))
            return journalled ? StoreStatus::Unsettled : StoreStatus::Damaged;
        if (journalled && !removeFile(files_.journalFile()))
            return StoreStatus::Unsettled;
        if (!journalled && !dropMark(store.get(), bytes))
            return StoreStatus::Damaged;
        return failure;
    };
    if (!step(StoreStep::PatchStore))
        return undo(StoreStatus::StoreFailed);
    const std::size_t half = j.spans.size() / 2;
    std::size_t t = 0;  // the first touched record not written yet
    while (written < j.spans.size()) {
        const Span& s = j.spans[written];
        observer_.progress(s.first);
        if (observer_.stopRequested())
            return undo(StoreStatus::Stopped);
        if (written == half && !step(StoreStep::PatchHalfway))
            return undo(StoreStatus::StoreFailed);
        if (!step(StoreStep::WriteSpan))
            return undo(StoreStatus::StoreFailed);
        span.assign(j.old, s.at, static_cast<std::size_t>(s.count) * kRecordSize);
        while (t < touched.size() && touched[t] < s.first + s.count) {
            std::size_t times = 1;
            while (t + times < touched.size() && touched[t + times] == touched[t])
                ++times;
            raiseRecord(reinterpret_cast<unsigned char*>(span.data()) + (touched[t] - s.first) * kRecordSize,
                        static_cast<int>(std::min<std::size_t>(times, kMaxCount)));
            t += times;
        }
        // Counted as written first: a span cut off half way is put back too.
        ++written;
        if (!writeAt(store.get(), reinterpret_cast<const unsigned char*>(span.data()), span.size(),
                     s.first * static_cast<std::int64_t>(kRecordSize)))
            return undo(StoreStatus::StoreFailed);
    }
    if (::fdatasync(store.get()) != 0)
        return undo(StoreStatus::StoreFailed);
    if (!journalled) {
        if (!writeMark(store.get(), bytes, {MarkPhase::Written, newMarker, bytes}))
            return undo(StoreStatus::StoreFailed);
        markWritten = true;
    }
    observer_.progress(records);
    if (!step(StoreStep::WriteMarker) || !marker_.commit())
        return undo(StoreStatus::MarkerFailed);
    if (journalled) {
        if (step(StoreStep::DropJournal))
            removeFile(files_.journalFile());  // left behind, the next start drops it
    } else if (step(StoreStep::UnmarkStore)) {
        dropMark(store.get(), bytes);  // left behind, the next start drops it
    }
    return StoreStatus::Done;
}

StoreStatus Adder::rewrite(const std::vector<NewDraw>& draws, int newMarker) {
    const std::int64_t records = ranker_.records();
    if (!step(StoreStep::Reserve))
        return StoreStatus::NoMemory;
    // Each draw's sets are walked in record order a block at a time, and
    // counted in a byte per record of the block: the memory of a block, not
    // of the store, whatever the store's size.
    std::vector<DrawSets> walks;
    walks.reserve(draws.size());
    for (const NewDraw& d : draws) {
        observer_.progress(static_cast<std::int64_t>(d.line));
        if (observer_.stopRequested())
            return StoreStatus::Stopped;
        walks.emplace_back(ranker_, d.numbers);
    }
    const auto blockRecords = static_cast<std::size_t>(std::min(kBlockRecords, records));
    std::vector<std::uint8_t> added(blockRecords);
    std::vector<unsigned char> buffer;
    buffer.reserve(blockRecords * kRecordSize);

    observer_.stageStarted(2);
    const MarkerBytes before = markerBefore(files_.marker);
    if (!prepareMarker(newMarker))
        return StoreStatus::MarkerFailed;
    const Fd in(::open(files_.target.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (!in || ::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return StoreStatus::StoreFailed;
    bool inPlace = false;
    Fd fresh(openFresh(files_, inPlace));
    if (!fresh && !inPlace)
        return StoreStatus::StoreFailed;
    // Each block: the old records (those a short store lacks count 0),
    // raised by the sets of the new draws that fall in it. The blocks come
    // in ascending order, and so do each draw's sets.
    const Fill fill = [&](std::int64_t first, std::vector<unsigned char>& block) {
        const std::int64_t at = first * static_cast<std::int64_t>(kRecordSize);
        const auto got = readAt(in.get(), block.data(), block.size(), at);
        if (!got)
            return false;
        // Only what the store held before counts: in place, the mark past
        // the records lengthens a short store with zero bytes.
        const auto held = std::min(*got, static_cast<std::size_t>(std::max<std::int64_t>(0, st.st_size - at)));
        const Record zero = countRecord(0);
        for (std::size_t b = held - held % kRecordSize; b < block.size(); b += kRecordSize)
            std::memcpy(block.data() + b, zero.data(), kRecordSize);
        const std::size_t n = block.size() / kRecordSize;
        const std::int64_t end = first + static_cast<std::int64_t>(n);
        std::fill_n(added.begin(), n, std::uint8_t{0});
        for (DrawSets& w : walks)
            w.countBelow(first, end, added.data());
        applyAdded(block.data(), added.data(), n);
        return true;
    };
    return writeWholeStore(
        files_, fresh, records, newMarker, before, buffer, fill, [this] { return marker_.commit(); }, observer_,
        faults_);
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

bool storeExists(const fs::path& store) {
    std::error_code ec;
    if (fs::is_directory(store, ec))
        return false;
    return Fd(::open(store.c_str(), O_RDONLY | O_CLOEXEC)).get() >= 0;
}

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
    std::error_code ec;
    if (fs::is_directory(store, ec))
        return std::nullopt;
    const Fd fd(::open(store.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd)
        return std::nullopt;
    unsigned char rec[kRecordSize];
    const auto got = readAt(fd.get(), rec, kRecordSize, (record - 1) * static_cast<std::int64_t>(kRecordSize));
    if (!got)
        return std::nullopt;
    return *got < kRecordSize ? 0 : recordCount(rec);
}

StoreFiles::StoreFiles(fs::path storePath, fs::path markerPath)
    : store(std::move(storePath)), marker(std::move(markerPath)), target(suite::finalTarget(store)) {}

fs::path StoreFiles::lockFile() const { return fs::path(target).concat(".lock"); }
fs::path StoreFiles::journalFile() const { return fs::path(target).concat(".journal"); }
fs::path StoreFiles::freshFile() const { return fs::path(target).concat(".new"); }

StoreLock::StoreLock(const StoreFiles& files, Mode mode) : mode_(mode) {
    const fs::path lockFile = files.lockFile();
    const int how = mode == Mode::Change ? LOCK_EX : LOCK_SH;
    // A few tries: the holder that just finished may remove the file we open.
    for (int attempt = 0; attempt < 8; ++attempt) {
        fs::path locked = lockFile;
        int fd = -1;
        if (suite::AtomicFileWriter::temporaryFilesRefused() && !present(lockFile))
            errno = EACCES;
        else
            fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0 && refusedByFolder(errno)) {
            // One left by a copy that could make it, or, in a folder that
            // takes no new file, the store itself, which nothing replaces
            // there.
            fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0 && errno == ENOENT) {
                locked = files.target;
                fd = ::open(locked.c_str(), O_RDONLY | O_CLOEXEC);
            }
        }
        if (fd < 0)
            return;
        if (::flock(fd, how | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK)
                state_ = State::Unavailable;
            else if (mode == Mode::Change && ::flock(fd, LOCK_SH | LOCK_NB) == 0)
                state_ = State::Reading;  // only readers hold it: sharing it is free
            else
                state_ = State::Busy;
            ::close(fd);
            return;
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && ::stat(locked.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino) {
            fd_ = fd;
            state_ = State::Held;
            if (locked == lockFile)
                lockFile_ = lockFile;
            return;
        }
        ::close(fd);
    }
    state_ = State::Busy;
}

bool StoreLock::share() {
    if (!held())
        return false;
    if (mode_ == Mode::Read)
        return true;
    if (::flock(fd_, LOCK_SH | LOCK_NB) != 0) {
        // Another copy took it alone in between: the file is its own now.
        ::close(fd_);
        fd_ = -1;
        lockFile_.clear();
        state_ = State::Busy;
        return false;
    }
    mode_ = Mode::Read;
    return true;
}

StoreLock::~StoreLock() {
    if (fd_ < 0)
        return;
    // The last holder removes the file while it holds it alone: a copy that
    // opened it meanwhile sees that it is gone and takes a new one. A
    // reader that is not the last leaves it to the others.
    const bool alone = mode_ == Mode::Change || ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    if (alone && !lockFile_.empty())
        ::unlink(lockFile_.c_str());
    ::close(fd_);
}

Recovery recoverStore(const StoreFiles& files, const StoreLock& lock) {
    if (!lock.held() || lock.mode() != StoreLock::Mode::Change)
        return Recovery::Failed;
    Recovery result = Recovery::Clean;
    if (present(files.journalFile()))
        result = settleJournal(files);
    // A new store that never went in place.
    if (result != Recovery::Failed)
        ::unlink(files.freshFile().c_str());
    // A store written in place (there is no journal then).
    if (result == Recovery::Clean)
        result = settleMark(files);
    suite::removeStaleTemporaryFiles(files.target);
    suite::removeStaleTemporaryFiles(files.marker);
    return result;
}

namespace {

// What a writer that died (or is dying) leaves beside the store or in it.
bool changeUnderWay(const StoreFiles& files) {
    return present(files.journalFile()) || present(files.freshFile()) || storeMarked(files.target);
}

}  // namespace

StoreReading::StoreReading(const StoreFiles& files, const std::function<bool()>& keepWaiting) {
    for (;;) {
        auto lock = std::make_unique<StoreLock>(files, StoreLock::Mode::Change);
        switch (lock->state()) {
            case StoreLock::State::Held:
                // Alone for a moment: what a dead writer left is settled.
                switch (recoverStore(files, *lock)) {
                    case Recovery::Failed:
                        access_ = ReadAccess::Unsettled;
                        return;
                    case Recovery::Damaged:
                        access_ = ReadAccess::Damaged;
                        return;
                    default:
                        break;
                }
                if (lock->share()) {
                    lock_ = std::move(lock);
                    access_ = ReadAccess::Ready;
                    return;
                }
                break;
            case StoreLock::State::Reading:
                // Other copies read. The first of them settled what a dead
                // writer left; nothing can be left since.
                lock = std::make_unique<StoreLock>(files, StoreLock::Mode::Read);
                if (lock->held() && !changeUnderWay(files)) {
                    lock_ = std::move(lock);
                    access_ = ReadAccess::Ready;
                    return;
                }
                break;
            case StoreLock::State::Unavailable:
                // No lock to be had here: the store is read as it is.
                access_ = ReadAccess::Ready;
                return;
            case StoreLock::State::Busy:
                break;
        }
        lock.reset();
        if (!keepWaiting || !keepWaiting()) {
            access_ = ReadAccess::InUse;
            return;
        }
    }
}

StoreReading::~StoreReading() = default;

StoreStatus rebuildStore(const StoreFiles& files, const StoreLock& lock, std::int64_t records,
                         suite::WorkObserver& observer, StoreFaults* faults) {
    if (!lock.held() || lock.mode() != StoreLock::Mode::Change)
        return StoreStatus::StoreFailed;
    // What a dead action left is settled first: its journal must never be
    // applied over the new store. A damaged store is what a rebuild mends.
    if (recoverStore(files, lock) == Recovery::Failed)
        return StoreStatus::Unsettled;
    try {
        std::vector<unsigned char> buffer;
        buffer.reserve(static_cast<std::size_t>(std::min(kBlockRecords, records)) * kRecordSize);
        const MarkerBytes before = markerBefore(files.marker);
        bool inPlace = false;
        Fd fresh(openFresh(files, inPlace));
        if (!fresh && !inPlace)
            return StoreStatus::StoreFailed;
        // In place the marker must be able to follow before the store changes.
        if (inPlace && before && Fd(::open(files.marker.c_str(), O_WRONLY | O_CLOEXEC)).get() < 0 &&
            readMarker(files.marker).value_or(0) != 0)
            return StoreStatus::MarkerFailed;
        std::size_t zeroed = 0;  // the bytes of the block made zero records already
        const Fill zeros = [&zeroed](std::int64_t, std::vector<unsigned char>& block) {
            const Record zero = countRecord(0);
            for (; zeroed < block.size(); zeroed += kRecordSize)
                std::memcpy(block.data() + zeroed, zero.data(), kRecordSize);
            return true;
        };
        return writeWholeStore(
            files, fresh, records, -1, before, buffer, zeros, [&] { return settleMarker(files.marker, -1); }, observer,
            faults);
    } catch (const std::bad_alloc&) {
        return StoreStatus::NoMemory;
    }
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

DrawSets::DrawSets(const SubsetRanker& ranker, const std::array<int, 20>& draw)
    : ranker_(&ranker), last_(ranker.records() - 1), k_(ranker.k()) {
    for (std::size_t p = 0; p < draw.size(); ++p) {
        numbers_[p] = static_cast<std::uint8_t>(draw[p]);
        lastTerms_[p] = ranker.term(k_ - 1, draw[p]);
    }
    // The first set: the first k positions.
    for (int j = 0; j < k_; ++j)
        at_[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(j);
    for (int j = 1; j < k_; ++j)
        before_[static_cast<std::size_t>(j)] =
            before_[static_cast<std::size_t>(j - 1)] + ranker.term(j - 1, numbers_[static_cast<std::size_t>(j - 1)]);
}

void DrawSets::carry() {
    constexpr int kDrawn = suite::kKenoCount;
    // The rightmost position that can still move moves on; those after it
    // follow it one by one.
    int j = k_ - 1;
    while (j >= 0 && at_[static_cast<std::size_t>(j)] == kDrawn - k_ + j)
        --j;
    if (j < 0) {
        done_ = true;
        return;
    }
    ++at_[static_cast<std::size_t>(j)];
    for (int i = j + 1; i < k_; ++i) {
        const auto at = static_cast<std::size_t>(i);
        at_[at] = static_cast<std::uint8_t>(at_[at - 1] + 1);
        before_[at] = before_[at - 1] + ranker_->term(i - 1, numbers_[at_[at - 1]]);
    }
}

void DrawSets::countBelow(std::int64_t first, std::int64_t end, std::uint8_t* added) {
    const auto j = static_cast<std::size_t>(k_ - 1);
    while (!done_) {
        // The last number runs over the rest of the draw.
        const std::int64_t base = last_ - before_[j];
        for (std::size_t p = at_[j]; p < lastTerms_.size(); ++p) {
            const std::int64_t i = base - lastTerms_[p];
            if (i >= end) {
                at_[j] = static_cast<std::uint8_t>(p);
                return;
            }
            std::uint8_t& b = added[i - first];
            b = static_cast<std::uint8_t>(b + (b < kMaxCount));
        }
        at_[j] = static_cast<std::uint8_t>(lastTerms_.size() - 1);
        carry();
    }
}

void countDrawSets(const SubsetRanker& ranker, const std::array<int, 20>& draw, std::vector<std::uint8_t>& added) {
    if (added.size() < static_cast<std::size_t>(ranker.records()))
        return;
    DrawSets(ranker, draw).countBelow(0, ranker.records(), added.data());
}

AddWay chooseAddWay(std::size_t draws, std::int64_t setsPerDraw, std::int64_t records) {
    if (records > std::int64_t{UINT32_MAX} || setsPerDraw <= 0)
        return AddWay::Rewrite;
    const auto sets = static_cast<double>(draws) * static_cast<double>(setsPerDraw);
    return sets * kPatchShare <= static_cast<double>(records) ? AddWay::Patch : AddWay::Rewrite;
}

namespace {

void addNewDraws(const StoreFiles& files, const SubsetRanker& ranker, const std::vector<std::string>& lines,
                 suite::WorkObserver& observer, const AddOptions& options, AddOutcome& out) {
    const int marker = readMarker(files.marker).value_or(0);

    observer.stageStarted(1);
    std::vector<NewDraw> draws;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int serial = suite::drawSerial(lines[i]);
        if (serial <= marker)
            continue;
        const auto draw = drawSet(lines[i], ranker.pool());
        if (!draw) {
            ++out.linesPassedOver;
            continue;
        }
        draws.push_back({i, *draw});
        out.newMarker = draws.size() == 1 ? serial : std::max(out.newMarker, serial);
    }
    out.linesAdded = draws.size();
    if (draws.empty()) {
        observer.progress(static_cast<std::int64_t>(lines.size()));
        return;
    }

    // In place needs a store of exactly its records.
    const std::int64_t bytes = ranker.records() * static_cast<std::int64_t>(kRecordSize);
    std::error_code ec;
    const auto size = fs::file_size(files.target, ec);
    const bool whole = !ec && static_cast<std::int64_t>(size) == bytes && ranker.records() <= std::int64_t{UINT32_MAX};
    out.way = options.way == AddWay::Choose
                  ? chooseAddWay(draws.size(), ranker.binomial(suite::kKenoCount, ranker.k()), ranker.records())
                  : options.way;
    if (!whole)
        out.way = AddWay::Rewrite;
    Adder adder(files, ranker, observer, options.faults);
    out.status = out.way == AddWay::Patch ? adder.patch(draws, out.newMarker) : adder.rewrite(draws, out.newMarker);
}

}  // namespace

AddOutcome addDraws(const StoreFiles& files, const StoreLock& lock, const SubsetRanker& ranker,
                    const std::vector<std::string>& lines, suite::WorkObserver& observer, const AddOptions& options) {
    AddOutcome out;
    const Recovery settled =
        lock.held() && lock.mode() == StoreLock::Mode::Change ? recoverStore(files, lock) : Recovery::Failed;
    if (settled == Recovery::Failed || settled == Recovery::Damaged) {
        out.status = settled == Recovery::Damaged ? StoreStatus::Damaged : StoreStatus::Unsettled;
        return out;
    }
    // Every allocation comes before the first change: memory that runs
    // short leaves store and marker as they were.
    try {
        addNewDraws(files, ranker, lines, observer, options, out);
    } catch (const std::bad_alloc&) {
        out.status = StoreStatus::NoMemory;
    }
    return out;
}

}  // namespace kenosets
