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
// takes no new file), into the store itself, which nothing can undo.
StoreStatus writeWholeStore(const StoreFiles& files, Fd& fresh, std::int64_t records, int markerAfter,
                            const MarkerBytes& before, const Fill& fill, const std::function<bool()>& writeMarker,
                            suite::WorkObserver& observer, StoreFaults* faults) {
    const bool inPlace = !fresh;
    const Fd store(inPlace ? ::open(files.target.c_str(), O_WRONLY | O_CLOEXEC) : -1);
    if (inPlace && !store)
        return StoreStatus::StoreFailed;
    const fs::path freshFile = files.freshFile();
    const auto dropFresh = [&](StoreStatus failure) {
        fresh.close();
        ::unlink(freshFile.c_str());
        return failure;
    };
    // Past the first block written in place nothing can be undone.
    const auto failed = [&](StoreStatus failure) { return inPlace ? StoreStatus::Damaged : dropFresh(failure); };
    struct stat st {};
    if (!inPlace && ::stat(files.target.c_str(), &st) == 0)
        ::fchmod(fresh.get(), st.st_mode & 07777);  // the old store's permissions
    const int out = inPlace ? store.get() : fresh.get();
    std::vector<unsigned char> block;
    bool halfway = false;
    for (std::int64_t first = 0; first < records;) {
        const auto n = std::min(kBlockRecords, records - first);
        block.resize(static_cast<std::size_t>(n) * kRecordSize);
        const std::int64_t at = first * static_cast<std::int64_t>(kRecordSize);
        if (!fill(first, block))
            return inPlace && first == 0 ? StoreStatus::StoreFailed : failed(StoreStatus::StoreFailed);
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
        if (::ftruncate(out, static_cast<off_t>(records * static_cast<std::int64_t>(kRecordSize))) != 0 ||
            ::fdatasync(out) != 0)
            return StoreStatus::Damaged;
        if (!proceed(faults, StoreStep::WriteMarker) || !writeMarker()) {
            restoreMarker(files.marker, before);
            return StoreStatus::Damaged;
        }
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
    for (std::size_t i = 0; i < touched.size();) {
        Span s{touched[i], 1, j.old.size()};
        while (++i < touched.size() && touched[i] - (s.first + s.count - 1) <= kSpanGap)
            s.count = touched[i] - s.first + 1;
        j.spans.push_back(s);
        j.old.resize(j.old.size() + static_cast<std::size_t>(s.count) * kRecordSize);
    }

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
        // Where the folder takes no journal, the old records stay in memory
        // only: the add is undone on a failure, not after a crash.
        if (!refused)
            return StoreStatus::StoreFailed;
    }
    const bool journalled = !refused;
    // A failure from here on puts the old records back.
    std::size_t written = 0;
    const auto undo = [&](StoreStatus failure) {
        if (!rollBack(files_.target, j, written) || !restoreMarker(files_.marker, j.markerBefore))
            return journalled ? StoreStatus::Unsettled : StoreStatus::Damaged;
        if (journalled && !removeFile(files_.journalFile()))
            return StoreStatus::Unsettled;
        return failure;
    };
    if (!step(StoreStep::PatchStore))
        return undo(StoreStatus::StoreFailed);
    const std::size_t half = j.spans.size() / 2;
    std::string span;   // the new records of a span, made from its old ones
    std::size_t t = 0;  // the first touched record not written yet
    while (written < j.spans.size()) {
        const Span& s = j.spans[written];
        observer_.progress(s.first);
        if (observer_.stopRequested())
            return undo(StoreStatus::Stopped);
        if (written == half && !step(StoreStep::PatchHalfway))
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
    observer_.progress(ranker_.records());
    if (!step(StoreStep::WriteMarker) || !marker_.commit())
        return undo(StoreStatus::MarkerFailed);
    if (journalled && step(StoreStep::DropJournal))
        removeFile(files_.journalFile());  // left behind, the next start drops it
    return StoreStatus::Done;
}

StoreStatus Adder::rewrite(const std::vector<NewDraw>& draws, int newMarker) {
    const std::int64_t records = ranker_.records();
    std::vector<std::uint8_t> added(static_cast<std::size_t>(records), 0);
    for (const NewDraw& d : draws) {
        observer_.progress(static_cast<std::int64_t>(d.line));
        if (observer_.stopRequested())
            return StoreStatus::Stopped;
        forEachSet(ranker_, d.numbers, [&](std::int64_t i) {
            std::uint8_t& b = added[static_cast<std::size_t>(i)];
            b = static_cast<std::uint8_t>(b + (b < kMaxCount));
        });
    }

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
    // raised by their added counts.
    const Fill fill = [&](std::int64_t first, std::vector<unsigned char>& block) {
        const auto got = readAt(in.get(), block.data(), block.size(), first * static_cast<std::int64_t>(kRecordSize));
        if (!got)
            return false;
        const Record zero = countRecord(0);
        for (std::size_t b = *got - *got % kRecordSize; b < block.size(); b += kRecordSize)
            std::memcpy(block.data() + b, zero.data(), kRecordSize);
        applyAdded(block.data(), added.data() + first, block.size() / kRecordSize);
        return true;
    };
    return writeWholeStore(
        files_, fresh, records, newMarker, before, fill, [this] { return marker_.commit(); }, observer_, faults_);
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

StoreLock::StoreLock(const StoreFiles& files) {
    const fs::path lockFile = files.lockFile();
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
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            state_ = errno == EWOULDBLOCK ? State::Busy : State::Unavailable;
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

StoreLock::~StoreLock() {
    if (fd_ < 0)
        return;
    // Removed while still held: a copy that opened it meanwhile sees that
    // it is gone and takes a new one.
    if (!lockFile_.empty())
        ::unlink(lockFile_.c_str());
    ::close(fd_);
}

Recovery recoverStore(const StoreFiles& files, const StoreLock& lock) {
    if (!lock.held())
        return Recovery::Failed;
    Recovery result = Recovery::Clean;
    if (present(files.journalFile()))
        result = settleJournal(files);
    // A new store that never went in place.
    if (result != Recovery::Failed)
        ::unlink(files.freshFile().c_str());
    suite::removeStaleTemporaryFiles(files.target);
    suite::removeStaleTemporaryFiles(files.marker);
    return result;
}

StoreStatus rebuildStore(const StoreFiles& files, const StoreLock& lock, std::int64_t records,
                         suite::WorkObserver& observer, StoreFaults* faults) {
    if (!lock.held())
        return StoreStatus::StoreFailed;
    // What a dead action left is settled first: its journal must never be
    // applied over the new store.
    if (recoverStore(files, lock) == Recovery::Failed)
        return StoreStatus::Unsettled;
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
        files, fresh, records, -1, before, zeros, [&] { return settleMarker(files.marker, -1); }, observer, faults);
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
    if (added.size() < static_cast<std::size_t>(ranker.records()))
        return;
    forEachSet(ranker, draw, [&](std::int64_t i) {
        std::uint8_t& b = added[static_cast<std::size_t>(i)];
        b = static_cast<std::uint8_t>(b + (b < kMaxCount));
    });
}

AddWay chooseAddWay(std::size_t draws, std::int64_t setsPerDraw, std::int64_t records) {
    if (records > std::int64_t{UINT32_MAX} || setsPerDraw <= 0)
        return AddWay::Rewrite;
    const auto sets = static_cast<double>(draws) * static_cast<double>(setsPerDraw);
    return sets * kPatchShare <= static_cast<double>(records) ? AddWay::Patch : AddWay::Rewrite;
}

AddOutcome addDraws(const StoreFiles& files, const StoreLock& lock, const SubsetRanker& ranker,
                    const std::vector<std::string>& lines, suite::WorkObserver& observer, const AddOptions& options) {
    AddOutcome out;
    if (!lock.held() || recoverStore(files, lock) == Recovery::Failed) {
        out.status = StoreStatus::Unsettled;
        return out;
    }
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
        return out;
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
    return out;
}

}  // namespace kenosets
