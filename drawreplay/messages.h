#pragma once
// The refusals of the draw recording and the replays, with their texts.
// A text may hold the places %1 and %2 for the values of one refusal.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/messagetext.h"

namespace drawreplay {

enum class Refusal {
    NoDrawHistory,    // quinteval cannot start without "lotto5.old"
    FromDrawMissing,  // %1: the from draw, %2: its article ("A"/"Az")
    MalformedWheel,   // a wheel row is no 5-number row
    NoRowSelected,    // "Sor beszúr" / "Sor kihagy" without a whole row
    NumberAbove90,    // %1: the row read from the wheel file
    RowTooLong,       // %1: the row read from the wheel file
    TooManyDraws,     // %1: the most draws a history holds, %2: the grid's draws
    BadRange,         // keno replay: to below from
    WheelTooLong,     // keno wheel past the list capacity
    DrawRowFailed,    // %1: the draw entry's failing row, as Str gives it (" 7")
    WheelRowFailed,   // %1: the wheel editor's failing row ("7")
};

struct RefusalText {
    Refusal refusal;
    std::string_view text;
};

inline constexpr std::array<RefusalText, 11> kRefusals{{
    {Refusal::NoDrawHistory,
     "Nincsenek rögzítve a nyerőszámok !\rTöltse le a "
     "https://bet.szerencsejatek.hu/jatekok/otoslotto/sorsolasok oldalról, vagy rögzítse!"},
    {Refusal::FromDrawMissing, "%2 %1. húzás nincs a rögzített nyerőszámok között !"},
    {Refusal::MalformedWheel, "Hibás kulcsformátum !"},
    {Refusal::NoRowSelected, "Nincs sor kíválasztva !"},
    {Refusal::NumberAbove90, "90-nál nagyobb szám van a kulcsban !\r%1"},
    {Refusal::RowTooLong, "10-nél több szám van a kulcs egy sorában, a többi nem fért el !\r%1"},
    {Refusal::TooManyDraws, "Legfeljebb %1 húzás rögzíthető, a táblázatban %2 van - sikertelen mentés !"},
    {Refusal::BadRange, "Hibás tól: - ig: megadás !"},
    {Refusal::WheelTooLong, "Maximum 32736 sorú kulcs tölthető be!"},
    {Refusal::DrawRowFailed, "Hiba a %1 sorban !"},
    {Refusal::WheelRowFailed, "Hiba a %1 sorban"},
}};

// A refusal as the logic reports it to a window: which one, and the values
// of its places (%1 first).
struct Refused {
    Refusal refusal;
    std::vector<std::string> values;
    friend bool operator==(const Refused&, const Refused&) = default;
};

// The text of a refusal (UTF-8) with its values put in place: %1 is the
// first value, %2 the second.
inline std::string refusalText(Refusal r, std::initializer_list<std::string_view> values = {}) {
    std::string_view text;
    for (const RefusalText& t : kRefusals)
        if (t.refusal == r)
            text = t.text;
    return suite::fillPlaces(text, values);
}

inline std::string refusalText(const Refused& r) {
    // No text has more than two places, and a place without a value stays
    // empty, so missing values may be passed as empty ones.
    const auto value = [&r](std::size_t i) {
        return i < r.values.size() ? std::string_view(r.values[i]) : std::string_view();
    };
    return refusalText(r.refusal, {value(0), value(1)});
}

}  // namespace drawreplay
