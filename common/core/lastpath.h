#pragma once
// The last path file "filenev.txt" in the program folder: one line, the
// full path of the file a program of the suite saved last.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace suite {

inline constexpr std::string_view kLastPathFileName = "filenev.txt";

// Makes the path the only line of the last path file, in Windows-1250, or
// in UTF-8 when the path holds a character the code page lacks. False on
// failure; the callers pass a failure over.
bool rememberLastPath(const std::filesystem::path& programFolder, std::string_view savedPath);

struct RecalledPath {
    std::string folder;    // up to and including the last "/" or "\"; may be empty
    std::string fileName;  // the text after it
};

// Reads the first line whole (a comma in the path is kept; enclosing quotes
// are dropped); both "/" and "\" split folder from name. No value when the
// file is missing or unreadable.
std::optional<RecalledPath> recallLastPath(const std::filesystem::path& programFolder);

}  // namespace suite
