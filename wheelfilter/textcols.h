#pragma once
// Character columns of list and file lines. Lines are UTF-8 inside, so a
// column counts characters, not bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace wheelfilter {

namespace detail {
inline bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }
// Byte offset of character `index` (0-based); the size when the text is shorter.
inline std::size_t charOffset(std::string_view s, std::size_t index) {
    std::size_t pos = 0;
    for (std::size_t k = 0; k < index && pos < s.size(); ++k) {
        ++pos;
        while (pos < s.size() && continuation(s[pos])) ++pos;
    }
    return pos;
}
}  // namespace detail

inline std::size_t charCount(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if (!detail::continuation(c)) ++n;
    return n;
}

// Characters [first, first + count), fewer at the end of the text.
inline std::string_view charSlice(std::string_view s, std::size_t first, std::size_t count) {
    const std::size_t from = detail::charOffset(s, first);
    const std::size_t to = from + detail::charOffset(s.substr(from), count);
    return s.substr(from, to - from);
}

// The first / last `count` characters (the whole text when shorter).
inline std::string_view leftChars(std::string_view s, std::size_t count) { return charSlice(s, 0, count); }
inline std::string_view rightChars(std::string_view s, std::size_t count) {
    const std::size_t n = charCount(s);
    return n <= count ? s : charSlice(s, n - count, count);
}

// Blanks (not tabs) cut from both ends.
inline std::string_view trimBlanks(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace wheelfilter
