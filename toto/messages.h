#pragma once
// The refusals of the toto programs, with their texts: each shown with the
// critical icon under the title of the window that refuses. A text may
// hold the place %1 for a value.
#include "common/core/messagetable.h"

namespace toto {

enum class Message {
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
    HitListFull,       // %1: the rows of more than 9 hits, more than the hit list shows
};

inline constexpr auto kMessages = suite::messageTable<Message>({
    {Message::NoWheelChosen, {"Nincs KULCS kiválasztva !"}},
    {Message::NoMarks, {"Nincs FIX, Ke., He. kijelölve !"}},
    {Message::WrongMarkCount,
     {"Hibás FIX, Ke., He. kijelölés, vagy kulcs választás !\r"
      "Csak a kulcson kívüli, összesen%1 mérkőzést kell kijelölni !"}},
    {Message::BadPlusOne, {"Hibás +1 megadás !"}},
    {Message::WheelMissing, {"Nem találom a kiválasztott kulcsot !"}},
    {Message::BadOutputName, {"Hibás output file név !"}},
    {Message::NoInput, {"Nincs input file megadva !"}},
    {Message::NoOutput, {"Nincs output file megadva !"}},
    {Message::ResultNotMarked, {"Hibás *eredmény* kijelölés !"}},
    {Message::NoResultFile, {"Nincs az eredmény-file betöltve !"}},
    {Message::ResultIncomplete, {"Nincs az eredmény helyesen megadva !"}},
    {Message::NoSkip, {"Nincs kihagyandó találat bejelölve !"}},
    {Message::NoWheel, {"Nincs kulcs kiválasztva !"}},
    {Message::BadFormat, {"Hibás kulcs formátum !"}},
    {Message::ResultTooLong, {"Maximum 32736 soros lehet az eredmény file !"}},
    {Message::HitListFull,
     {"A listában csak az első 32736 sor fér el: %1 sornak van legalább 10 találata, a többi nem látható ! "
      "Az eloszlás minden sort számol.",
      "", suite::MessageIcon::Information}},
});

}  // namespace toto
