/*
 * Reads a wheel file once, counting every row, keeping up to listCap of them and marking which
 * numbers up to kMaxNumber they use. A second pass then counts the marked numbers and finds the
 * highest.
 */
#include "wheelfilter/wheelscan.h"

#include "common/core/fieldreader.h"
#include "common/core/textfile.h"
#include "common/core/wheelfile.h"

namespace wheelfilter {

std::optional<WheelScan> scanWheel(const std::filesystem::path& file, std::size_t listCap) {
    const std::optional<std::string> text = suite::readTextFile(file);
    if (!text)
        return std::nullopt;
    WheelScan scan;
    suite::FieldReader reader(*text);
    while (!reader.atEnd()) {
        std::string row = reader.next();
        // Overwritten on every row, so the last row's size remains.
        scan.rowSize = suite::rowSize(row);
        for (int n : suite::rowNumbers(row))
            if (n >= 0 && n <= kMaxNumber)
                scan.used[static_cast<std::size_t>(n)] = 1;
        ++scan.rowCount;
        if (scan.rows.size() < listCap)
            scan.rows.push_back(std::move(row));
    }
    // Starts at 1, so a marked 0 counts neither in numberCount nor as highest. The ascending order
    // leaves the largest number in highest.
    for (int n = 1; n <= kMaxNumber; ++n) {
        if (scan.used[static_cast<std::size_t>(n)] != 1)
            continue;
        ++scan.numberCount;
        scan.highest = n;
    }
    return scan;
}

}  // namespace wheelfilter
