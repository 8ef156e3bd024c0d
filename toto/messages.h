#pragma once
// The refusals of the toto programs, with their texts. A text may hold the
// place %1 for the value of one refusal.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/core/messagetext.h"

namespace toto {

enum class Refusal {
    NoWheelChosen,     // no shipped wheel picked in the list
    NoMarks,           // a 10- to 12-match wheel and no marked match
    WrongMarkCount,    // %1: the matches to mark beside the wheel
    BadPlusOne,        // the plus-one sign is none of 1, x, 2
    WheelMissing,      // the shipped wheel cannot be read
    BadOutputName,     // the output would overwrite a file the run needs
    NoInput,           // filter without an input file
    NoOutput,          // filter without an output file
    ResultNotMarked,   // resultsieve: not all 13 matches marked
    NoResultFile,      // resultsievefile: no result line loaded
    ResultIncomplete,  // a match without a marked sign
    NoSkip,            // no skip box ticked
    NoWheel,           // hit check without an input file
    BadFormat,         // a line that is no toto row
    ResultTooLong,     // result file past the list capacity
};

struct RefusalText {
    Refusal refusal;
    std::string_view text;
};

inline constexpr std::array<RefusalText, 15> kRefusals{{
    {Refusal::NoWheelChosen, "Nincs KULCS kiválasztva !"},
    {Refusal::NoMarks, "Nincs FIX, Ke., He. kijelölve !"},
    {Refusal::WrongMarkCount,
     "Hibás FIX, Ke., He. kijelölés, vagy kulcs választás !\r"
     "Csak a kulcson kívüli, összesen%1 mérkőzést kell kijelölni !"},
    {Refusal::BadPlusOne, "Hibás +1 megadás !"},
    {Refusal::WheelMissing, "Nem találom a kiválasztott kulcsot !"},
    {Refusal::BadOutputName, "Hibás output file név !"},
    {Refusal::NoInput, "Nincs input file megadva !"},
    {Refusal::NoOutput, "Nincs output file megadva !"},
    {Refusal::ResultNotMarked, "Hibás *eredmény* kijelölés !"},
    {Refusal::NoResultFile, "Nincs az eredmény-file betöltve !"},
    {Refusal::ResultIncomplete, "Nincs az eredmény helyesen megadva !"},
    {Refusal::NoSkip, "Nincs kihagyandó találat bejelölve !"},
    {Refusal::NoWheel, "Nincs kulcs kiválasztva !"},
    {Refusal::BadFormat, "Hibás kulcs formátum !"},
    {Refusal::ResultTooLong, "Maximum 32736 soros lehet az eredmény file !"},
}};

// The text of a refusal (UTF-8) with its values put in place of %1, %2.
inline std::string refusalText(Refusal r, std::initializer_list<std::string_view> values = {}) {
    std::string_view text;
    for (const RefusalText& t : kRefusals)
        if (t.refusal == r)
            text = t.text;
    return suite::fillPlaces(text, values);
}

}  // namespace toto
