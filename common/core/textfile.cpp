#include "common/core/textfile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include "common/core/encoding.h"

namespace suite {
namespace fs = std::filesystem;

std::optional<std::string> readTextFile(const fs::path& file) {
    std::optional<std::string> text = readWholeTextFile(file);
    if (text)
        text->resize(withoutTrailingEmptyLines(*text).size());
    return text;
}

std::optional<std::string> readWholeTextFile(const fs::path& file) {
    std::optional<std::string> bytes = readFileBytes(file);
    if (bytes)
        *bytes = decodeText(*bytes);
    return bytes;
}

std::optional<std::string> readFileBytes(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

std::string_view withoutTrailingEmptyLines(std::string_view text) {
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    if (last == std::string_view::npos)
        return {};
    std::size_t end = text.find_first_of("\r\n", last);
    if (end == std::string_view::npos)
        return text;
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
        ++end;
    return text.substr(0, end + 1);
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::atomic<bool> refusingTemporaryFiles{false};

// --- writing a file in place ------------------------------------------------
// Every write in place goes through here: the old bytes are read first and
// kept, room for a longer content is reserved before anything changes, and
// a write that fails puts the old bytes back.

std::mutex faultsMutex;
DirectWriteFaults faults;  // tests only; guarded by faultsMutex

DirectWriteFaults currentFaults() {
    const std::lock_guard lock(faultsMutex);
    return faults;
}

// How many of `wanted` bytes of new content may go out now (all but for a
// test's budget, which they use up).
std::size_t writableNow(std::size_t wanted) {
    const std::lock_guard lock(faultsMutex);
    if (!faults.writableBytes)
        return wanted;
    const std::size_t n = std::min(wanted, *faults.writableBytes);
    *faults.writableBytes -= n;
    return n;
}

// Writes bytes at an offset. New content meets the tests' budget; old
// bytes put back do not.
bool writeAt(int fd, std::string_view bytes, std::size_t at, bool newContent) {
    while (!bytes.empty()) {
        const std::size_t allowed = newContent ? writableNow(bytes.size()) : bytes.size();
        if (allowed == 0) {
            errno = ENOSPC;
            return false;
        }
        const ssize_t n = ::pwrite(fd, bytes.data(), allowed, static_cast<off_t>(at));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        at += static_cast<std::size_t>(n);
    }
    return true;
}

bool readAll(int fd, std::string& out) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    out.assign(static_cast<std::size_t>(st.st_size) + 4096, '\0');
    std::size_t have = 0;
    for (;;) {
        if (have == out.size())
            out.resize(out.size() * 2);  // grown since
        const ssize_t n = ::pread(fd, out.data() + have, out.size() - have, static_cast<off_t>(have));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            out.resize(have);
            return true;
        }
        have += static_cast<std::size_t>(n);
    }
}

// Reserves room up to `size` bytes without changing the file's length or
// bytes. 0 or the error.
int reserveBlocks(int fd, std::size_t size) {
#ifdef FALLOC_FL_KEEP_SIZE
    return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0 ? 0 : errno;
#else
    return EOPNOTSUPP;
#endif
}

// Cuts a file back to `oldSize` bytes and frees the room reserved past it,
// which some file systems keep beyond the end of a file.
void giveBackRoom(int fd, std::size_t oldSize, std::size_t reservedSize) {
    ::ftruncate(fd, static_cast<off_t>(oldSize));
#ifdef FALLOC_FL_PUNCH_HOLE
    if (reservedSize > oldSize)
        ::fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, static_cast<off_t>(oldSize),
                    static_cast<off_t>(reservedSize - oldSize));
#else
    (void)reservedSize;
#endif
}

// Room for `bytes` in a file that holds `oldSize` bytes, taken before any of
// its bytes change. False, with the file as it was, where there is none.
bool reserveRoom(int fd, std::size_t oldSize, std::string_view bytes) {
    if (bytes.size() <= oldSize)
        return true;  // the file's own blocks take the new content
    const DirectWriteFaults f = currentFaults();
    const int result = f.fullDisk ? ENOSPC : f.noReservation ? EOPNOTSUPP : reserveBlocks(fd, bytes.size());
    if (result == 0)
        return true;
    // A file system that reserves nothing: the new tail, written first past
    // the old end, takes the room instead; a failure there leaves the old
    // bytes untouched all the same.
    if ((result == EOPNOTSUPP || result == ENOSYS || result == EINVAL) &&
        writeAt(fd, bytes.substr(oldSize), oldSize, true))
        return true;
    giveBackRoom(fd, oldSize, bytes.size());
    return false;
}

