/*
 * Fills a table message's %1..%9 places with the given values; the two overloads differ only in
 * how the values arrive.
 */
#include "common/core/messagetable.h"

namespace suite {

std::string messageText(const MessageText& m, std::initializer_list<std::string_view> values) {
    return fillPlaces(m.text, values);
}

std::string messageText(const MessageText& m, const std::vector<std::string>& values) {
    return fillPlaces(m.text, values);
}

}  // namespace suite
