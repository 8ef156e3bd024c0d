#pragma once
// Text files of the suite are Windows-1250 (the Central European code page
// of the earlier suite); inside the programs text is UTF-8.
#include <string>
#include <string_view>

namespace suite {

// Bytes of a file to UTF-8: a text that is valid UTF-8 and holds at least
// one multi-byte sequence is taken as UTF-8, anything else as Windows-1250.
// Every byte decodes to something, so no input is rejected.
std::string decodeText(std::string_view bytes);

// Windows-1250 bytes to UTF-8, byte by byte. The five bytes the code page
// leaves undefined map to the C1 controls of the same value, so any byte
// sequence survives a round trip.
std::string fromCp1250(std::string_view bytes);

// UTF-8 to Windows-1250; characters the code page lacks become '?'.
std::string toCp1250(std::string_view utf8);

// Decodes the code points of a UTF-8 text; an invalid byte gives U+FFFD.
std::u32string toCodePoints(std::string_view utf8);
std::string fromCodePoints(std::u32string_view cps);

}  // namespace suite
