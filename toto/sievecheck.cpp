#include "toto/sievecheck.h"

#include "toto/hits.h"

namespace toto {

std::optional<Refusal> checkFilter(const SieveState& s) {
    if (!s.hasInput)
        return Refusal::NoInput;
    if (!s.hasOutput)
        return Refusal::NoOutput;
    if (s.marks) {
        if (s.marks->markedMatchCount() != 13)
            return Refusal::ResultNotMarked;
        if (!MarkedResult::fromMarks(*s.marks))
            return Refusal::ResultIncomplete;
    } else if (s.resultLines == 0) {
        return Refusal::NoResultFile;
    }
    bool any = false;
    for (int k = 1; k <= 13; ++k)
        any = any || s.skip[static_cast<std::size_t>(k)];
    if (!any)
        return Refusal::NoSkip;
    return std::nullopt;
}

std::optional<Refusal> checkHitCheck(const SieveState& s) {
    if (!s.hasInput)
        return Refusal::NoWheel;
    if (s.marks) {
        if (!MarkedResult::fromMarks(*s.marks))
            return Refusal::ResultIncomplete;
    } else if (s.resultLines == 0) {
        return Refusal::NoResultFile;
    }
    return std::nullopt;
}

}  // namespace toto
