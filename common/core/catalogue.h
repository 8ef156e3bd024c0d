#pragma once
// The wheel catalogue: a text file of wheel descriptions, one per line,
// each starting with the wheel's file name in 12 characters. Its key view
// orders the lines by the stem of a generated file name ("12_5_2h.").
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/encoding.h"

namespace suite {

inline constexpr std::string_view kWheelCatalogueName = "ktippek.inf";

struct CatalogueContent {
    std::vector<std::string> lines;
    // Whether the reading reached the end after a line: only then does the
    // window show the line count (an empty file leaves it empty).
    bool counted = false;
    // How the file was written; saving keeps it where it can.
    TextEncoding encoding = TextEncoding::Cp1250;
};

// The lines exactly as the file holds them (only the line ends dropped);
// empty lines at the end are no descriptions, but a line of blanks is one.
// No value when the file cannot be opened.
std::optional<CatalogueContent> readCatalogue(const std::filesystem::path& file);

// Every line with CR LF, the whole file replaced in one step, in the
// encoding the file was read in (`found`; Windows-1250 for a new file), so
// that the lines nobody changed go back byte for byte. A line the code page
// cannot hold turns a Windows-1250 file into UTF-8 as a whole: the reading
// takes a file as UTF-8 only when all of it is, so a file mixing the two
// would garble that line.
bool writeCatalogue(const std::filesystem::path& file, const std::vector<std::string>& lines,
                    TextEncoding found = TextEncoding::Cp1250);

// The file name a line hands to the file dialog: its first 12 characters.
std::string catalogueFileName(std::string_view line);

// The view key of a line, read from its first 8 characters as a stem
// "A_B_C...": B, "_", A, then "_" up to 8 characters with C, then C.
// "12_5_2h." gives "5_12___2", "30_10_3h" gives "10_30__3". A line with a
// single "_" takes B from the two characters after it and C from
// characters 6 to 8; a line without "_" counts every part as 0.
std::string catalogueKey(std::string_view line);

// The line of the key view: the key in place of the first 8 characters.
std::string keyViewLine(std::string_view line);

}  // namespace suite
