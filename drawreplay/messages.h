#pragma once
// The refusals of the draw recording and the replays, with their texts:
// each shown with the critical icon under the title of the window that
// refuses; the notices of rows a list cannot show with the information
// icon. A text may hold the places %1 to %6 for the values the logic
// reports with it (suite::Said).
#include "common/core/messagetable.h"

namespace drawreplay {

enum class Message {
    NoDrawHistory,     // quinteval cannot start without "lotto5.old"
    FromDrawMissing,   // %1: the from draw, %2: its article ("A"/"Az")
    MalformedWheel,    // a wheel row is no 5-number row
    NoRowSelected,     // "Sor beszúr" / "Sor kihagy" without a whole row
    NumberAbove90,     // %1: the row read from the wheel file
    RowTooLong,        // %1: the row read from the wheel file
    TooManyDraws,      // %1: the most draws a history holds, %2: the grid's draws
    BadRange,          // keno replay: to below from
    WheelTooLong,      // keno wheel past the list capacity
    DrawRowFailed,     // %1: the draw entry's failing row, as Str gives it (" 7")
    WheelRowFailed,    // %1: the wheel editor's failing row ("7")
    HitLinesLeftOut,   // %1: the hit lines, %2: those past the list; %3..%6: of them with 2..5 hits
    WheelRowsLeftOut,  // %1: the wheel's rows, %2: those past the list, counted all the same
    KenoRowsLeftOut,   // %1: the wheel's rows, %2: those past the list, neither listed nor counted
};

inline constexpr auto kMessages = suite::messageTable<Message>({
    {Message::NoDrawHistory,
     {"Nincsenek rögzítve a nyerőszámok !\rTöltse le a "
      "https://bet.szerencsejatek.hu/jatekok/otoslotto/sorsolasok oldalról, vagy rögzítse!"}},
    {Message::FromDrawMissing, {"%2 %1. húzás nincs a rögzített nyerőszámok között !"}},
    {Message::MalformedWheel, {"Hibás kulcsformátum !"}},
    {Message::NoRowSelected, {"Nincs sor kíválasztva !"}},
    {Message::NumberAbove90, {"90-nál nagyobb szám van a kulcsban !\r%1"}},
    {Message::RowTooLong, {"10-nél több szám van a kulcs egy sorában, a többi nem fért el !\r%1"}},
    {Message::TooManyDraws, {"Legfeljebb %1 húzás rögzíthető, a táblázatban %2 van - sikertelen mentés !"}},
    {Message::BadRange, {"Hibás tól: - ig: megadás !"}},
    {Message::WheelTooLong, {"Maximum 32736 sorú kulcs tölthető be!"}},
    {Message::DrawRowFailed, {"Hiba a %1 sorban !"}},
    {Message::WheelRowFailed, {"Hiba a %1 sorban"}},
    {Message::HitLinesLeftOut,
     {"A találati listában csak az első 32736 sor fér el: összesen %1 sor van, %2 nem látható !\r"
      "A nem látható sorok: %3 kettes, %4 hármas, %5 négyes, %6 ötös találat. Az eloszlás minden sort számol.",
      "", suite::MessageIcon::Information}},
    {Message::WheelRowsLeftOut,
     {"A kulcslistában csak az első 32736 sor fér el: a kulcsnak összesen %1 sora van, %2 nem látható ! "
      "A kiértékelés minden sort számol.",
      "", suite::MessageIcon::Information}},
    {Message::KenoRowsLeftOut,
     {"A listában csak a kulcs első 32736 sora fér el: összesen %1 sora van, a többi %2 kimaradt a kiértékelésből !",
      "", suite::MessageIcon::Information}},
});

}  // namespace drawreplay
