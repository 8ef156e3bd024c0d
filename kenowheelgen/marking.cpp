/*
 * Gives each of the thirty groups its colour and turns the marking form's limit texts into stored
 * group limits, checking every group before storing any.
 */
#include "kenowheelgen/marking.h"

#include "common/core/numtext.h"

namespace kenowheelgen {

Rgb groupColour(int g) {
    // Example: g = 7 is block 1, shade 2; 138.75 becomes 139, giving (139, 0, 255).
    const int block = (g - 1) / 5;
    const int k = (g - 1) % 5 + 1;
    // 100, 138.75, 177.5, 216.25, 255 taken to whole numbers, halves to even.
    const int v = suite::toInt16(100 + 38.75 * (k - 1)).value_or(0);
    switch (block) {
        case 0:
            return {255, 0, v};
        case 1:
            return {v, 0, 255};
        case 2:
            return {v, 255, 0};
        case 3:
            return {255, v, 0};
        case 4:
            return {0, 255, v};
        default:
            return {0, v, 255};
    }
}

std::optional<suite::gen::Refused> applyLimits(LimitBoxes& boxes, MarkingState& marking) {
    for (int g = 1; g <= kGroups; ++g) {
        std::string& min = boxes.min[g - 1];
        std::string& max = boxes.max[g - 1];
        const double lo = suite::val(min);
        const double hi = suite::val(max);
        min = suite::str(lo);
        max = suite::str(hi);
        // Refusing here returns before the storing loop, so no group's limits change.
        if (hi < lo || suite::val(boxes.size[g - 1]) < hi)
            return suite::gen::refusedAt(suite::gen::Message::GroupRelation, g);
        if (min == " 0")
            min.clear();
        if (max == " 0")
            max.clear();
    }
    // Reads the tidied texts back, after every group has passed its check.
    for (int g = 1; g <= kGroups; ++g) {
        const double hi = suite::val(boxes.max[g - 1]);
        if (const std::optional<std::int16_t> v = suite::toInt16(suite::val(boxes.min[g - 1])))
            marking.groupMin[g] = *v;
        if (const std::optional<std::int16_t> v = suite::toInt16(hi))
            marking.groupMax[g] = *v;
        // No MAX means no limit.
        if (hi == 0)
            marking.groupMax[g] = kMaxNumber;
    }
    return std::nullopt;
}

}  // namespace kenowheelgen
