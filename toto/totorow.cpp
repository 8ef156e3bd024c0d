/*
 * Splits toto file text into one field per line, then tests and reads those fields.
 * passesLengthTest and passesListingTest compare the blank-trimmed field's character count with
 * kRowLength. matchSign reads one match's two columns and lowers them through lowerText.
 */
#include "toto/totorow.h"

#include "common/core/encoding.h"
#include "common/core/textcols.h"
#include "common/core/textfile.h"

namespace toto {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::vector<std::string> readTotoFields(std::string_view text) {
    std::vector<std::string> fields;
    const std::size_t n = text.size();
    std::size_t i = 0;
    // A comma at the very end sets this, so the loop runs once more: "a," gives "a" and "". Empty
    // text gives no fields at all.
    bool fieldAfterComma = false;  // a comma at the very end leaves one empty field
    while (i < n || fieldAfterComma) {
        fieldAfterComma = false;
        while (i < n && isBlank(text[i]))
            ++i;
        std::string field;
        if (i < n && text[i] == '"') {
            const std::size_t start = i + 1;
            std::size_t end = start;
            // An unclosed quote ends at the line end, so a quote never joins lines.
            while (end < n && text[end] != '"' && !isLineEnd(text[end]))
                ++end;
            field.assign(text.substr(start, end - start));
            i = end;
            if (i < n && text[i] == '"')
                ++i;
            // Text after the closing quote, up to a comma or line end, is dropped.
            while (i < n && text[i] != ',' && !isLineEnd(text[i]))
                ++i;
        } else {
            const std::size_t start = i;
            while (i < n && text[i] != ',' && !isLineEnd(text[i]))
                ++i;
            field.assign(text.substr(start, i - start));
        }
        if (i < n) {
            if (text[i] == ',') {
                ++i;
                fieldAfterComma = i == n;
            } else {
                // CRLF counts as one line end: "a\r\nb" gives two fields, not three with an empty
                // one.
                if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n')
                    ++i;
                ++i;
            }
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

bool passesLengthTest(std::string_view field) {
    return suite::charCount(suite::trimBlanks(field)) == static_cast<std::size_t>(kRowLength);
}

bool passesListingTest(std::string_view field) {
    const std::string_view t = suite::trimBlanks(field);
    return suite::charCount(t) == static_cast<std::size_t>(kRowLength) && suite::charSlice(t, 1, 1) == " ";
}

std::string lowerText(std::string_view text) {
    bool ascii = true;
    for (char c : text)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // ASCII fast path: only A to Z change, and other bytes are kept as they are.
    if (ascii) {
        std::string out(text);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return out;
    }
    std::u32string cps = suite::toCodePoints(text);
    for (char32_t& c : cps)
        c = suite::foldCase(c);
    return suite::fromCodePoints(cps);
}

std::string matchSign(std::string_view field, int m) {
    // A zero or negative m would make 2m - 2 wrap round when cast to size_t.
    if (m < 1)
        return {};
    // Match m starts at offset 2m - 2. For "1 X 2", m = 2 takes "X ", which is trimmed and lowered
    // to "x".
    const std::string_view two = suite::charSlice(field, static_cast<std::size_t>(2 * m - 2), 2);
    return lowerText(suite::trimBlanks(two));
}

}  // namespace toto
