#pragma once
// The entries of the file picker: the text files of a folder whose first
// line passes a test, each shown as its name field, a tab and its date key,
// in name order or in date order. Each entry keeps its file, so a view
// always chooses the file it shows.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace suite {

struct PickerFile {
    std::filesystem::path path;  // the file itself
    std::string name;            // the file name with its letter case (UTF-8)
    std::string dateKey;         // "YYYY-MM-DD" of its last change
    std::string entry;           // name field, tab, date key
};

// Width of a text in twips, in the window's font.
using TextWidth = std::function<int(std::string_view)>;

// The name field: the lower-case name cut or padded to 32 places, "..."
// cut marked by ".." in places 31 and 32; while the field is wider than
// `maxTwips` it loses a place (and then ends in ".." unless its last two
// places are blanks).
std::string pickerNameField(std::string_view name, const TextWidth& width, int maxTwips = 2445);

// The 10-character date key of a time: year, month and day, "2010-03-27",
// so that the order of the keys is the order of the dates.
std::string pickerDateKey(std::filesystem::file_time_type when);

// The first line of a file (decoded, without its line end), reading no
// further than that line; no value when the file cannot be read or holds
// no line.
std::optional<std::string> readFirstLine(const std::filesystem::path& file);

// The files of the folder whose name ends in ".txt" (any letter case) and
// whose first line passes `listed`, in name order as a file list gives
// them.
std::vector<PickerFile> listPickerFiles(const std::filesystem::path& folder,
                                        const std::function<bool(std::string_view firstLine)>& listed,
                                        const TextWidth& width);

// The views, as positions in the listed files: name order (by entry text),
// date order (by date key, then entry text).
std::vector<std::size_t> pickerNameOrder(const std::vector<PickerFile>& files);
std::vector<std::size_t> pickerDateOrder(const std::vector<PickerFile>& files);

}  // namespace suite
