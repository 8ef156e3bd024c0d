/*
 * Decides whether a filter run or a hit check may start, from a SieveState, and returns the first
 * failing check as a Message. It returns nullopt when every check passes.
 */
#include "toto/sievecheck.h"

#include "toto/hits.h"

namespace toto {

std::optional<Message> checkFilter(const SieveState& s) {
    if (!s.hasInput)
        return Message::NoInput;
    if (!s.hasOutput)
        return Message::NoOutput;
    // With grid marks, all 13 matches must be marked and form a complete result. Without them, a
    // loaded result file must hold lines.
    if (s.marks) {
        if (s.marks->markedMatchCount() != 13)
            return Message::ResultNotMarked;
        if (!MarkedResult::fromMarks(*s.marks))
            return Message::ResultIncomplete;
    } else if (s.resultLines == 0) {
        return Message::NoResultFile;
    }
    bool any = false;
    // Only slots 1 to 13 are examined, and slot 0 of the skip set is ignored.
    for (int k = 1; k <= 13; ++k)
        any = any || s.skip[static_cast<std::size_t>(k)];
    if (!any)
        return Message::NoSkip;
    return std::nullopt;
}

// A hit check needs an input and a result but no output or skip.
std::optional<Message> checkHitCheck(const SieveState& s) {
    if (!s.hasInput)
        return Message::NoWheel;
    if (s.marks) {
        if (!MarkedResult::fromMarks(*s.marks))
            return Message::ResultIncomplete;
    } else if (s.resultLines == 0) {
        return Message::NoResultFile;
    }
    return std::nullopt;
}

}  // namespace toto
