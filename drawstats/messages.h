#pragma once
// The refusals and notices of the draw-history statistics, each with the
// text, title and icon of its message box.
#include <string_view>

#include "common/core/messagetable.h"

namespace drawstats {

enum class Message {
    NoRowSelected,     // "Grafikon" without a whole row selected
    BadParameters,     // draw windows that do not fit, or a length or look-back below 1
    NoKenoHistory,     // topten80 at start, and when "Kezd" finds its history gone
    NoLotto7History,   // topten35 likewise
    NoLotto6History,   // spanfreq45 when "Kezdés" finds its history gone
    ToptenTrimmed,     // %1: the lists' capacity, %2: the start used, %3: the draws left out
    CyclesLeftOut,     // %1: the cycle rows, %2: the oldest of them not listed (titled by the program's stamp)
    ColumnExportDone,  // the L key of adjstat80
    RowExportDone,     // "Ment" of adjstat80
};

inline constexpr auto kMessages = suite::messageTable<Message>({
    {Message::NoRowSelected, {"Nincs sor kíválasztva !", "Velmoro-Soft/2003"}},
    {Message::BadParameters, {"Hibás paraméterek!", "Velmoro-Soft/2002", suite::MessageIcon::Exclamation}},
    {Message::NoKenoHistory, {"Nincs meg a KENO.TXT file!", "Velmoro-Soft/2012"}},
    {Message::NoLotto7History, {"Nincs meg a LOTTO7.TXT file!", "Velmoro-Soft/2012"}},
    {Message::NoLotto6History, {"Nincs meg a LOTTO6.TXT file!", "Velmoro-Soft/2002"}},
    // The rolling top ten starts later than asked when its rows would not
    // fit the lists; the draws left out read "5 - 31" or "31".
    {Message::ToptenTrimmed,
     {"A listákba legfeljebb %1 sor fér, ezért a vizsgálat kezdő sorsolása: %2 (kimaradt sorsolások: %3).",
      "Velmoro-Soft/2012", suite::MessageIcon::Information}},
    // The coverage cycles keep their length table whole and the newest
    // cycles in view.
    {Message::CyclesLeftOut,
     {"A listában nem fér el minden ciklus: összesen %1 van, az első %2 nem látható ! "
      "A hossztáblázat teljes, minden lezárt ciklust számol.",
      "", suite::MessageIcon::Information}},
    {Message::ColumnExportDone,
     {"A mentés a  ** miutank.txt **  file-ba történt !", "Velmoro-Soft/2014", suite::MessageIcon::Information}},
    {Message::RowExportDone,
     {"A mentés a *** adjstat80.txt *** fájlba megtörtént !", "Velmoro-Soft/2012", suite::MessageIcon::Information}},
});

// The files of the two exports of adjstat80; a failed one is reported
// under the title of its confirmation.
inline constexpr std::string_view kColumnExportName = "miutank.txt";
inline constexpr std::string_view kRowExportName = "adjstat80.txt";

}  // namespace drawstats
