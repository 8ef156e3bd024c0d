#pragma once
// Field reading: how every reader of the suite takes a line of a number
// wheel file (and the viewer any text file).
//  1. blanks and tabs before the first other character are skipped;
//  2. a field starting with a double quote runs to the next double quote on
//     the line (both dropped); what follows up to a comma or the line end is
//     passed over;
//  3. otherwise the field runs up to the first comma or the line end;
//     blanks that end it are dropped;
//  4. an empty line is an empty field;
//  5. the line end goes with the field; the last line needs none.
// A comma ends a field and the text after it is read as the next field.
#include <string>
#include <string_view>
#include <vector>

namespace suite {

class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}
    bool atEnd() const { return pos_ >= text_.size() && !emptyAfterComma_; }
    std::string next();

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    bool emptyAfterComma_ = false;  // a comma ended the text: one empty field follows
};

// All fields of a (decoded) text.
std::vector<std::string> readFields(std::string_view text);

}  // namespace suite
