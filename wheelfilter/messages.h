#pragma once
// What the wheel filters refuse to do, each with the text and the title of
// its message box. Checks return a Message; windows show it.
#include <string_view>

#include "common/core/messagetable.h"

namespace wheelfilter {

// The maker stamps the windows and their messages carry as titles.
inline constexpr std::string_view kBandStamp = "Velmoro-Soft/2010";
inline constexpr std::string_view kTriadStamp = "Velmoro-Soft/2014";
inline constexpr std::string_view kTriadLoadStamp = "Velmoro-Soft/2002";
inline constexpr std::string_view kTriadFullStamp = "Velmoro-Soft/2001";

enum class Message {
    // The checks of the group filters, in their order.
    NoInputWheel,
    NoOutputName,
    NoGroups,
    BadMinMax,
    MinimumsOverRowSize,
    MaximumsUnderRowSize,
    // The group filter's main window.
    OutputIsInput,
    OutputNotMade,  // %1: the chosen path
    NothingToMark,
    NoFittingForm,
    // The group marking forms.
    GroupMismatch,  // %1: the group number in its signed form
    // The block-pattern filter.
    BadWheelRow,
    ListFull,
    BadTypedRow,
    NothingKept,
    // The group filter's lists: notices, not refusals.
    KeptRowsLeftOut,     // %1: the kept rows, %2: those not listed
    RemovedRowsLeftOut,  // %1: the removed rows, %2: those not listed
};

// All of them with the critical icon and OK, but for the notice.
inline constexpr auto kMessages = suite::messageTable<Message>({
    {Message::NoInputWheel, {"Nincs *szűrendő file* megadva !", kBandStamp}},
    {Message::NoOutputName, {"Nincs *szűrt fájl* (név) megadva !", kBandStamp}},
    {Message::NoGroups, {"Nincs csoport kijelölés !", kBandStamp}},
    {Message::BadMinMax, {"Hibás minimum, maximum megadás !", kBandStamp}},
    {Message::MinimumsOverRowSize, {"A minimumok összege nagyobb a típusnál !", kBandStamp}},
    {Message::MaximumsUnderRowSize, {"A maximumok összege kisebb a típusnál !", kBandStamp}},
    {Message::OutputIsInput, {"A szűrt fájl nem lehet azonos a szűrendő fájllal !", kBandStamp}},
    {Message::OutputNotMade, {"Hiba a %1 megadásakor !", kBandStamp}},
    {Message::NothingToMark, {"Nincs *szürendő* fájl megadva !", kBandStamp}},
    {Message::NoFittingForm, {"Hibás típus beállítás !", kBandStamp}},
    {Message::GroupMismatch, {"Hibás adat összefüggés az%1. csoportban !", kBandStamp}},
    {Message::BadWheelRow, {"Hibás kulcsformátum !", kTriadLoadStamp}},
    {Message::ListFull, {"Lista betelt, maximum 32736 sor szűrhető !", kTriadFullStamp}},
    {Message::BadTypedRow, {"Hibás formátum (00 00 ...)!", kTriadStamp}},
    {Message::NothingKept, {"Üres a ** szűrés utáni ** lista !", kTriadLoadStamp}},
    {Message::KeptRowsLeftOut,
     {"A szűrt kulcs listájában csak az első 32736 sor fér el: összesen %1 sor van, %2 nem látható ! "
      "A szűrt fájl minden sort tartalmaz.",
      kBandStamp, suite::MessageIcon::Information}},
    {Message::RemovedRowsLeftOut,
     {"A kihagyott sorok listájában csak az első 32736 sor fér el: összesen %1 sor van, %2 nem látható !", kBandStamp,
      suite::MessageIcon::Information}},
});

}  // namespace wheelfilter
