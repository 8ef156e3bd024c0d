/*
 * Turns a generator refusal into its message-box text. The kind of refusal is looked up in a fixed
 * table of Hungarian texts, and the refusal's number is filled into that text's place.
 */
#include "common/core/generatormessages.h"

#include <string_view>
#include <utility>

#include "common/core/messagetext.h"

namespace suite {

namespace {

// %1 stands for the refusal's number.
constexpr std::pair<GenRefusal, std::string_view> kTexts[] = {
    {GenRefusal::MarkFirst, "Először a *kijelöl* gombot válassza !"},
    {GenRefusal::RowSizeRange, "A játéktipus 1-%1 közötti lehet !"},
    {GenRefusal::NothingMarked, "Nincs szám kiválasztva !"},
    {GenRefusal::RowSizeOverMarked, "Játéktipus, kiválasztott számsor hiba !"},
    {GenRefusal::NoTickets, "Nincs szelvényszám megadva !"},
    {GenRefusal::IdentityRange, "A kulcs sorai közötti maximális azonosság 1 <-> %1 !"},
    {GenRefusal::IdentityGap, "A játéktipus és az  azonosság különbsége minimum 1 !"},
    {GenRefusal::TooManyRows, "Maximum %1 sor adható meg !"},
    {GenRefusal::NoWheel, "Nincs kombináció generálva !"},
    {GenRefusal::NoHits, "Nincs megadva, hogy hány számot találtam el !"},
    {GenRefusal::HitsOverMarked, "A találat nem lehet nagyobb a kiválasztott számok számától !"},
    {GenRefusal::NoTests, "Nincs megadva, hogy hányszor teszteljem !"},
    {GenRefusal::GroupGap, "Csoport kijelölés kimaradás, a %1. csoportban !"},
    {GenRefusal::GroupRelation, "Hibás adat összefüggés az %1. csoportban !"},
    {GenRefusal::NotAMarkingFile, "Ez nem csoportosított kijelölés mentés file !"},
};

}  // namespace

std::string refusalText(GenRefused refusal) {
    // A linear search of the table. The number goes in as plain decimal digits, so RowSizeRange
    // with 6 gives "A játéktipus 1-6 közötti lehet !".
    for (const auto& [what, text] : kTexts)
        if (what == refusal.what)
            return fillPlaces(text, {std::to_string(refusal.number)});
    // A refusal kind with no row in the table gives an empty text.
    return {};
}

}  // namespace suite
