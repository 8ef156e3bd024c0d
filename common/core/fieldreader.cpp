/*
 * Splits a text into fields one call at a time: next reads from pos_, returns one field and leaves
 * pos_ just past the comma or line end that closed it, and readFields repeats it until atEnd.
 * Besides pos_, the only state is emptyAfterComma_, which lets a trailing comma still yield its
 * field.
 */
#include "common/core/fieldreader.h"

namespace suite {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::string FieldReader::next() {
    // Set only when a comma was the last byte, so "a," gives "a" and then "". This call consumes
    // nothing.
    if (emptyAfterComma_) {
        emptyAfterComma_ = false;
        return {};
    }
    const std::size_t n = text_.size();
    std::size_t i = pos_;
    while (i < n && isBlank(text_[i]))
        ++i;

    std::string field;
    if (i < n && text_[i] == '"') {
        // A quote runs to the next quote of the same line, never past it.
        const std::size_t start = i + 1;
        std::size_t end = start;
        while (end < n && text_[end] != '"' && !isLineEnd(text_[end]))
            ++end;
        field.assign(text_.substr(start, end - start));
        i = end;
        if (i < n && text_[i] == '"')
            ++i;
        // Text after the closing quote is skipped, so "ab"x,c gives ab and then c.
        while (i < n && text_[i] != ',' && !isLineEnd(text_[i]))
            ++i;
    } else {
        const std::size_t start = i;
        while (i < n && text_[i] != ',' && !isLineEnd(text_[i]))
            ++i;
        std::size_t end = i;
        while (end > start && isBlank(text_[end - 1]))
            --end;
        field.assign(text_.substr(start, end - start));
    }

    if (i < n) {
        if (text_[i] == ',') {
            ++i;
            // A comma followed by more text sets nothing here: "a,,b" gives a, an empty field,
            // then b.
            emptyAfterComma_ = i == n;
        } else {
            // CR LF, LF or a lone CR: the line end belongs to this field.
            if (text_[i] == '\r' && i + 1 < n && text_[i + 1] == '\n')
                ++i;
            ++i;
        }
    }
    pos_ = i;
    return field;
}

std::vector<std::string> readFields(std::string_view text) {
    std::vector<std::string> fields;
    FieldReader reader(text);
    while (!reader.atEnd())
        fields.push_back(reader.next());
    return fields;
}

}  // namespace suite
