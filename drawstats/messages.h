#pragma once
// The refusals and notices of the draw-history statistics, with their
// texts and titles.
#include <array>
#include <string_view>

namespace drawstats {

enum class Refusal {
    NoRowSelected,    // "Grafikon" without a whole row selected
    BadParameters,    // draw windows that do not fit, or a length or look-back below 1
    NoKenoHistory,    // topten80 at start
    NoLotto7History,  // topten35 at start
    SaveFailed,       // an export could not be written whole (%1: its path)
};

struct RefusalText {
    Refusal refusal;
    std::string_view text;
    std::string_view title;
};

inline constexpr std::array<RefusalText, 5> kRefusals{{
    {Refusal::NoRowSelected, "Nincs sor kíválasztva !", "Velmoro-Soft/2003"},
    {Refusal::BadParameters, "Hibás paraméterek!", "Velmoro-Soft/2002"},
    {Refusal::NoKenoHistory, "Nincs meg a KENO.TXT file!", "Velmoro-Soft/2012"},
    {Refusal::NoLotto7History, "Nincs meg a LOTTO7.TXT file!", "Velmoro-Soft/2012"},
    {Refusal::SaveFailed, "", "Velmoro-Soft/2014"},  // text: suite::saveFailureText
}};

inline constexpr const RefusalText& refusal(Refusal r) {
    for (const RefusalText& t : kRefusals)
        if (t.refusal == r)
            return t;
    return kRefusals[0];
}

// The confirmations of the two exports of adjstat80.
inline constexpr std::string_view kColumnExportName = "miutank.txt";
inline constexpr std::string_view kColumnExportDone = "A mentés a  ** miutank.txt **  file-ba történt !";
inline constexpr std::string_view kColumnExportTitle = "Velmoro-Soft/2014";
inline constexpr std::string_view kRowExportName = "adjstat80.txt";
inline constexpr std::string_view kRowExportDone = "A mentés a *** adjstat80.txt *** fájlba megtörtént !";
inline constexpr std::string_view kRowExportTitle = "Velmoro-Soft/2012";

}  // namespace drawstats
