#pragma once
// What the itemized wheel check refuses, and the one message of each. All
// of them show with the information icon and an OK button.
#include <cstddef>

namespace wheelcheck {

enum class Refusal {
    BadWheelFormat,  // a line whose third character is not a blank, or a wheel past the table
};

struct RefusalMessage {
    Refusal refusal;
    const char* text;  // UTF-8
    const char* title;
};

inline constexpr RefusalMessage kRefusalMessages[] = {
    {Refusal::BadWheelFormat, "Hibás KENO, LOTTÓ kulcsformátum !", "Velmoro-soft/2002"},
};

// The table is looked up by position: one entry per refusal, in its order.
static_assert([] {
    std::size_t i = 0;
    for (const RefusalMessage& m : kRefusalMessages)
        if (static_cast<std::size_t>(m.refusal) != i++)
            return false;
    return i == static_cast<std::size_t>(Refusal::BadWheelFormat) + 1;
}());

constexpr const RefusalMessage& message(Refusal r) { return kRefusalMessages[static_cast<std::size_t>(r)]; }

}  // namespace wheelcheck
