#pragma once
// Text files of the suite are Windows-1250 (the Central European code page
// of the earlier suite); inside the programs text is UTF-8.
#include <string>
#include <string_view>

namespace suite {

// How the bytes of a file are taken: a text that is valid UTF-8 and holds
// at least one multi-byte sequence is UTF-8 (with or without the leading
// byte-order mark), anything else Windows-1250. The whole text decides, so
// a file mixing the two reads as Windows-1250 throughout.
enum class TextEncoding { Cp1250, Utf8, Utf8WithMark };
TextEncoding detectEncoding(std::string_view bytes);

// Bytes of a file to UTF-8, as detectEncoding takes them (a byte-order mark
// dropped). Every byte decodes to something, so no input is rejected.
std::string decodeText(std::string_view bytes);

// Windows-1250 bytes to UTF-8, byte by byte. The five bytes the code page
// leaves undefined map to the C1 controls of the same value, so any byte
// sequence survives a round trip.
std::string fromCp1250(std::string_view bytes);

// UTF-8 to Windows-1250; characters the code page lacks become '?'.
std::string toCp1250(std::string_view utf8);

// A UTF-8 text as bytes of a file in the given encoding (the mark first
// where it has one); Windows-1250 as toCp1250 gives it.
std::string encodeText(std::string_view utf8, TextEncoding encoding);

// Whether the code page holds every character of a UTF-8 text, so that
// toCp1250 loses nothing of it.
bool fitsCp1250(std::string_view utf8);

// Decodes the code points of a UTF-8 text; an invalid byte gives U+FFFD.
std::u32string toCodePoints(std::string_view utf8);
std::string fromCodePoints(std::u32string_view cps);

}  // namespace suite
