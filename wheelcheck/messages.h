#pragma once
// What the itemized wheel check refuses, and the one message of each. All
// of them show with the information icon and an OK button.
#include "common/core/listmessages.h"
#include "common/core/messagetable.h"

namespace wheelcheck {

enum class Message {
    BadWheelFormat,  // a line whose third character is not a blank
    WheelTooLong,    // more rows than the table (and the list) holds
    RowTooLong,      // %1: the row, counted from 1, of more numbers than the table holds
};

inline constexpr auto kMessages = suite::messageTable<Message>({
    {Message::BadWheelFormat,
     {"Hibás KENO, LOTTÓ kulcsformátum !", "Velmoro-soft/2002", suite::MessageIcon::Information}},
    {Message::WheelTooLong, {suite::kWheelTooLongText, "Velmoro-soft/2002", suite::MessageIcon::Information}},
    {Message::RowTooLong,
     {"A kulcs %1. sorában 10-nél több szám van: legfeljebb 10 számos sor ellenőrizhető !", "Velmoro-soft/2002",
      suite::MessageIcon::Information}},
});

}  // namespace wheelcheck
