/*
 * Reads draw lines by character column and writes the 5/90 history. drawSerialWidth decides where
 * a line's serial ends, and every number reader places its 3-character fields after that width, so
 * lines with five-digit serials read like four-digit ones. DrawHistory finds serials by the same
 * reading. saveLotto5History builds the bytes once, hands them to two atomic writers, prepares
 * both, and only then commits the history and after it the copy, undoing the history when the
 * copy's commit fails.
 */
#include "common/core/drawline.h"

#include <unistd.h>

#include <algorithm>

#include "common/core/fieldreader.h"
#include "common/core/numtext.h"
#include "common/core/textcols.h"
#include "common/core/textfile.h"

namespace suite {
namespace fs = std::filesystem;

namespace {

// Both the clamp of drawFieldValue and the upper bound of findSerial, so no serial that a line
// could never read as is searched for.
constexpr int kValueCap = 999999999;

// Only in an all-ASCII line do byte offsets equal character columns, which lets drawLineNumbers
// slice bytes directly.
bool isAscii(std::string_view s) {
    return std::none_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// First character of number j (1-based) after a serial of `width` characters.
std::size_t numberColumn(std::size_t width, int j) { return width + 3 * (static_cast<std::size_t>(j) - 1); }

}  // namespace

// Blanks and tabs are skipped anywhere and the first other character ends the reading: " 0 5"
// gives 5, "07x9" gives 7, "-3" gives 0. The clamp at every step keeps a long run of digits from
// overflowing.
int drawFieldValue(std::string_view piece) {
    long long v = 0;
    for (char c : piece) {
        if (c == ' ' || c == '\t')
            continue;
        if (c < '0' || c > '9')
            break;
        v = std::min<long long>(v * 10 + (c - '0'), kValueCap);
    }
    return static_cast<int>(v);
}

// "10000 01 02" has 5 digits then a blank, so 5; "0012 05" has only 4, so 4; "123456" with no
// blank after it falls back to 4.
std::size_t drawSerialWidth(std::string_view line) {
    std::size_t digits = 0;
    while (digits < line.size() && isDigit(line[digits]))
        ++digits;
    // Four-digit lines have their blank in column 5, so a longer run of
    // digits ended by a blank can only be a longer serial.
    return digits > kSerialColumns && digits < line.size() && line[digits] == ' ' ? digits : kSerialColumns;
}

std::string_view drawSerialText(std::string_view line) { return leftChars(line, drawSerialWidth(line)); }

int drawSerial(std::string_view line) { return drawFieldValue(drawSerialText(line)); }

int drawLineNumber(std::string_view line, int j) {
    // Guards numberColumn, whose unsigned j - 1 would wrap for j = 0.
    if (j < 1)
        return 0;
    return drawFieldValue(charSlice(line, numberColumn(drawSerialWidth(line), j), 3));
}

std::vector<int> drawLineNumbers(std::string_view line, int count) {
    std::vector<int> out;
    if (count <= 0)
        return out;
    out.reserve(static_cast<std::size_t>(count));
    const std::size_t width = drawSerialWidth(line);
    // A field that starts past the end reads 0; a cut-off last field reads what is left of it,
    // since substr stops at the end.
    if (isAscii(line)) {
        for (int j = 1; j <= count; ++j) {
            const std::size_t first = numberColumn(width, j);
            out.push_back(first < line.size() ? drawFieldValue(line.substr(first, 3)) : 0);
        }
        return out;
    }
    // Multi-byte characters: skip the serial by its character offset, then take three characters
    // at a time; once rest runs out, each field is empty and reads 0.
    std::string_view rest = line.substr(charOffset(line, width));
    for (int j = 1; j <= count; ++j) {
        const std::string_view field = leftChars(rest, 3);
        out.push_back(drawFieldValue(field));
        rest.remove_prefix(field.size());
    }
    return out;
}

NumberSet drawLineSet(std::string_view line, int count, int pool) {
    NumberSet set;
    // Numbers above 127 are never set, whatever pool is given.
    const int top = std::min(pool, 127);
    for (int n : drawLineNumbers(line, count))
        if (n >= 1 && n <= top)
            set.set(n);
    return set;
}

int DrawHistory::newestSerial() const { return lines.empty() ? 0 : drawSerial(lines.back()); }

std::optional<std::size_t> DrawHistory::findSerial(long long serial) const {
    if (serial < 0 || serial > kValueCap)
        return std::nullopt;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (drawSerial(lines[i]) == serial)
            return i;
    return std::nullopt;
}

std::optional<DrawHistory> readDrawHistoryFile(const fs::path& file) {
    const auto text = readTextFile(file);
    if (!text)
        return std::nullopt;
    return DrawHistory{readFields(*text)};
}

std::optional<DrawHistory> readDrawHistory(const fs::path& folder, std::string_view name) {
    return readDrawHistoryFile(findInFolder(folder, name));
}

std::string lotto5LineText(int serial, const Lotto5Draw& draw) {
    std::string line = format(serial, "0000");
    for (int n : draw) {
        line += ' ';
        line += format(n, "00");
    }
    return line;
}

std::string lotto5HistoryBytes(const std::vector<Lotto5Draw>& draws) {
    std::string bytes;
    // 23 bytes a line: 4 serial digits, 5 fields of 3, 2 quotes and CR LF.
    bytes.reserve(draws.size() * 23);
    // Serials follow list order from 1, not anything stored in the draws.
    int serial = 0;
    for (const Lotto5Draw& d : draws) {
        bytes += '"';
        bytes += lotto5LineText(++serial, d);
        bytes += "\"\r\n";
    }
    return bytes;
}

HistorySaveResult saveLotto5History(const fs::path& folder, const std::vector<Lotto5Draw>& draws) {
    // Checked before any file is opened, so a refusal touches nothing.
    if (draws.size() > static_cast<std::size_t>(kMaxDrawSerial))
        return {HistorySaveStatus::TooManyDraws, {}};
    const std::string bytes = lotto5HistoryBytes(draws);
    const fs::path history = findInFolder(folder, kLotto5HistoryName);
    const fs::path copy = findInFolder(folder, kLotto5CopyName);

    // Both files complete on disk before either is replaced.
    AtomicFileWriter historyWriter;
    // Neither writer commits until both have opened and prepared, so a failure up to here leaves
    // both files untouched.
    AtomicFileWriter copyWriter;
    const auto failed = [](const fs::path& p) { return HistorySaveResult{HistorySaveStatus::WriteFailed, p}; };
    if (!historyWriter.open(history))
        return failed(history);
    if (!copyWriter.open(copy))
        return failed(copy);
    historyWriter.write(bytes);
    copyWriter.write(bytes);
    if (!historyWriter.prepare())
        return failed(history);
    if (!copyWriter.prepare())
        return failed(copy);

    // A link to the history as it was, to put it back should the copy's
    // rename fail after the history's succeeded. A history written in place
    // keeps its file, so a link would see the new bytes: that writer puts
    // the old ones back itself.
    fs::path backup;
    std::error_code ec;
    // The backup is named ".<history name>.<pid>.bak" beside the history. A hard link keeps the
    // old content alive after the history's rename; any leftover of that name is removed first so
    // link can succeed, and a failed link leaves no backup to restore from.
    const bool hadHistory = fs::is_regular_file(history, ec);
    const bool historyInPlace = historyWriter.inPlace();
    if (hadHistory && !historyInPlace) {
        std::string name(1, '.');
        name += history.filename().string();
        name += '.';
        name += std::to_string(::getpid());
        name += ".bak";
        backup = history.parent_path() / name;
        fs::remove(backup, ec);
        if (::link(history.c_str(), backup.c_str()) != 0)
            backup.clear();
    }
    if (!historyWriter.commit()) {
        // The copy was never committed here, so only the backup link needs dropping.
        if (!backup.empty())
            fs::remove(backup, ec);
        return failed(history);
    }
    if (!copyWriter.commit()) {
        // Undoing the history picks one of three ways: the in-place writer's own revert, renaming
        // the linked old file back over it, or removing a history that did not exist before.
        if (historyInPlace) {
            historyWriter.revert();
        } else if (!backup.empty()) {
            if (::rename(backup.c_str(), history.c_str()) != 0)
                fs::remove(backup, ec);
        } else if (!hadHistory) {
            fs::remove(history, ec);
        }
        return failed(copy);
    }
    if (!backup.empty())
        fs::remove(backup, ec);
    return {};
}

}  // namespace suite
