#include "wheelgen/markingfile.h"

#include <cmath>

#include "common/core/fieldreader.h"
#include "common/core/numtext.h"

namespace wheelgen {

namespace {

std::string fileLine(int index, double value) { return suite::format(index, "00") + suite::format(value, "00"); }

// The last digits (modulus 10 or 100) of the value of a whole line.
int lastDigits(std::string_view line, int modulus) {
    // The writer puts a negative value's sign after the index ("00-05");
    // no flag, box or size takes a negative value back, so it reads as 0
    // rather than as the index before it.
    if (line.find('-') != std::string_view::npos)
        return 0;
    const double v = suite::val(line);
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::fmod(std::nearbyint(v), modulus));
}

}  // namespace

MarkingBoxes boxValues(const LimitBoxes& texts) {
    MarkingBoxes values;
    for (int k = 0; k < kLimitBoxes; ++k) {
        values.text1[k] = suite::val(texts.text1[k]);
        values.text2[k] = suite::val(texts.text2[k]);
    }
    for (int k = 0; k < kGroups; ++k)
        values.size[k] = suite::val(texts.size[k]);
    return values;
}

std::vector<std::string> markingFileLines(const MarkingState& marking, const MarkingBoxes& boxes) {
    std::vector<std::string> lines;
    lines.reserve(kMarkingFileLines);
    lines.emplace_back(kMarkingMarker);
    for (int n = 1; n <= kMaxNumber; ++n) {
        lines.push_back(fileLine(n, marking.marked[n]));
        for (int g = 1; g <= kGroups; ++g)
            lines.push_back(fileLine(n, marking.member[g][n]));
    }
    for (int k = 0; k < kLimitBoxes; ++k) {
        lines.push_back(fileLine(k, boxes.text1[k]));
        lines.push_back(fileLine(k, boxes.text2[k]));
        if (k < kGroups)
            lines.push_back(fileLine(k, boxes.size[k]));
    }
    return lines;
}

std::optional<MarkingRestore> readMarkingFile(const std::vector<std::string>& lines) {
    if (lines.empty())
        return std::nullopt;
    suite::FieldReader first(lines.front());
    if (first.next() != kMarkingMarker)
        return std::nullopt;

    MarkingRestore plan;
    std::size_t at = 1;
    const auto next = [&]() -> const std::string* { return at < lines.size() ? &lines[at++] : nullptr; };

    for (int n = 1; n <= kMaxNumber; ++n) {
        // The marked flag follows from the clicks; its line is passed over.
        if (!next())
            return plan;
        for (int g = 1; g <= kGroups; ++g) {
            const std::string* line = next();
            if (!line)
                return plan;
            if (lastDigits(*line, 10) == 1)
                plan.clicks.push_back({n, g});
        }
    }
    for (int k = 0; k < kLimitBoxes; ++k) {
        const std::string* line = next();
        if (!line)
            return plan;
        plan.text1[k] = lastDigits(*line, 100);
        if (!(line = next()))
            return plan;
        plan.text2[k] = lastDigits(*line, 100);
        if (k < kGroups) {
            if (!(line = next()))
                return plan;
            plan.size[k] = lastDigits(*line, 100);
        }
    }
    return plan;
}

}  // namespace wheelgen
