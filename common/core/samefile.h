#pragma once
// Whether two paths name one file, so that a program never writes its
// output over a file it reads.
#include <filesystem>

namespace suite {

// True when both name the same file: the same file on disk when both exist
// (links and other spellings included), else the same canonical path.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace suite
