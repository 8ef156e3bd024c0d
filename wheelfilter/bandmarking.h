#pragma once
// The marking data of the grouped filter and the model of its three group
// marking forms (keno 1..80, 5/90 and 6/45). One set of data serves the
// main window, both filters and all three forms; each form keeps only what
// its buttons and labels show.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/games.h"

namespace wheelfilter {

using suite::kMaxNumber;
inline constexpr int kGroups = 10;

struct BandMarking {
    // Per number 0..90 (element 0 unused).
    std::array<std::int16_t, kMaxNumber + 1> marked{};
    // groupSet[g][n]: number n belongs to group g (1..10) while it is exactly 1.
    std::array<std::array<std::int16_t, kMaxNumber + 1>, kGroups + 1> groupSet{};
    // Per group 1..10 (element 0 unused), as applied on a form.
    std::array<std::int16_t, kGroups + 1> groupMin{};
    std::array<std::int16_t, kGroups + 1> groupMax{};
    std::int16_t markedCount = 0;
    // 1 once "Kiválaszt" applied the groups; a wheel load sets it back to 0.
    std::int16_t groupsMarked = 0;
    // Written by the wheel load: 1 for every number the wheel holds.
    std::array<std::int16_t, kMaxNumber + 1> used{};
};

enum class FormKind { Keno, Lotto5, Lotto6 };

struct FormSpec {
    int numbers;  // N
    int columns;  // W
    const char* defaultFile;
};

const FormSpec& formSpec(FormKind kind);

// Game option of the main window: 0 "kenó", 1 "5", 2 "6".
// No value: "Hibás típus beállítás !". `rowSize` is the numeric value of
// the row size caption, `highest` the highest number of the wheel (0 when
// none).
std::optional<FormKind> chooseForm(int gameOption, double rowSize, int highest);

// What a number button's caption shows.
inline constexpr int kGreyCaption = -2;   // an absent number
inline constexpr int kBlackCaption = -1;  // a number of the wheel, unmarked
// 0..9: the colour of the group chooser with that index.

struct NumberLook {
    int caption = kBlackCaption;
    int style = 2;  // 0 flat (absent), 2 normal
};

// The result of "Kiválaszt".
struct ApplyOutcome {
    int failedGroup = 0;  // 1..10: the message names it; 0: applied
};

// One marking form: its numbers' looks, its group size labels and its
// marked count label, over the shared data.
class GroupForm {
public:
    GroupForm(BandMarking& shared, FormKind kind);

    FormKind kind() const { return kind_; }
    int numbers() const { return spec_.numbers; }

    // The build, the first time the form shows: every number 1..N unmarked
    // and out of all groups, its look from the used-number flags.
    void build();
    // A click on number n with group chooser `active` (0..9) selected.
    void toggle(int n, int active);
    // "Töröl" (the caller empties the MIN and MAX boxes).
    void clear();
    // "Kiválaszt": rewrites the boxes as the check goes, stores the limits
    // when every group passes and sets the groups-marked flag.
    ApplyOutcome apply(std::array<std::string, kGroups>& minBoxes, std::array<std::string, kGroups>& maxBoxes);

    // The group marking file of this form: N lines " n  flag  index ".
    std::vector<std::string> markingFileLines() const;
    // "Kijel. vissza" after the file was read: clears, then takes line n for
    // number n. A shorter file restores the numbers it holds and leaves
    // the rest cleared.
    void restore(const std::vector<std::string>& lines);

    const NumberLook& look(int n) const { return looks_.at(static_cast<std::size_t>(n)); }
    // Group size label of group g (1..10); no value while it is empty.
    std::optional<long long> size(int g) const { return sizes_.at(static_cast<std::size_t>(g)); }
    const std::string& markedLabel() const { return markedLabel_; }

private:
    void resetLook(int n);
    void addToSize(int g, long long delta);

    BandMarking& m_;
    FormKind kind_;
    const FormSpec& spec_;
    std::array<NumberLook, kMaxNumber + 1> looks_{};
    std::array<std::optional<long long>, kGroups + 1> sizes_{};
    std::string markedLabel_;
};

}  // namespace wheelfilter
