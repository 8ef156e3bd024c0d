/*
 * Builds the text blocks that record a filter run, for a marked result or a result file, and
 * appends them to the run log found in the program folder. Each block opens with an empty line,
 * names the input, the output and the time stamp, gives the skip flags 1..13 as "h 0" or "h 1"
 * lines and ends with the read, written and skipped counts. appendRunLog writes the old bytes back
 * with the new block, converting only the new lines to CP1250.
 */
#include "toto/runlog.h"

#include <fstream>
#include <sstream>

#include "common/core/encoding.h"
#include "common/core/numtext.h"
#include "common/core/textfile.h"

namespace toto {

namespace {

// Two-digit field used for month, day, hour, minute and second.
std::string two(int v) { return suite::format(v, "00"); }

std::string flagLine(int h, bool set) { return suite::str(h) + " " + suite::str(set ? 1 : 0); }

// Skipped is read minus written: 100 read and 80 written give "kihagy:20".
std::string countsLine(LogCounts c) {
    return "inp:" + suite::str(static_cast<long long>(c.read)) +
           "  out:" + suite::str(static_cast<long long>(c.written)) +
           "  kihagy:" + suite::str(static_cast<long long>(c.read - c.written));
}

}  // namespace

// Month first: month 3 and day 7 give "03-07-" followed by the four-digit year.
std::string logDate(const Stamp& s) { return two(s.month) + "-" + two(s.day) + "-" + suite::format(s.year, "0000"); }

std::string logTime(const Stamp& s) { return two(s.hour) + ":" + two(s.minute) + ":" + two(s.second); }

std::vector<std::string> markedLogBlock(std::string_view input, std::string_view output, const Stamp& when,
                                        const TotoMarks& marks, const SkipSet& skip, LogCounts counts) {
    std::vector<std::string> b;
    b.emplace_back();
    b.emplace_back("Eredmény - kijelölt");
    b.push_back("Input  file : " + std::string(input));
    b.push_back("Output file : " + std::string(output));
    b.push_back("Eredmény : " + logDate(when) + " " + logTime(when));
    b.emplace_back();
    for (int m = 1; m <= 13; ++m)
        b.push_back(suite::str(m) + ". " + marks.markedSigns(m));
    b.emplace_back();
    for (int h = 1; h <= 13; ++h)
        b.push_back(flagLine(h, skip[static_cast<std::size_t>(h)]));
    b.emplace_back();
    b.push_back(countsLine(counts));
    return b;
}

std::vector<std::string> fileLogBlock(std::string_view input, std::string_view output, std::string_view resultFile,
                                      const Stamp& when, const SkipSet& skip, LogCounts counts) {
    std::vector<std::string> b;
    b.emplace_back();
    b.emplace_back("Eredmény - file");
    b.push_back("Input  file : " + std::string(input));
    b.push_back("Output file : " + std::string(output));
    b.push_back("Eredmény file : " + std::string(resultFile) + "  " + logDate(when) + " " + logTime(when));
    b.emplace_back();
    b.emplace_back("Kihagy:");
    for (int h = 1; h <= 13; ++h)
        b.push_back(flagLine(h, skip[static_cast<std::size_t>(h)]));
    b.emplace_back();
    b.push_back(countsLine(counts));
    return b;
}

std::filesystem::path runLogFile(const std::filesystem::path& programFolder) {
    return suite::findInFolder(programFolder, kRunLogName);
}

bool appendRunLog(const std::filesystem::path& programFolder, const std::vector<std::string>& block) {
    const std::filesystem::path file = runLogFile(programFolder);
    // The earlier blocks stay byte for byte.
    std::string bytes;
    std::error_code ec;
    // An error while checking is treated as no file, so the log starts empty.
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        // An existing log that cannot be opened is left untouched rather than replaced by the new
        // block alone.
        if (!in)
            return false;
        std::ostringstream s;
        s << in.rdbuf();
        bytes = s.str();
    }
    for (const std::string& line : block) {
        bytes += suite::toCp1250(line);
        bytes += "\r\n";
    }
    // The file is written whole, the earlier bytes followed by the new lines, each ending in CR
    // LF.
    return suite::writeFileAtomic(file, bytes);
}

}  // namespace toto
