#pragma once
// Character columns of text lines. Text inside the programs is UTF-8 and
// the file formats count their columns in characters, so every column,
// length and slice here counts characters, never bytes.
//
// One rule for what a character is: a valid UTF-8 sequence is one
// character, and so is every byte that starts no valid sequence (a stray
// continuation byte, a cut or overlong sequence). Decoded file text is
// always valid UTF-8, so the second half only keeps odd input bounded.
#include <cstddef>
#include <string_view>

namespace suite {

// Characters of a text.
std::size_t charCount(std::string_view text);

// Byte offset of character `index` (0-based); the text's size when the
// text holds no more characters.
std::size_t charOffset(std::string_view text, std::size_t index);

// Byte offset of the character after the one that starts at byte `pos`:
// walks a text once, character by character, by the same rule.
std::size_t nextChar(std::string_view text, std::size_t pos);

// Characters [first, first + count) (0-based); fewer at the end of the
// text, none past it.
std::string_view charSlice(std::string_view text, std::size_t first, std::size_t count);

// The first / last `count` characters; the whole text when it is shorter.
std::string_view leftChars(std::string_view text, std::size_t count);
std::string_view rightChars(std::string_view text, std::size_t count);

// Blanks (not tabs) cut from both ends.
std::string_view trimBlanks(std::string_view text);

}  // namespace suite
