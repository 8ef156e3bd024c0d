#include "common/core/wheelfile.h"

#include <cmath>
#include <limits>

#include "common/core/fieldreader.h"
#include "common/core/numtext.h"
#include "common/core/textcols.h"
#include "common/core/textfile.h"

namespace suite {

int rowSize(std::string_view row) {
    // Nearest whole to (n + 1) / 3 in integers: adding half a step of 3.
    const std::size_t size = (charCount(row) + 2) / 3;
    return size > static_cast<std::size_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                            : static_cast<int>(size);
}

namespace {

// The value of one three-character field. Three characters hold at most
// "999" or "-99" as wheel numbers; "1E9" and the like are clamped there.
int fieldValue(std::string_view field) {
    const double v = val(field);
    if (std::isnan(v))
        return 0;
    if (v > 999)
        return 999;
    if (v < -99)
        return -99;
    return static_cast<int>(std::trunc(v));
}

}  // namespace

int rowNumber(std::string_view row, int j) {
    if (j < 1)
        return 0;
    // Character 3j-2 (1-based) is character 3j-3 from 0.
    return fieldValue(charSlice(row, 3 * static_cast<std::size_t>(j) - 3, 3));
}

std::vector<int> rowNumbers(std::string_view row) {
    const std::size_t size = static_cast<std::size_t>(rowSize(row));
    std::vector<int> out;
    out.reserve(size);
    std::string_view rest = row;
    while (out.size() < size) {
        const std::string_view field = leftChars(rest, 3);
        out.push_back(fieldValue(field));
        rest.remove_prefix(field.size());
    }
    return out;
}

std::optional<std::vector<std::string>> readWheelFile(const std::filesystem::path& file) {
    const auto text = readTextFile(file);
    if (!text)
        return std::nullopt;
    return readFields(*text);
}

bool writeWheelFile(const std::filesystem::path& file, const std::vector<std::string>& rows) {
    return writeLinesAtomic(file, rows);
}

}  // namespace suite
