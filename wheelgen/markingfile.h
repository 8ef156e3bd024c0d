#pragma once
// The marking save file ("jeloles.txt"): a whole marking of the ten-group
// marking form, kept between runs.
//
//   line 1        "groupwheel"
//   lines 2..991  per number n = 1..90 eleven lines "NNFF": the marked flag,
//                 then the membership flags of groups 1..10
//   lines 992..   per box index k = 0..19: "KK" + Text1[k], "KK" + Text2[k],
//                 and for k <= 9 also "KK" + the size in Label4[k]
//
// Fields are written as format(v, "00"): at least two digits, more when the
// value needs them, a minus sign in front of a negative one.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wheelgen/marking.h"

namespace wheelgen {

inline constexpr int kMarkingFileLines = 1041;
inline constexpr std::string_view kMarkingMarker = "groupwheel";

// The numbers the form shows in its boxes and size labels, by element.
struct MarkingBoxes {
    std::array<double, kLimitBoxes> text1{};  // Text1 element k
    std::array<double, kLimitBoxes> text2{};  // Text2 element k
    std::array<double, kGroups> size{};       // Label4 element k (group k+1)
};

// The values of the boxes and size labels as the file keeps them.
MarkingBoxes boxValues(const LimitBoxes& texts);

// The lines of the file for the marked and membership flags of `marking`
// and what the form's boxes show.
std::vector<std::string> markingFileLines(const MarkingState& marking, const MarkingBoxes& boxes);

// One mark to replay: make `group` the active group and click `number`.
struct MarkingClick {
    int number = 0;
    int group = 0;
    bool operator==(const MarkingClick&) const = default;
};

// What a restore does after clearing the form.
struct MarkingRestore {
    // In file order: number 1 upwards, and per number group 1 upwards.
    std::vector<MarkingClick> clicks;
    // The last two digits of each value, 0 meaning an empty box or label. No
    // value where the file ended before the line: that control stays as the
    // clicks left it.
    std::array<std::optional<int>, kLimitBoxes> text1;
    std::array<std::optional<int>, kLimitBoxes> text2;
    std::array<std::optional<int>, kGroups> size;
};

// The restore plan of a file's lines; no value when the first field of the
// first line is not the marker. Lines are taken by position only. A short
// file yields what it holds.
std::optional<MarkingRestore> readMarkingFile(const std::vector<std::string>& lines);

}  // namespace wheelgen
