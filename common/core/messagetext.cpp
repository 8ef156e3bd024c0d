#include "common/core/messagetext.h"

namespace suite {

namespace {

template <class Values>
std::string fill(std::string_view text, const Values& values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto k = static_cast<std::size_t>(text[i + 1] - '1');
            if (k < values.size())
                out += values.begin()[k];
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// Whether a group of 1..999, read on its own, starts with a vowel.
bool groupStartsWithVowel(std::int64_t g) {
    if (g < 10)
        return g == 1 || g == 5;  // egy, öt
    if (g < 100)
        return g / 10 == 5;  // ötven..
    return g / 100 == 5;     // ötszáz..; száz, kétszáz.. do not
}

}  // namespace

std::string fillPlaces(std::string_view text, std::initializer_list<std::string_view> values) {
    return fill(text, values);
}

std::string fillPlaces(std::string_view text, const std::vector<std::string>& values) { return fill(text, values); }

std::string_view articleFor(std::int64_t number) {
    if (number <= 0)
        return "A";  // nulla, mínusz ..
    int thousands = 0;
    while (number >= 1000) {
        number /= 1000;
        ++thousands;
    }
    // "ezer", not "egyezer"; "egymillió", "egymilliárd" keep their "egy".
    if (number == 1 && thousands == 1)
        return "Az";
    return groupStartsWithVowel(number) ? "Az" : "A";
}

}  // namespace suite
