#pragma once
// The list of wheel files in the program folder: the text files whose
// first line has the layout of a wheel row, by name or by date.
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drawreplay {

struct WheelFileEntry {
    std::string name;      // the file's own name, however long
    std::string dateText;  // last change, year first: "20240517 1423"
    // The line the list shows: the name, 8 blanks, a tab, the date text.
    std::string text() const;
};

// Width of the date text.
inline constexpr std::size_t kDateTextWidth = 13;

// "yyyyMMdd hhmm" in local time: as text it orders by date.
std::string dateText(std::time_t when);

// Whether a first field, its outer blanks removed, is a row of 1 to 10
// numbers: 3i - 1 characters with a blank after every second one. The
// digits themselves are not examined.
bool isWheelFirstLine(std::string_view field);

// The first field of a file's first line; none when the file cannot be
// opened or is empty (or holds empty lines only). Only the first line is
// read.
std::optional<std::string> readFirstField(const std::filesystem::path& file);

// The "*.txt" files of a folder (extension in any case) in name order,
// without hidden files and the last path file, less those whose first line
// is not a wheel row (a file that cannot be read or is empty stays).
std::vector<WheelFileEntry> listWheelFiles(const std::filesystem::path& folder);

// By date text; equal dates keep the name order they came in.
std::vector<WheelFileEntry> byDate(std::vector<WheelFileEntry> entries);

}  // namespace drawreplay
