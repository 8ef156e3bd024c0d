#pragma once
// The filter run log "szures.txt" in the program folder: one block is
// appended by every completed filter run; nothing reads it back.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "toto/filterrun.h"
#include "toto/marks.h"

namespace toto {

inline constexpr std::string_view kRunLogName = "szures.txt";

// The moment of a run, as the clock gave it.
struct Stamp {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
// "03-27-2010" and "14:05:09".
std::string logDate(const Stamp& s);
std::string logTime(const Stamp& s);

struct LogCounts {
    std::int64_t read = 0;
    std::int64_t written = 0;
};

// The 35-line block of the filter by a marked result. The paths are the
// texts the window shows.
std::vector<std::string> markedLogBlock(std::string_view input, std::string_view output, const Stamp& when,
                                        const TotoMarks& marks, const SkipSet& skip, LogCounts counts);
// The 22-line block of the filter by a result file.
std::vector<std::string> fileLogBlock(std::string_view input, std::string_view output, std::string_view resultFile,
                                      const Stamp& when, const SkipSet& skip, LogCounts counts);

// The log in the program folder, under the name it already has.
std::filesystem::path runLogFile(const std::filesystem::path& programFolder);

// Appends the lines (Windows-1250, CR LF) to the log; the file is written
// whole and put in place in one step (in place, where the folder takes no
// new file: then only the block goes out, and is cut off again when it
// does not go out whole). False when it cannot be written, with the log as
// it was.
bool appendRunLog(const std::filesystem::path& programFolder, const std::vector<std::string>& block);

}  // namespace toto
