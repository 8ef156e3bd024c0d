#pragma once
// The messages of the keno combination statistics, with their texts: the
// refusals, the questions asked before an action and the confirmations.
// A text may hold the place %1 for a value.
#include <array>
#include <string>
#include <string_view>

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
    StoreUnsettled,  // a change left half done could not be finished nor undone
    StoreDamaged,    // written in place and cut off: only a rebuild helps
};

struct MessageText {
    Message message;
    std::string_view text;
};

inline constexpr std::array<MessageText, 15> kMessages{{
    {Message::NoRebuildTick, "Ha valóban törölni akar, akkor a jelölő négyzetet jelölje be !"},
    {Message::RebuildFivesAsk, "Biztos, hogy törölni akarja a szám-ötösök állományát ?"},
    {Message::RebuildSixesAsk, "Biztos, hogy törölni akarja a szám-hatosok állományát ?"},
    {Message::NoFiveStore, "Nincs a számötös állomány begenerálva !\rIndítsa először az *Ujragenerálást* !"},
    {Message::NoSixStore, "Nincs a számhatos állomány begenerálva !\rIndítsa először az *Ujragenerálást* !"},
    {Message::AddDrawsAsk, "Biztos, hogy a BEGENERÁLÁST akarja ?"},
    {Message::NoHistory, "Nem találom a KENO.OLD file-t !"},
    {Message::MostDrawnAsk, "Biztos, hogy a LEGTÖBBET húzottakat akarja ?"},
    {Message::DrawnTimesAsk, "Biztos, hogy a %1-szor húzottakat akarja ?"},
    {Message::NoFiveSelected, "Nincs számötös kiválasztva !"},
    {Message::NoSixSelected, "Nincs számhatos kiválasztva !"},
    {Message::ListExported, "A mentés az %1 file-ba történt !"},
    {Message::StoreInUse, "A %1 állományt most egy másik futó program módosítja !\rPróbálja újra, ha az végzett !"},
    {Message::StoreUnsettled,
     "A %1 állomány félbemaradt módosítását nem sikerült befejezni vagy visszavonni !\rAmíg ez nem sikerül, az "
     "állomány nem változik."},
    {Message::StoreDamaged,
     "A %1 állomány írása félbeszakadt, a tárolt számok nem megbízhatók !\rIndítsa az *Ujragenerálást* !"},
}};

// The prompts of the five input boxes of the typed life path query.
inline constexpr std::array<std::string_view, 5> kNumberPrompts{{
    "Kérem az 1. számot!",
    "Kérem a 2. számot!",
    "Kérem a 3. számot!",
    "Kérem a 4. számot!",
    "Kérem az 5. számot!",
}};

// The text of a message (UTF-8) with its value in place of %1; the value
// is put in as it is, never scanned again.
inline std::string messageText(Message m, std::string_view value = {}) {
    std::string_view text;
    for (const MessageText& t : kMessages)
        if (t.message == m)
            text = t.text;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '1') {
            out += value;
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

}  // namespace kenosets
