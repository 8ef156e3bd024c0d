#include "wheelcheck/checkwheel.h"

#include <string>
#include <utility>

#include "common/core/games.h"
#include "common/core/textcols.h"
#include "common/core/wheelfile.h"

namespace wheelcheck {

LoadResult loadCheckWheel(const std::vector<std::string>& fields) {
    LoadResult result;
    // A refusal keeps the lines read before the faulty one (the list shows
    // them behind the message) and no wheel.
    const auto refuse = [&result](suite::Said<Message> why) {
        result.wheel = CheckWheel{};
        result.refusal = std::move(why);
        return std::move(result);
    };
    if (fields.size() > static_cast<std::size_t>(kMaxRows))
        return refuse({Message::WheelTooLong});

    std::array<bool, suite::kMaxNumber + 1> flags{};
    result.items.reserve(fields.size());
    result.wheel.rows.reserve(fields.size());
    for (const std::string& field : fields) {
        const std::string_view trimmed = suite::trimBlanks(field);
        if (suite::charSlice(trimmed, 2, 1) != " ")
            return refuse({Message::BadWheelFormat});
        std::string item = " ";
        item += trimmed;
        // The integer part of (length + 1) / 3: the list line's leading
        // blank makes number j the field at character 3j-2.
        const std::size_t size = (suite::charCount(item) + 1) / 3;
        if (size > static_cast<std::size_t>(kMaxPositions))
            return refuse({Message::RowTooLong, {std::to_string(result.items.size() + 1)}});
        Row row{};
        for (std::size_t j = 1; j <= size; ++j) {
            const int v = suite::rowNumber(item, static_cast<int>(j));
            row[j - 1] = static_cast<std::int16_t>(v);
            if (v >= 0 && v <= suite::kMaxNumber)
                flags[static_cast<std::size_t>(v)] = true;
        }
        result.wheel.rows.push_back(row);
        result.wheel.rowSize = static_cast<int>(size);
        result.items.push_back(std::move(item));
    }
    for (int v = 1; v <= suite::kMaxNumber; ++v)
        result.wheel.numberCount += flags[static_cast<std::size_t>(v)] ? 1 : 0;
    return result;
}

}  // namespace wheelcheck