// Writes `bytes` over a file that holds `old`, with its room reserved.
// Only the bytes from the first that differs go out. On a failure the old
// bytes and length are put back and false is returned. `newContent` is
// false where the bytes are ones the file held before.
bool writeOver(int fd, std::string_view old, std::string_view bytes, bool newContent = true) {
    const std::size_t same =
        static_cast<std::size_t>(std::mismatch(old.begin(), old.end(), bytes.begin(), bytes.end()).first - old.begin());
    if (same == old.size() && same == bytes.size())
        return true;
    bool ok = writeAt(fd, bytes.substr(same), same, newContent);
    // A shorter content ends at its own length (a longer one reaches it by
    // the write).
    ok = ok && (bytes.size() >= old.size() || ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0);
    ok = ok && ::fsync(fd) == 0;
    if (ok)
        return true;
    const int error = errno;
    if (writeAt(fd, old.substr(same), same, false))
        giveBackRoom(fd, old.size(), bytes.size());
    ::fsync(fd);
    errno = error;
    return false;
}

// A temporary file's name: a dot, the target's name (cut to leave room for
// the rest), a dot, the writer's process id, a dot, then a stamp and a
// counter joined by a dash, and ".tmp".
std::string temporaryStem(const std::string& base) {
    std::string stem(1, '.');
    stem.append(base, 0, 200);
    stem += '.';
    return stem;
}

// Opens a new file beside the target with a name no other writer uses.
// O_EXCL with mode 0666 lets the umask decide a new file's permissions.
int openTemp(const fs::path& dir, const std::string& base, fs::path& tmp) {
    if (refusingTemporaryFiles) {
        errno = EACCES;
        return -1;
    }
    static std::atomic<unsigned long> counter{0};
    const auto stamp = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::string stem = temporaryStem(base);
    stem += std::to_string(::getpid());
    stem += '.';
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = dir / (stem + std::to_string(stamp % 1000000) + "-" + std::to_string(counter++) + ".tmp");
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void syncFolder(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);  // best effort: the rename itself already happened
    ::close(fd);
}

// The process id in a temporary file name of `stem`, or 0 when the name is
// none of ours.
pid_t temporaryWriter(const std::string& name, const std::string& stem) {
    if (name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0 || !name.ends_with(".tmp"))
        return 0;
    const std::string rest = name.substr(stem.size(), name.size() - stem.size() - 4);
    std::size_t i = 0;
    long long pid = 0;
    for (; i < rest.size() && rest[i] >= '0' && rest[i] <= '9' && pid < (1LL << 31); ++i)
        pid = pid * 10 + (rest[i] - '0');
    if (i == 0 || pid <= 0 || pid >= (1LL << 31) || i == rest.size() || rest[i] != '.')
        return 0;
    const std::string tail = rest.substr(i + 1);
    const std::size_t dash = tail.find('-');
    const auto digits = [](std::string_view d) {
        return !d.empty() && d.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dash == std::string::npos || !digits(std::string_view(tail).substr(0, dash)) ||
        !digits(std::string_view(tail).substr(dash + 1)))
        return 0;
    return static_cast<pid_t>(pid);
}

}  // namespace

fs::path finalTarget(fs::path p) {
    // A loop gives up where it stands.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec)))
            return p;
        const fs::path target = fs::read_symlink(p, ec);
        if (ec)
            return p;
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return p;
}

void removeStaleTemporaryFiles(const fs::path& file) {
    const fs::path target = finalTarget(file);
    const std::string stem = temporaryStem(target.filename().string());
    fs::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const pid_t writer = temporaryWriter(it->path().filename().string(), stem);
        // A process we may not signal still runs.
        if (writer == 0 || ::kill(writer, 0) == 0 || errno != ESRCH)
            continue;
        std::error_code gone;
        fs::remove(it->path(), gone);
    }
}

AtomicFileWriter::~AtomicFileWriter() { discard(); }

void AtomicFileWriter::refuseTemporaryFiles(bool refuse) { refusingTemporaryFiles = refuse; }

void AtomicFileWriter::simulateDirectWriteFaults(const DirectWriteFaults& f) {
    const std::lock_guard lock(faultsMutex);
    faults = f;
}

bool AtomicFileWriter::temporaryFilesRefused() { return refusingTemporaryFiles; }

