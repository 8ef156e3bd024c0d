#pragma once
// What the error-wheel generator and its catalogue refuse, and the one
// message of each, with the critical icon and an OK button; the catalogue's
// note on lines past its list only informs.
#include <string_view>

#include "common/core/messagetable.h"

namespace errorwheel {

// Message titles: the generator's (the catalogue shares it) and the one of
// loading and saving wheel files.
inline constexpr std::string_view kGenerationTitle = "Velmoro-Soft/2000";
inline constexpr std::string_view kFileTitle = "Velmoro-Soft/2004";

enum class Message {
    BadNumber,            // N outside 1..kMaxNumber, or no 16-bit number at all
    BadRowSize,           // N not above the row size
    StoreFull,            // the wheel store holds no more rows
    ListFull,             // the wheel list holds no more lines
    BadWheelFormat,       // a loaded line whose third character is not a blank
    NoLineSelected,       // the catalogue's "Töröl" with no line selected
    CatalogueFull,        // the catalogue's "Hozzáad" on a full list
    CatalogueBeyondList,  // %1: the catalogue's lines, more than its list shows
};

inline constexpr auto kMessages = suite::messageTable<Message>({
    {Message::BadNumber, {"Hibás SZÁM megadás !", kGenerationTitle}},
    {Message::BadRowSize, {"Hibás SZÁM-TIPUS megadás !", kGenerationTitle}},
    {Message::StoreFull, {"Tömb betelt !", kGenerationTitle}},
    {Message::ListFull, {"Lista betelt !", kGenerationTitle}},
    {Message::BadWheelFormat, {"Hibás kulcsformátum !", kFileTitle}},
    {Message::NoLineSelected, {"Nincs listasor kiválasztva ", kGenerationTitle}},
    {Message::CatalogueFull,
     {"A lista betelt, legfeljebb 32736 kulcsleírás fér el benne ! A leírás nem került be.", kGenerationTitle}},
    {Message::CatalogueBeyondList,
     {"A katalógus %1 sorából a lista csak 32736-ot mutat ! A többit a Kilép változatlanul visszaírja.",
      kGenerationTitle, suite::MessageIcon::Information}},
});

}  // namespace errorwheel
