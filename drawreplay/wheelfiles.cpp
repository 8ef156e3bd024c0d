/*
 * Lists the wheel files of a folder. Each name must pass the name filters and a stat check that it
 * is a regular file. Its first field must then have the layout of a wheel row. The entries are
 * sorted by name, and byDate re-sorts a copy by the date text. readFirstField reads at most the
 * first 65536 bytes, decodes them and returns the first field of the first line.
 */
#include "drawreplay/wheelfiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "common/core/encoding.h"
#include "common/core/fieldreader.h"
#include "common/core/lastpath.h"
#include "common/core/listorder.h"
#include "common/core/textfile.h"

namespace drawreplay {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kFirstLineLimit = 65536;  // a wheel row is far shorter
constexpr int kMaxRowNumbers = 10;

// Only ASCII letters are folded; other bytes stay as they are.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Names that compareListText finds equal fall back to a byte comparison, so the order does not
// depend on the input order.
bool nameLess(const WheelFileEntry& a, const WheelFileEntry& b) {
    const int c = suite::compareListText(a.name, b.name);
    return c != 0 ? c < 0 : a.name < b.name;
}

}  // namespace

std::string WheelFileEntry::text() const { return name + std::string(8, ' ') + '\t' + dateText; }

// "%Y%m%d %H%M" gives 13 characters, kDateTextWidth, well within buf.
std::string dateText(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char buf[32];
    const std::size_t n = std::strftime(buf, sizeof buf, "%Y%m%d %H%M", &local);
    return std::string(buf, n);
}

bool isWheelFirstLine(std::string_view field) {
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    // Counted in code points, so a multibyte character takes one position.
    const std::u32string row = suite::toCodePoints(field.substr(first, field.find_last_not_of(' ') - first + 1));
    const std::size_t length = row.size();
    // "05 12 33" is 8 characters, and 9 is divisible by 3; the limit of 30 allows at most 29
    // characters, which is 10 numbers.
    if ((length + 1) % 3 != 0 || length + 1 > 3 * kMaxRowNumbers)
        return false;
    // With one blank appended, characters 3, 6, ..., 3n are blanks.
    for (std::size_t pos = 2; pos < length; pos += 3)
        if (row[pos] != U' ')
            return false;
    return true;
}

std::optional<std::string> readFirstField(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes(kFirstLineLimit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    // A file of empty lines is an empty file, as for every other reader.
    if (bytes.size() < kFirstLineLimit)
        bytes.resize(suite::withoutTrailingEmptyLines(bytes).size());
    if (bytes.empty())
        return std::nullopt;
    // With no CR or LF, find_first_of gives npos and min keeps the whole buffer.
    bytes.resize(std::min(bytes.find_first_of("\r\n"), bytes.size()));
    return suite::FieldReader(suite::decodeText(bytes)).next();
}

std::vector<WheelFileEntry> listWheelFiles(const fs::path& folder) {
    std::vector<WheelFileEntry> entries;
    std::error_code ec;
    // An error ends the walk quietly, and the entries gathered so far are still sorted and
    // returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string folded = lower(name);
        if (name.empty() || name.front() == '.')
            continue;  // hidden
        if (folded.size() < 4 || folded.compare(folded.size() - 4, 4, ".txt") != 0)
            continue;
        if (folded == suite::kLastPathFileName)
            continue;
        struct stat st {};
        if (::stat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        const auto field = readFirstField(it->path());
        // A file with no first field (unopenable or empty) passes this check and stays in the
        // list.
        if (field && !isWheelFirstLine(*field))
            continue;
        entries.push_back({name, dateText(st.st_mtime)});
    }
    std::sort(entries.begin(), entries.end(), nameLess);
    return entries;
}

std::vector<WheelFileEntry> byDate(std::vector<WheelFileEntry> entries) {
    // Year-first, fixed-width date text sorts chronologically as plain text.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const WheelFileEntry& a, const WheelFileEntry& b) { return a.dateText < b.dateText; });
    return entries;
}

}  // namespace drawreplay