bool AtomicFileWriter::open(const fs::path& path) {
    discard();
    // Replacing a link would cut it from its target: the target is saved.
    const fs::path file = finalTarget(path);
    const std::string base = file.filename().string();
    if (base.empty() || base == "." || base == "..")
        return false;
    fs::path dir = file.parent_path();
    if (dir.empty())
        dir = ".";
    struct stat st {};
    const bool exists = ::stat(file.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        return false;  // never replace a folder or a device
    fd_ = openTemp(dir, base, tmp_);
    if (fd_ < 0) {
        const int error = errno;
        if (!exists || (error != EACCES && error != EPERM))
            return false;
        // No new file in the folder: the target itself, opened now so that
        // a target we may not write fails here and not at commit(). It is
        // read as well: its old bytes are what a failed write puts back.
        fd_ = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
        if (fd_ < 0)
            return false;
        tmp_.clear();
        direct_ = true;
    } else if (exists) {
        ::fchmod(fd_, st.st_mode & 07777);  // keep the target's permissions if we may
    }
    file_ = file;
    ok_ = true;
    return true;
}

bool AtomicFileWriter::flush() {
    if (ok_ && !buffer_.empty())
        ok_ = writeAll(fd_, buffer_);
    buffer_.clear();
    return ok_;
}

void AtomicFileWriter::write(std::string_view bytes) {
    if (fd_ < 0)
        return;
    buffer_ += bytes;
    // In place, the target stays as it was until commit().
    if (!direct_ && buffer_.size() >= (1u << 16))
        flush();
}

void AtomicFileWriter::closeInPlace() {
    ::close(fd_);
    fd_ = -1;
    direct_ = false;
    prepared_ = false;
    buffer_.clear();
}

bool AtomicFileWriter::prepareInPlace() {
    if (prepared_)
        return true;
    if (!readAll(fd_, old_) || !reserveRoom(fd_, old_.size(), buffer_)) {
        old_.clear();
        closeInPlace();
        return false;
    }
    prepared_ = true;
    return true;
}

bool AtomicFileWriter::commitInPlace() {
    if (!prepareInPlace())
        return false;
    bool ok = writeOver(fd_, old_, buffer_);
    ok = (::close(fd_) == 0) && ok;
    fd_ = -1;
    direct_ = false;
    prepared_ = false;
    buffer_.clear();
    revertible_ = ok;
    if (!ok)
        old_.clear();
    return ok;
}

bool AtomicFileWriter::revert() {
    if (!revertible_)
        return false;
    revertible_ = false;
    const std::string old = std::move(old_);
    old_.clear();
    const int fd = ::open(file_.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::string now;
    bool ok = readAll(fd, now) && reserveRoom(fd, now.size(), old) && writeOver(fd, now, old, false);
    ok = (::close(fd) == 0) && ok;
    return ok;
}

bool AtomicFileWriter::prepare() {
    if (fd_ < 0)
        return false;
    if (direct_)
        return prepareInPlace();
    bool ok = flush() && ::fsync(fd_) == 0;
    ok = (::close(fd_) == 0) && ok;
    fd_ = -1;
    if (!ok) {
        ::unlink(tmp_.c_str());
        return false;
    }
    prepared_ = true;
    return true;
}

bool AtomicFileWriter::commit() {
    if (direct_)
        return fd_ >= 0 && commitInPlace();
    if (!prepared_ && !prepare())
        return false;
    prepared_ = false;
    const bool ok = ::rename(tmp_.c_str(), file_.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp_.c_str());
        return false;
    }
    fs::path dir = file_.parent_path();
    syncFolder(dir.empty() ? fs::path(".") : dir);
    return true;
}

void AtomicFileWriter::discard() {
    if (direct_) {
        // The target itself, closed as it was: room reserved past its old
        // end is given back.
        if (prepared_)
            giveBackRoom(fd_, old_.size(), buffer_.size());
        closeInPlace();
    }
    revertible_ = false;
    old_.clear();
    if (prepared_) {
        prepared_ = false;
        ::unlink(tmp_.c_str());
    }
    if (fd_ < 0)
        return;
    ::close(fd_);
    ::unlink(tmp_.c_str());
    fd_ = -1;
    buffer_.clear();
}

bool writeFileAtomic(const fs::path& file, std::string_view bytes) {
    AtomicFileWriter w;
    if (!w.open(file))
        return false;
    w.write(bytes);
    return w.commit();
}

bool writeLinesAtomic(const fs::path& file, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += toCp1250(line);
        bytes += "\r\n";
    }
    return writeFileAtomic(file, bytes);
}

namespace {

std::u32string folded(std::string_view text) {
    std::u32string cps = toCodePoints(text);
    for (char32_t& c : cps)
        c = foldCase(c);
    return cps;
}

}  // namespace

fs::path findInFolder(const fs::path& folder, std::string_view name) {
    fs::path exact = folder / fs::path(std::string(name));
    std::error_code ec;
    if (fs::exists(fs::symlink_status(exact, ec)))
        return exact;

    const std::u32string wanted = folded(name);
    fs::path best;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path& p = it->path();
        if (folded(p.filename().string()) != wanted)
            continue;
        // Several case variants: take the same one every time.
        if (best.empty() || p.filename() < best.filename())
            best = p;
    }
    return best.empty() ? exact : best;
}

std::string saveFailureText(std::string_view path) {
    std::string s = "Hiba a ";
    s += path;
    s += " mentésekor - sikertelen mentés !";
    return s;
}

char32_t foldCase(char32_t c) {
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
    if (c >= 0xC0 && c <= 0xDE)
        return c == 0xD7 ? c : c + 0x20;
    if (c < 0x100 || c > 0x17F)
        return c;
    // Latin Extended-A: upper and lower pairs, the upper one first.
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F)
        return c;
    if (c == 0x178)
        return 0xFF;  // Ÿ pairs with Latin-1 ÿ
    const bool upperIsOdd = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    const bool odd = (c & 1u) != 0;
    return odd == upperIsOdd ? c + 1 : c;
}

}  // namespace suite
