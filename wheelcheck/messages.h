#pragma once
// What the itemized wheel check refuses, and the one message of each. All
// of them show with the information icon and an OK button.
#include "common/core/messagetable.h"

namespace wheelcheck {

enum class Message {
    BadWheelFormat,  // a line whose third character is not a blank, or a wheel past the table
};

inline constexpr auto kMessages = suite::messageTable<Message>({
    {Message::BadWheelFormat,
     {"Hibás KENO, LOTTÓ kulcsformátum !", "Velmoro-soft/2002", suite::MessageIcon::Information}},
});

}  // namespace wheelcheck
