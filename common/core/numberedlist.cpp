/*
 * Turns the run's export counter into a file name and writes the lines there, raising the counter
 * before each write.
 */
#include "common/core/numberedlist.h"

#include "common/core/numtext.h"
#include "common/core/textfile.h"

namespace suite {

// The "000" pattern pads to at least three digits, so 7 gives lista007.txt and 1234 gives
// lista1234.txt.
std::string numberedListName(long long number) { return "lista" + format(static_cast<double>(number), "000") + ".txt"; }

NumberedListResult NumberedLists::exportLines(const std::filesystem::path& folder,
                                              const std::vector<std::string>& lines) {
    ++counter_;
    NumberedListResult result;
    result.file = findInFolder(folder, numberedListName(counter_));
    result.written = writeLinesAtomic(result.file, lines);
    return result;
}

}  // namespace suite
