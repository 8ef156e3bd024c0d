#pragma once
// Reading and writing whole text files.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace suite {

// Reads a whole file and decodes it (decodeText), without the empty lines
// at its end (withoutTrailingEmptyLines). No value when the file cannot be
// opened or is not a regular file.
std::optional<std::string> readTextFile(const std::filesystem::path& file);

// The same with every line kept, for the files whose lines of blanks are
// records the user wrote.
std::optional<std::string> readWholeTextFile(const std::filesystem::path& file);

// The bytes of a whole file, not decoded, for the readers that write the
// file back in the encoding they found. No value as above.
std::optional<std::string> readFileBytes(const std::filesystem::path& file);

// The text without the empty lines at its end: lines holding nothing but
// blanks and tabs after the last line with anything else, which hand
// editing leaves behind and no reader takes as a record. The last line
// that stays keeps its line end. A text of empty lines only becomes empty,
// as an empty file.
std::string_view withoutTrailingEmptyLines(std::string_view text);

// Splits a text into lines. CR LF, LF and a lone CR each end a line; the
// line end is never kept. A final line end adds no empty line; an empty
// text has no lines.
std::vector<std::string> splitLines(std::string_view text);

// Writes bytes to a temporary file beside the target, flushes it to disk
// and renames it over the target in one step. On any failure the target is
// left as it was, the temporary file is removed and false is returned.
// A symbolic link is followed to its final target, which is replaced; the
// link stays a link. Where the folder takes no temporary file but the
// target exists and may be read and written, the target is rewritten in
// place instead, never left cut (see AtomicFileWriter).
bool writeFileAtomic(const std::filesystem::path& file, std::string_view bytes);

// Tests: faults of the file system under a write in place, which a test
// cannot otherwise bring about.
struct DirectWriteFaults {
    // Reserving room for a longer content fails as on a full disk.
    bool fullDisk = false;
    // The file system reserves no room at all (EOPNOTSUPP).
    bool noReservation = false;
    // Writing new content fails for want of room once this many bytes,
    // summed over every write in place from now on, have gone out. Putting
    // a file's old bytes back takes room the file had and never fails.
    std::optional<std::size_t> writableBytes;
};

// A file written piece by piece into a temporary file beside the target and
// put in place by commit(). Until then the target is untouched; a writer
// dropped without a commit removes its temporary file.
//
// In a folder that takes no new file (no write permission) an existing
// target that may be read and written is written in place: the bytes are
// kept until prepare() or commit(), which keeps the target's old bytes in
// memory and reserves the room the new content needs before the first byte
// goes out (no room: the target stays untouched and the save fails). A
// write that fails after all puts the old bytes back and the old length;
// only the bytes from the first one that differs are written, so a longer
// content that begins with the old one is an append, undone by cutting the
// file back. A failure is always reported.
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file; false when the target cannot be written
    // there (missing folder, a folder in the way, no permission).
    bool open(const std::filesystem::path& file);
    bool isOpen() const { return fd_ >= 0; }
    // Buffered; a failed write is remembered and reported by commit().
    void write(std::string_view bytes);
    // Flushes to disk and renames over the target. False on any failure,
    // with the target as it was.
    bool commit();
    // Flushes the temporary file to disk and closes it, so that commit()
    // has only the rename left: files replaced together are all prepared
    // before any is renamed. False on a failed write (the temporary file is
    // then gone and commit() fails too).
    bool prepare();
    // Drops the temporary file (in place: gives back the reserved room).
    void discard();
    // Whether this writer writes its target in place (no temporary file).
    bool inPlace() const { return direct_; }
    // After a commit that wrote the target in place, puts the target's
    // earlier bytes back (files saved together where a later one failed).
    // False where that fails or there is nothing to put back.
    bool revert();

    // Tests: every temporary file fails to open as in a folder without
    // write permission (which root, ignoring permissions, cannot set up).
    static void refuseTemporaryFiles(bool refuse);
    // Whether the tests refuse them now: other writers of side files follow.
    static bool temporaryFilesRefused();
    // Tests: the faults every write in place meets from now on; {} for none.
    static void simulateDirectWriteFaults(const DirectWriteFaults& faults);

private:
    bool flush();
    bool prepareInPlace();
    bool commitInPlace();
    void closeInPlace();
    std::filesystem::path file_;
    std::filesystem::path tmp_;
    std::string buffer_;
    std::string old_;  // in place: the target's bytes before the commit
    int fd_ = -1;
    bool ok_ = false;
    bool prepared_ = false;    // written and closed (in place: room reserved)
    bool direct_ = false;      // fd_ is the target itself, written at commit()
    bool revertible_ = false;  // committed in place, old_ still held
};

// The file a path finally names: symbolic links followed, a relative link
// taken from the folder holding it. A dangling link gives the missing
// target, which a save then creates.
std::filesystem::path finalTarget(std::filesystem::path p);

// Removes the temporary files that writers of `file` (its final target)
// left beside it and whose process no longer runs: a writer that died
// before its commit leaves one behind for good.
void removeStaleTemporaryFiles(const std::filesystem::path& file);

// Lines in Windows-1250, each ended by CR LF, written atomically.
bool writeLinesAtomic(const std::filesystem::path& file, const std::vector<std::string>& lines);

// Looks a file name up in a folder regardless of letter case. Returns the
// existing entry when there is one (an exact match wins), otherwise
// folder / name as given.
std::filesystem::path findInFolder(const std::filesystem::path& folder, std::string_view name);

// The text of the save failure message for a path.
std::string saveFailureText(std::string_view path);

// Case folding of one code point (ASCII, Latin-1 and Latin Extended-A).
char32_t foldCase(char32_t c);

}  // namespace suite
