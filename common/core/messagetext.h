#pragma once
// Building message texts: values put into numbered places, and the
// Hungarian article that goes before a number.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace suite {

// `text` with %1 .. %9 replaced by the values in turn; a value is put in as
// it is, never scanned again for places; a place without a value is left
// out.
std::string fillPlaces(std::string_view text, std::initializer_list<std::string_view> values);
std::string fillPlaces(std::string_view text, const std::vector<std::string>& values);

// "Az" before a number read with a leading vowel (1 egy, 5 öt, 50-59
// ötven.., 500-599 ötszáz.., 1000-1999 ezer.., 5000-5999 ötezer..), else "A".
std::string_view articleFor(std::int64_t number);

}  // namespace suite
