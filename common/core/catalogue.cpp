#include "common/core/catalogue.h"

#include <cmath>
#include <string>

#include "common/core/encoding.h"
#include "common/core/numtext.h"
#include "common/core/textfile.h"

namespace suite {

std::optional<CatalogueContent> readCatalogue(const std::filesystem::path& file) {
    const auto bytes = readFileBytes(file);
    if (!bytes)
        return std::nullopt;
    CatalogueContent content;
    content.encoding = detectEncoding(*bytes);
    content.lines = splitLines(decodeText(*bytes));
    while (!content.lines.empty() && content.lines.back().empty())
        content.lines.pop_back();
    content.counted = !content.lines.empty();
    return content;
}

bool writeCatalogue(const std::filesystem::path& file, const std::vector<std::string>& lines, TextEncoding found) {
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    if (found == TextEncoding::Cp1250 && !fitsCp1250(text))
        found = TextEncoding::Utf8;
    return writeFileAtomic(file, encodeText(text, found));
}

namespace {

// The first n characters (code points) of a line.
std::u32string head(std::string_view line, std::size_t n) {
    std::u32string cps = toCodePoints(line);
    if (cps.size() > n)
        cps.resize(n);
    return cps;
}

// The number that characters from..to (1-based, inclusive) give by the
// number rule of the wheel rows; characters past the end are none.
long long numberOf(const std::u32string& s, std::size_t from, std::size_t to) {
    if (from < 1 || from > to || from > s.size())
        return 0;
    if (to > s.size())
        to = s.size();
    const double v = val(fromCodePoints(s.substr(from - 1, to - from + 1)));
    // Eight characters hold no number past these bounds but an exponent.
    if (std::isnan(v))
        return 0;
    if (v > 1e15)
        return 1'000'000'000'000'000LL;
    if (v < -1e15)
        return -1'000'000'000'000'000LL;
    return static_cast<long long>(std::trunc(v));
}

}  // namespace

std::string catalogueFileName(std::string_view line) { return fromCodePoints(head(line, 12)); }

std::string catalogueKey(std::string_view line) {
    const std::u32string s = head(line, 8);
    // Every line starts from nothing: a line without "_" must not borrow
    // the parts of the line keyed before it.
    int state = 0;
    std::size_t p = 0;
    long long a = 0, b = 0, c = 0;
    for (std::size_t j = 1; j <= s.size(); ++j) {
        const bool underscore = s[j - 1] == U'_';
        if (underscore && state == 0) {
            a = numberOf(s, 1, j - 1);
            state = 1;
            p = j + 1;
        } else if (underscore && state == 1) {
            b = numberOf(s, p, j - 1);
            state = 2;
            p = j + 1;
        } else if (!underscore && state == 2) {
            state = 3;
            p = j;
        }
    }
    if (state == 1) {
        b = numberOf(s, p, p + 1);
        c = numberOf(s, 6, 8);
    } else if (state >= 2) {
        c = numberOf(s, p, 8);
    }
    std::string key = plain(b) + "_" + plain(a);
    const std::string tail = plain(c);
    if (key.size() + tail.size() < 8)
        key.append(8 - key.size() - tail.size(), '_');
    return key + tail;
}

std::string keyViewLine(std::string_view line) {
    const std::u32string cps = toCodePoints(line);
    const std::u32string rest = cps.size() > 8 ? cps.substr(8) : std::u32string{};
    return catalogueKey(line) + fromCodePoints(rest);
}

}  // namespace suite
