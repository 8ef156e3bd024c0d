#include "goaltoto/tippmix.h"

#include "common/core/fieldreader.h"
#include "common/core/textcols.h"
#include "common/core/textfile.h"
#include "goaltoto/goalrow.h"

namespace goaltoto {

std::string tippmixRow(std::string_view record) {
    const std::size_t groups = (suite::charCount(record) + 1) / 6;
    std::string row;
    for (std::size_t i = 1; i <= groups; ++i) {
        const std::string_view sign = suite::charSlice(record, 6 * i - 2, 1);
        if (sign == "H")
            row += "01 ";
        else if (sign == "D")
            row += "02 ";
        else if (sign == "V")
            row += "03 ";
    }
    return filledRow(suite::trimBlanks(row));
}

std::vector<std::string> tippmixRows(std::string_view text) {
    std::vector<std::string> rows;
    suite::FieldReader reader(suite::withoutTrailingEmptyLines(text));
    while (!reader.atEnd())
        rows.push_back(tippmixRow(reader.next()));
    return rows;
}

std::optional<std::vector<std::string>> readTippmixFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = suite::readTextFile(file);
    if (!text)
        return std::nullopt;
    return tippmixRows(*text);
}

}  // namespace goaltoto
