#pragma once
// What the two group wheel generators and their marking forms refuse to do,
// each with the text of its message box. The logic returns a message (with
// the values of its places); the windows show it under their own title,
// where the table gives none.
#include <string>
#include <string_view>

#include "common/core/messagetable.h"

namespace suite::gen {

// The title of the marking file refusal, whichever window shows it.
inline constexpr std::string_view kMarkerStamp = "Velmoro-Soft/2005";

enum class Message {
    // The checks of a "Generálás" click, in their order.
    MarkFirst,     // before any "Kiválaszt"
    RowSizeRange,  // %1: the largest row size
    NothingMarked,
    RowSizeOverMarked,
    NoTickets,
    IdentityRange,  // %1: the largest identity limit
    IdentityGap,
    TooManyRows,  // %1: the most rows a run may ask for
    // The checks of the random draw test.
    NoWheel,
    NoHits,
    HitsOverMarked,
    NoTests,
    // The marking forms.
    GroupGap,       // %1: the group
    GroupRelation,  // %1: the group
    NotAMarkingFile,
    // A loaded wheel longer than the wheel list.
    WheelListFull,  // %1: the rows the list holds
};

inline constexpr auto kMessages = suite::messageTable<Message>({
    {Message::MarkFirst, {"Először a *kijelöl* gombot válassza !", ""}},
    {Message::RowSizeRange, {"A játéktipus 1-%1 közötti lehet !", ""}},
    {Message::NothingMarked, {"Nincs szám kiválasztva !", ""}},
    {Message::RowSizeOverMarked, {"Játéktipus, kiválasztott számsor hiba !", ""}},
    {Message::NoTickets, {"Nincs szelvényszám megadva !", ""}},
    {Message::IdentityRange, {"A kulcs sorai közötti maximális azonosság 1 <-> %1 !", ""}},
    {Message::IdentityGap, {"A játéktipus és az  azonosság különbsége minimum 1 !", ""}},
    {Message::TooManyRows, {"Maximum %1 sor adható meg !", ""}},
    {Message::NoWheel, {"Nincs kombináció generálva !", ""}},
    {Message::NoHits, {"Nincs megadva, hogy hány számot találtam el !", ""}},
    {Message::HitsOverMarked, {"A találat nem lehet nagyobb a kiválasztott számok számától !", ""}},
    {Message::NoTests, {"Nincs megadva, hogy hányszor teszteljem !", ""}},
    {Message::GroupGap, {"Csoport kijelölés kimaradás, a %1. csoportban !", ""}},
    {Message::GroupRelation, {"Hibás adat összefüggés az %1. csoportban !", ""}},
    {Message::NotAMarkingFile, {"Ez nem csoportosított kijelölés mentés file !", kMarkerStamp}},
    {Message::WheelListFull, {"Lista betelt, maximum %1 sor tölthető be !", "", suite::MessageIcon::Exclamation}},
});

// A refusal as the logic reports it.
using Refused = suite::Said<Message>;

// A refusal whose one place takes a number, written in plain digits.
inline Refused refusedAt(Message id, long long number) { return {id, {std::to_string(number)}}; }

}  // namespace suite::gen
