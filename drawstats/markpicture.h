#pragma once
// The two mark pictures of the transition table, "pirosp.bmp" (the row's
// most frequent follower) and "zold_p.bmp" (its least frequent), made by the
// build as small Windows bitmaps in the program folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace drawstats {

inline constexpr std::string_view kRedMarkName = "pirosp.bmp";
inline constexpr std::string_view kGreenMarkName = "zold_p.bmp";
inline constexpr int kMarkSize = 11;  // pixels a side

enum class MarkColour { Red, Green };

// The bytes of a 24-bit uncompressed BMP: a filled disc of the colour with
// a darker rim on white.
std::string markBitmap(MarkColour colour);

// Writes both pictures into the folder, each whole; false when one failed.
bool writeMarkPictures(const std::filesystem::path& folder);

}  // namespace drawstats
