#include "goaltoto/tippmix.h"

#include "common/core/fieldreader.h"
#include "common/core/textcols.h"
#include "common/core/textfile.h"
#include "goaltoto/goalrow.h"

namespace goaltoto {

namespace {

// Characters between two looks at the observer within one record.
constexpr std::size_t kPollStride = std::size_t{1} << 16;

// The sign of a group is its fifth character: character 6i - 2 (0-based)
// for group i, so every character whose index leaves 4 over 6 is a sign,
// and one that lies inside the record belongs to a counted group.
std::optional<std::string> rowOf(std::string_view record, suite::WorkObserver& observer) {
    std::string row;
    std::size_t index = 0;
    for (std::size_t pos = 0; pos < record.size(); ++index) {
        if (index % kPollStride == kPollStride - 1 && observer.stopRequested())
            return std::nullopt;
        if (index % 6 == 4) {
            const char c = record[pos];
            if (c == 'H')
                row += "01 ";
            else if (c == 'D')
                row += "02 ";
            else if (c == 'V')
                row += "03 ";
        }
        pos = suite::nextChar(record, pos);
    }
    return filledRow(suite::trimBlanks(row));
}

}  // namespace

std::string tippmixRow(std::string_view record) {
    suite::QuietObserver quiet;
    return *rowOf(record, quiet);
}

std::optional<std::vector<std::string>> tippmixRows(std::string_view text, suite::WorkObserver& observer) {
    std::vector<std::string> rows;
    const std::string_view records = suite::withoutTrailingEmptyLines(text);
    suite::FieldReader reader(records);
    while (!reader.atEnd()) {
        if (observer.stopRequested())
            return std::nullopt;
        std::optional<std::string> row = rowOf(reader.next(), observer);
        if (!row)
            return std::nullopt;
        rows.push_back(std::move(*row));
        observer.progress(static_cast<std::int64_t>(rows.size()));
    }
    return rows;
}

std::vector<std::string> tippmixRows(std::string_view text) {
    suite::QuietObserver quiet;
    return *tippmixRows(text, quiet);
}

}  // namespace goaltoto
