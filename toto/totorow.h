#pragma once
// The toto row: 13 match signs "1", "x" or "2", each followed by one blank,
// then the sign of the plus-one match; 27 characters. Toto wheel files,
// result files and filtered wheels hold one row per line; the shipped
// wheels hold rows of 10 to 13 signs without the plus-one sign.
#include <string>
#include <string_view>
#include <vector>

namespace toto {

inline constexpr int kMatches = 13;
inline constexpr int kRowLength = 27;

// The lines of a toto file, each read as one field: blanks and tabs in
// front are skipped; a field that begins with a double quote runs to the
// closing quote without the quotes; otherwise a comma ends the field and
// the rest of the line is read as the next field. Blanks at the end of an
// unquoted field stay: the filters copy a row exactly as read.
std::vector<std::string> readTotoFields(std::string_view text);

// The 27 test: the field, trimmed of blanks at both ends, is 27 characters
// long.
bool passesLengthTest(std::string_view field);

// The picker's listing test: the 27 test, and the trimmed field's second
// character is a blank.
bool passesListingTest(std::string_view field);

// Sign of match m (1..13): the two characters from column 2m - 1 of the
// field, trimmed of blanks and turned to lower case; empty when nothing is
// left. "X" reads as "x".
std::string matchSign(std::string_view field, int m);

// Lower case of a text (ASCII and the accented letters of the code page).
std::string lowerText(std::string_view text);

}  // namespace toto
