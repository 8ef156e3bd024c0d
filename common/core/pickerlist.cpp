/*
 * Builds the picker's entries from a folder. listPickerFiles collects the .txt names and sorts
 * them with compareListText. It reads each first line for the caller's test, then gives each kept
 * file its date key and a name field measured by the caller's width function. pickerNameOrder and
 * pickerDateOrder sort index vectors over that result, leaving the files themselves in place.
 */
#include "common/core/pickerlist.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "common/core/encoding.h"
#include "common/core/listorder.h"
#include "common/core/textcols.h"
#include "common/core/textfile.h"

namespace suite {

namespace {

constexpr std::size_t kFieldPlaces = 32;

std::string lowerName(std::string_view name) {
    std::u32string cps = toCodePoints(name);
    for (char32_t& c : cps)
        c = foldCase(c);
    return fromCodePoints(cps);
}

// The first `places` characters of the text followed by `places` blanks.
std::string padded(std::string_view text, std::size_t places) {
    std::string s(text);
    s.append(places, ' ');
    // Appending `places` blanks first means leftChars always finds enough characters: "ab" with 4
    // places becomes "ab  ".
    return std::string(leftChars(s, places));
}

// Replaces the last two characters by "..".
std::string withDots(std::string_view field) {
    const std::size_t n = charCount(field);
    return std::string(leftChars(field, n - 2)) + "..";
}

}  // namespace

std::string pickerNameField(std::string_view name, const TextWidth& width, int maxTwips) {
    const std::string lower = lowerName(name);
    std::size_t places = kFieldPlaces;
    std::string field = padded(lower, places);
    // A name longer than 32 characters gets its 31st and 32nd places replaced by "..".
    if (charCount(lower) > kFieldPlaces)
        field = withDots(field);
    bool narrowed = false;
    // Each pass drops one place and rebuilds the field from the lower-case name, so any earlier
    // ".." is lost and added again below; at least 2 places always remain.
    while (places > 2 && width(field) > maxTwips) {
        --places;
        field = padded(lower, places);
        narrowed = true;
    }
    // A field whose last two places are blanks still shows the whole name, so it gets no "..".
    if (narrowed && rightChars(field, 2) != "  ")
        field = withDots(field);
    return field;
}

std::string pickerDateKey(std::filesystem::file_time_type when) {
    using namespace std::chrono;
    const auto sys = time_point_cast<seconds>(file_clock::to_sys(when));
    const std::time_t t = system_clock::to_time_t(sys);
    std::tm local{};
    // The key is the calendar day in the local time zone, not in UTC.
    localtime_r(&t, &local);
    char key[40];
    std::snprintf(key, sizeof key, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return key;
}

std::optional<std::string> readFirstLine(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // A line longer than this is no row of any file the picker lists.
    constexpr std::size_t kLongest = 1 << 16;
    std::string bytes;
    char c;
    // Reading stops at the first CR or LF, so both kinds of line end are handled, and at kLongest
    // bytes.
    while (bytes.size() < kLongest && in.get(c) && c != '\n' && c != '\r')
        bytes += c;
    // A file whose first byte is a line end gives an empty line, not no value, because the stream
    // is still good.
    if (bytes.empty() && !in)
        return std::nullopt;  // an empty file has no line
    return decodeText(bytes);
}

std::vector<PickerFile> listPickerFiles(const std::filesystem::path& folder,
                                        const std::function<bool(std::string_view firstLine)>& listed,
                                        const TextWidth& width) {
    std::vector<std::pair<std::string, std::filesystem::path>> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = decodeText(it->path().filename().string());
        const std::string lower = lowerName(name);
        // The suffix is tested on the case-folded name, so ".TXT" and ".Txt" also pass.
        if (lower.size() < 4 || lower.compare(lower.size() - 4, 4, ".txt") != 0)
            continue;
        names.emplace_back(name, it->path());
    }
    std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
        const int c = compareListText(a.first, b.first);
        // Names that compareListText finds equal fall back to byte order, so the order never
        // depends on the directory's listing order.
        return c != 0 ? c < 0 : a.first < b.first;
    });
    std::vector<PickerFile> files;
    for (const auto& [name, path] : names) {
        const auto first = readFirstLine(path);
        if (!first || !listed(*first))
            continue;
        PickerFile f;
        f.path = path;
        f.name = name;
        std::error_code tec;
        const auto when = std::filesystem::last_write_time(path, tec);
        // An unreadable time gives ten blanks, the same width as a real key.
        f.dateKey = tec ? std::string(10, ' ') : pickerDateKey(when);
        f.entry = pickerNameField(name, width) + "\t" + f.dateKey;
        files.push_back(std::move(f));
    }
    return files;
}

std::vector<std::size_t> pickerNameOrder(const std::vector<PickerFile>& files) {
    std::vector<std::size_t> order(files.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return listTextLess(files[a].entry, files[b].entry); });
    return order;
}

std::vector<std::size_t> pickerDateOrder(const std::vector<PickerFile>& files) {
    std::vector<std::size_t> order(files.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // Putting the date key in front makes the entry text the tie-breaker within one day.
        return listTextLess(files[a].dateKey + files[a].entry, files[b].dateKey + files[b].entry);
    });
    return order;
}

}  // namespace suite
