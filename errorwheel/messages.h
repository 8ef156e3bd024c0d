#pragma once
// What the error-wheel generator and its catalogue refuse, and the one
// message of each. All of them show with the critical icon and an OK button.
#include <cstddef>

namespace errorwheel {

// Message titles: the generator's (the catalogue shares it) and the one of
// loading and saving wheel files.
inline constexpr const char* kGenerationTitle = "Velmoro-Soft/2000";
inline constexpr const char* kFileTitle = "Velmoro-Soft/2004";

enum class Refusal {
    BadNumber,       // N outside 1..kMaxNumber, or no 16-bit number at all
    BadRowSize,      // N not above the row size
    StoreFull,       // the wheel store holds no more rows
    ListFull,        // the wheel list holds no more lines
    BadWheelFormat,  // a loaded line whose third character is not a blank
    NoLineSelected,  // the catalogue's "Töröl" with no line selected
};

struct RefusalMessage {
    Refusal refusal;
    const char* text;  // UTF-8
    const char* title;
};

inline constexpr RefusalMessage kRefusalMessages[] = {
    {Refusal::BadNumber, "Hibás SZÁM megadás !", kGenerationTitle},
    {Refusal::BadRowSize, "Hibás SZÁM-TIPUS megadás !", kGenerationTitle},
    {Refusal::StoreFull, "Tömb betelt !", kGenerationTitle},
    {Refusal::ListFull, "Lista betelt !", kGenerationTitle},
    {Refusal::BadWheelFormat, "Hibás kulcsformátum !", kFileTitle},
    {Refusal::NoLineSelected, "Nincs listasor kiválasztva ", kGenerationTitle},
};

// The table is looked up by position: one entry per refusal, in its order.
static_assert([] {
    std::size_t i = 0;
    for (const RefusalMessage& m : kRefusalMessages)
        if (static_cast<std::size_t>(m.refusal) != i++)
            return false;
    return i == static_cast<std::size_t>(Refusal::NoLineSelected) + 1;
}());

constexpr const RefusalMessage& message(Refusal r) { return kRefusalMessages[static_cast<std::size_t>(r)]; }

}  // namespace errorwheel
