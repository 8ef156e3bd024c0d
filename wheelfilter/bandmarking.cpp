/*
 * Implements the group marking forms over one shared BandMarking: each GroupForm edits the shared
 * marked flags, group sets and limits, and keeps its own number looks, group sizes and marked
 * label. chooseForm picks the form from the game option, the row size and the highest number.
 * build and clear reset numbers 1..N, toggle adds or removes one number, and apply checks the MIN
 * and MAX boxes and stores the limits. markingFileLines and restore turn the marking into text
 * lines and back. The group sizes follow groupSet through toggle, restore and clear.
 */
#include "wheelfilter/bandmarking.h"

#include <cmath>

#include "common/core/numtext.h"

namespace wheelfilter {

namespace {

constexpr suite::GameInfo kKeno = suite::gameInfo(suite::Game::Keno);
constexpr suite::GameInfo kLotto5 = suite::gameInfo(suite::Game::Lotto5);
constexpr suite::GameInfo kLotto6 = suite::gameInfo(suite::Game::Lotto6);

// The order must match FormKind's values, since formSpec indexes this array by them and at()
// throws for any other index.
constexpr std::array<FormSpec, 3> kSpecs{{
    {kKeno.pool, 5, "kijelk.txt"},
    {kLotto5.pool, 10, "kijel5.txt"},
    {kLotto6.pool, 7, "kijel6.txt"},
}};

// The fields of a group marking line: blanks and commas both separate.
std::vector<std::string_view> numericFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    // For example, "12, 1 ,3" gives "12", "1" and "3"; runs of separators produce no empty field.
    const auto separator = [](char c) { return c == ' ' || c == '\t' || c == ','; };
    while (i < line.size()) {
        while (i < line.size() && separator(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !separator(line[i]))
            ++i;
        if (i > start)
            fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

}  // namespace

const FormSpec& formSpec(FormKind kind) { return kSpecs.at(static_cast<std::size_t>(kind)); }

// A keno wheel whose highest number is above the keno pool falls through; option 0 matches no
// later branch, so it ends with no value.
std::optional<FormKind> chooseForm(int gameOption, double rowSize, int highest) {
    if (gameOption == 0 && highest <= kKeno.pool)
        return FormKind::Keno;
    if (rowSize < kLotto5.numbers || rowSize > kLotto6.numbers)
        return std::nullopt;
    if (gameOption == 1 && rowSize == kLotto5.numbers)
        return FormKind::Lotto5;
    if (gameOption == 2 && rowSize == kLotto6.numbers && highest <= kLotto6.pool)
        return FormKind::Lotto6;
    return std::nullopt;
}

GroupForm::GroupForm(BandMarking& shared, FormKind kind) : m_(shared), kind_(kind), spec_(formSpec(kind)) {}

void GroupForm::resetLook(int n) {
    // A number the wheel lacks turns grey and flat, which makes toggle ignore it; any other number
    // gets the black caption and normal style.
    looks_[n] = m_.used[n] == 0 ? NumberLook{kGreyCaption, 0} : NumberLook{kBlackCaption, 2};
}

// An empty size counts as 0, so the first number added makes the label show 1.
void GroupForm::addToSize(int g, long long delta) { sizes_[g] = sizes_[g].value_or(0) + delta; }

void GroupForm::build() {
    m_.markedCount = 0;
    markedLabel_.clear();
    for (int n = 1; n <= spec_.numbers; ++n) {
        m_.marked[n] = 0;
        for (int g = 1; g <= kGroups; ++g)
            m_.groupSet[g][n] = 0;
        resetLook(n);
    }
}

void GroupForm::toggle(int n, int active) {
    // Clicks outside 1..N, or on grey numbers that the wheel lacks, change nothing.
    if (n < 1 || n > spec_.numbers || looks_[n].caption == kGreyCaption)
        return;
    if (m_.marked[n] == 1) {
        resetLook(n);
        m_.marked[n] = 0;
        --m_.markedCount;
        markedLabel_ = suite::str(m_.markedCount);
        // A number is in one group at most; the first holding it lets go.
        for (int g = 1; g <= kGroups; ++g) {
            if (m_.groupSet[g][n] == 1) {
                m_.groupSet[g][n] = 0;
                addToSize(g, -1);
                break;
            }
        }
        return;
    }
    // With `active` outside 0..9, the number is marked but joins no group and keeps its caption.
    looks_[n].style = 2;
    ++m_.markedCount;
    if (active >= 0 && active < kGroups) {
        looks_[n].caption = active;
        ++m_.groupSet[active + 1][n];
        addToSize(active + 1, +1);
    }
    m_.marked[n] = 1;
    markedLabel_ = suite::str(m_.markedCount);
}

void GroupForm::clear() {
    m_.markedCount = 0;
    markedLabel_.clear();
    sizes_.fill(std::nullopt);
    for (int n = 1; n <= spec_.numbers; ++n) {
        m_.marked[n] = 0;
        for (int g = 1; g <= kGroups; ++g)
            m_.groupSet[g][n] = 0;
        resetLook(n);
    }
}

ApplyOutcome GroupForm::apply(std::array<std::string, kGroups>& minBoxes, std::array<std::string, kGroups>& maxBoxes) {
    std::array<std::int16_t, kGroups> mins{};
    std::array<std::int16_t, kGroups> maxs{};
    std::array<bool, kGroups> zeroMax{};
    for (int i = 0; i < kGroups; ++i) {
        // Each box is rewritten as the text of its numeric value before it is checked, even when a
        // later group fails.
        minBoxes[i] = suite::str(suite::val(minBoxes[i]));
        maxBoxes[i] = suite::str(suite::val(maxBoxes[i]));
        const double min = suite::val(minBoxes[i]);
        const double max = suite::val(maxBoxes[i]);
        const double size = static_cast<double>(sizes_[i + 1].value_or(0));
        // A value the 16-bit limits cannot hold fails its group instead of
        // being stored wrapped.
        const auto lo = suite::toInt16(min);
        const auto hi = suite::toInt16(max);
        // For example, a group of 4 numbers with a maximum of 5 fails, and so does any maximum
        // above 0 for an empty group; the 1-based group is returned and nothing is stored.
        if (max < min || size < max || !lo || !hi)
            return {i + 1};
        mins[i] = *lo;
        maxs[i] = *hi;
        zeroMax[i] = max == 0;
    }
    // The limits are stored only after all ten groups pass, so a failure leaves the previous
    // limits whole.
    for (int i = 0; i < kGroups; ++i) {
        m_.groupMin[i + 1] = mins[i];
        m_.groupMax[i + 1] = maxs[i];
        if (zeroMax[i]) {
            minBoxes[i].clear();
            maxBoxes[i].clear();
        }
    }
    // The flag is set even when every group has a zero maximum.
    m_.groupsMarked = 1;
    return {};
}

std::vector<std::string> GroupForm::markingFileLines() const {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(spec_.numbers));
    for (int n = 1; n <= spec_.numbers; ++n) {
        // The group comes from the caption's colour, not from the group sets.
        const int caption = looks_[n].caption;
        // A number with no group caption, black or grey, gets index kGroups, which restore does
        // not take as a group.
        const int index = caption >= 0 ? caption : kGroups;
        // For example, number 7 marked with chooser 2 gives "7 1 2 ".
        lines.push_back(suite::str(n) + " " + suite::str(m_.marked[n] == 1 ? 1 : 0) + " " + suite::str(index) + " ");
    }
    return lines;
}

void GroupForm::restore(const std::vector<std::string>& lines) {
    // Clearing first leaves the numbers past the file's last line unmarked and out of all groups.
    clear();
    int k = 0;
    const int count = std::min(spec_.numbers, static_cast<int>(lines.size()));
    for (int n = 1; n <= count; ++n) {
        const std::vector<std::string_view> f = numericFields(lines[static_cast<std::size_t>(n - 1)]);
        const auto field = [&f](std::size_t i) { return i < f.size() ? suite::val(f[i]) : 0.0; };
        // A flag past 16 bits is no mark; the index only picks a group when
        // it is one.
        const std::int16_t flag = suite::toInt16(field(1)).value_or(0);
        // The flag is stored as read, for example 2, although only 1 counts as marked.
        m_.marked[n] = flag;
        if (flag != 1)
            continue;
        looks_[n].style = 2;
        ++k;
        const std::optional<std::int16_t> index = suite::toInt16(field(2));
        if (index && *index >= 0 && *index < kGroups) {
            looks_[n].caption = *index;
            addToSize(*index + 1, +1);
            m_.groupSet[*index + 1][n] = 1;
        }
    }
    // Only lines whose flag is exactly 1 are counted.
    markedLabel_ = suite::plain(k);
    m_.markedCount = static_cast<std::int16_t>(k);
}

}  // namespace wheelfilter
