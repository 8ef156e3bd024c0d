#pragma once
// The messages of the keno combination statistics, with their texts,
// titles, icons and buttons: the refusals, the questions asked before an
// action and the confirmations. A text may hold the place %1 for a value.
#include <array>
#include <string_view>

#include "common/core/messagetable.h"

namespace kenosets {

// Titles of the message boxes.
inline constexpr std::string_view kStoreTitle = "Velmoro-Soft/2007";
inline constexpr std::string_view kLifePathTitle = "Velmoro-Soft/2012";
inline constexpr std::string_view kExportTitle = "Velmoro-Soft/2005";
inline constexpr std::string_view kRankingTitle = "Velmoro-Soft/2010";

enum class Message {
    NoRebuildTick,    // rebuild without the safety tick
    RebuildFivesAsk,  // rebuild question of the 5-set store
    RebuildSixesAsk,
    NoFiveStore,  // the 5-set store is missing
    NoSixStore,
    AddDrawsAsk,
    NoHistory,  // "keno.old" is missing: the program ends
    MostDrawnAsk,
    DrawnTimesAsk,   // %1: the count as typed
    NoFiveSelected,  // life path without a selected line
    NoSixSelected,
    ListExported,  // %1: the numbered list file, its name in capitals
    // %1 in the three below: "számötös" or "számhatos".
    StoreInUse,      // another running copy holds the store's lock
    StoreBeingRead,  // a change asked while other running copies read the store
    StoreUnsettled,  // a change left half done could not be finished nor undone
    StoreDamaged,    // written in place and cut off: only a rebuild helps
    StoreNoMemory,   // too little memory for a change: nothing changed
};

// Refusals with the critical icon, questions with OK and Cancel.
inline constexpr auto kMessages = suite::messageTable<Message>({
    {Message::NoRebuildTick, {"Ha valóban törölni akar, akkor a jelölő négyzetet jelölje be !", kStoreTitle}},
    {Message::RebuildFivesAsk,
     {"Biztos, hogy törölni akarja a szám-ötösök állományát ?", kStoreTitle, suite::MessageIcon::Question,
      suite::MessageButtons::OkCancel}},
    {Message::RebuildSixesAsk,
     {"Biztos, hogy törölni akarja a szám-hatosok állományát ?", kStoreTitle, suite::MessageIcon::Question,
      suite::MessageButtons::OkCancel}},
    {Message::NoFiveStore,
     {"Nincs a számötös állomány begenerálva !\rIndítsa először az *Ujragenerálást* !", kStoreTitle}},
    {Message::NoSixStore,
     {"Nincs a számhatos állomány begenerálva !\rIndítsa először az *Ujragenerálást* !", kStoreTitle}},
    {Message::AddDrawsAsk,
     {"Biztos, hogy a BEGENERÁLÁST akarja ?", kStoreTitle, suite::MessageIcon::Question,
      suite::MessageButtons::OkCancel}},
    {Message::NoHistory, {"Nem találom a KENO.OLD file-t !", kStoreTitle}},
    {Message::MostDrawnAsk,
     {"Biztos, hogy a LEGTÖBBET húzottakat akarja ?", kStoreTitle, suite::MessageIcon::Question,
      suite::MessageButtons::OkCancel}},
    {Message::DrawnTimesAsk,
     {"Biztos, hogy a %1-szor húzottakat akarja ?", kStoreTitle, suite::MessageIcon::Question,
      suite::MessageButtons::OkCancel}},
    {Message::NoFiveSelected, {"Nincs számötös kiválasztva !", kLifePathTitle}},
    {Message::NoSixSelected, {"Nincs számhatos kiválasztva !", kLifePathTitle}},
    {Message::ListExported, {"A mentés az %1 file-ba történt !", kExportTitle, suite::MessageIcon::Information}},
    {Message::StoreInUse,
     {"A %1 állományt most egy másik futó program módosítja !\rPróbálja újra, ha az végzett !", kStoreTitle}},
    {Message::StoreBeingRead,
     {"A %1 állományt most egy másik futó program olvassa !\rPróbálja újra, ha az végzett !", kStoreTitle}},
    {Message::StoreUnsettled,
     {"A %1 állomány félbemaradt módosítását nem sikerült befejezni vagy visszavonni !\rAmíg ez nem sikerül, az "
      "állomány nem változik.",
      kStoreTitle}},
    {Message::StoreDamaged,
     {"A %1 állomány írása félbeszakadt, a tárolt számok nem megbízhatók !\rIndítsa az *Ujragenerálást* !",
      kStoreTitle}},
    {Message::StoreNoMemory,
     {"Nincs elég memória a %1 állomány módosításához !\rAz állomány nem változott.", kStoreTitle}},
});

// The prompts of the five input boxes of the typed life path query.
inline constexpr std::array<std::string_view, 5> kNumberPrompts{{
    "Kérem az 1. számot!",
    "Kérem a 2. számot!",
    "Kérem a 3. számot!",
    "Kérem a 4. számot!",
    "Kérem az 5. számot!",
}};

}  // namespace kenosets
