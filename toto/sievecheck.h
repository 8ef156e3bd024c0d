#pragma once
// The checks before a filter run and before a hit check, in their order.
#include <cstddef>
#include <optional>

#include "toto/filterrun.h"
#include "toto/marks.h"
#include "toto/messages.h"

namespace toto {

struct SieveState {
    bool hasInput = false;
    bool hasOutput = false;
    // resultsieve: the grid's marks; resultsievefile: null, and the number
    // of loaded result lines counts.
    const TotoMarks* marks = nullptr;
    std::size_t resultLines = 0;
    SkipSet skip{};
};

std::optional<Message> checkFilter(const SieveState& s);
std::optional<Message> checkHitCheck(const SieveState& s);

}  // namespace toto
