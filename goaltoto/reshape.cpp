/*
 * Widens or narrows one column of a wheel by comparing each row's column-k sign text with the
 * selected value written in two digits.
 */
#include "goaltoto/reshape.h"

#include "common/core/numtext.h"
#include "common/core/textcols.h"
#include "goaltoto/goalrow.h"

namespace goaltoto {

namespace {

bool isTwoDigitSign(const std::string& s) {
    return s.size() == 2 && s[0] >= '0' && s[0] <= '9' && s[1] >= '0' && s[1] <= '9' && s != "00";
}

}  // namespace

Widening widenColumn(const std::vector<std::string>& rows, int k, int selectedValue, const std::string& rangeText) {
    Widening w;
    // Range text "3" gives 3 + 1 = 4, formatted as "04"; "99" gives "100", three characters long,
    // so nothing is copied.
    const std::string newSign = suite::format(suite::val(rangeText) + 1, "00");
    if (!isTwoDigitSign(newSign)) {
        w.signFits = false;
        return w;
    }
    const std::string selected = signOf(selectedValue);
    for (const std::string& row : rows)
        if (signText(row, k) == selected)
            w.copies.push_back(withSign(row, k, newSign));
    return w;
}

std::vector<std::string> narrowColumn(const std::vector<std::string>& rows, int k, int selectedValue) {
    const std::string selected = signOf(selectedValue);
    std::vector<std::string> kept;
    kept.reserve(rows.size());
    for (const std::string& row : rows) {
        const std::string_view sign = signText(row, k);
        if (sign == selected)
            continue;
        const std::int16_t u = rowSign(row, k);
        // With selectedValue 2, a two-character sign "04" becomes "03" and "01" stays; a row
        // holding "02" was already skipped.
        if (suite::charCount(sign) == 2 && u > selectedValue)
            kept.push_back(withSign(row, k, signOf(u - 1)));
        else
            kept.push_back(row);
    }
    return kept;
}

}  // namespace goaltoto
