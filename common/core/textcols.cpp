/*
 * Counts, finds and cuts text by characters, not bytes, for the column functions. Every function
 * advances through the text with one shared step, so each one splits a text into the same
 * characters.
 */
#include "common/core/textcols.h"

#include "common/core/utf8.h"

namespace suite {

namespace {

// One character on from pos; plain ASCII without the full decode.
inline void step(std::string_view s, std::size_t& pos) {
    // Any byte below 0x80 is one whole character, so it moves one byte without decoding.
    if (static_cast<unsigned char>(s[pos]) < 0x80)
        ++pos;
    else
        utf8::next(s, pos);
}

}  // namespace

std::size_t charCount(std::string_view text) {
    std::size_t n = 0;
    // n grows once per step, so it ends as the number of characters stepped over.
    for (std::size_t pos = 0; pos < text.size(); ++n)
        step(text, pos);
    return n;
}

std::size_t charOffset(std::string_view text, std::size_t index) {
    std::size_t pos = 0;
    // Stops at the text's end, so an index past the last character gives the text's size.
    for (std::size_t k = 0; k < index && pos < text.size(); ++k)
        step(text, pos);
    return pos;
}

std::size_t nextChar(std::string_view text, std::size_t pos) {
    if (pos < text.size())
        step(text, pos);
    return pos;
}

std::string_view charSlice(std::string_view text, std::size_t first, std::size_t count) {
    const std::size_t from = charOffset(text, first);
    std::size_t to = from;
    for (std::size_t k = 0; k < count && to < text.size(); ++k)
        step(text, to);
    return text.substr(from, to - from);
}

std::string_view leftChars(std::string_view text, std::size_t count) { return charSlice(text, 0, count); }

std::string_view rightChars(std::string_view text, std::size_t count) {
    const std::size_t n = charCount(text);
    // For "abc" with count 2: n is 3, charOffset(text, 1) is 1, and the result is "bc".
    return n <= count ? text : text.substr(charOffset(text, n - count));
}

std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // A non-blank exists, so find_last_not_of cannot return npos here.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace suite
