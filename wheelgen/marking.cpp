/*
 * Implements the marking form's clear step and the "Kiválaszt" check, both working directly on the
 * shared marking state.
 */
#include "wheelgen/marking.h"

#include "common/core/numtext.h"

namespace wheelgen {

void clearMarking(suite::GroupMarking& form, MarkingState& marking) {
    form.clear();
    marking.groupIdentity.fill(0);
    marking.adjacency.fill(0);
}

std::optional<suite::gen::Refused> applyLimits(LimitBoxes& boxes, MarkingState& m) {
    using suite::gen::Message;
    const auto relation = [](int g) { return suite::gen::refusedAt(Message::GroupRelation, g); };
    std::array<double, kGroups + 1> size{};
    for (int g = 1; g <= kGroups; ++g)
        size[g] = suite::val(boxes.size[g - 1]);
    // A gap is refused at the empty group: sizes 5, 0 and 4 for groups 1 to 3 refuse at group 2.
    for (int g = 1; g < kGroups; ++g)
        if (size[g] == 0 && size[g + 1] != 0)
            return suite::gen::refusedAt(Message::GroupGap, g);

    const auto fits = [](double v) { return suite::toInt16(v).has_value(); };
    const auto rounded = [](double v) { return *suite::toInt16(v); };
    std::array<double, kGroups + 1> min{};
    std::array<double, kGroups + 1> max{};
    for (int g = 1; g <= kGroups; ++g) {
        min[g] = suite::val(boxes.text1[g - 1]);
        max[g] = suite::val(boxes.text2[g - 1]);
        // The texts are rewritten before the group's check, so even a refused group shows its
        // values as numbers.
        boxes.text1[g - 1] = suite::str(min[g]);
        boxes.text2[g - 1] = suite::str(max[g]);
        if (max[g] < min[g] || size[g] < max[g] || !fits(min[g]) || !fits(max[g]) || !fits(size[g]))
            return relation(g);
    }

    const auto effectiveMax = [&](int g) {
        const std::int16_t mx = rounded(max[g]);
        return mx != 0 ? mx : rounded(size[g]);
    };
    const auto storeLimits = [&](const std::array<std::string, kLimitBoxes>& texts,
                                 std::array<std::int16_t, kGroups + 1>& limit) -> std::optional<suite::gen::Refused> {
        for (int g = 1; g <= kGroups; ++g) {
            // Group g's limit sits at element 20 - g: group 1 reads element 19, group 10 reads
            // element 10.
            const double v = suite::val(texts[kLimitBoxes - g]);
            if (max[g] < v || !fits(v))
                return relation(g);
            const std::int16_t x = rounded(v);
            // A blank limit takes the group's effective MAX. For example, Azon 0 with MAX 0 and
            // size 7 stores 7.
            limit[g] = x != 0 ? x : effectiveMax(g);
        }
        return std::nullopt;
    };
    if (auto refused = storeLimits(boxes.text1, m.groupIdentity))
        return refused;
    if (auto refused = storeLimits(boxes.text2, m.adjacency))
        return refused;

    m.groupSize.fill(0);
    for (int g = 1; g <= kGroups; ++g) {
        m.groupMin[g] = rounded(min[g]);
        m.groupMax[g] = effectiveMax(g);
        m.groupSize[g] = rounded(size[g]);
    }
    return std::nullopt;
}

}  // namespace wheelgen
