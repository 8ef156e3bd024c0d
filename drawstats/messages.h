#pragma once
// The refusals and notices of the draw-history statistics, with their
// texts and titles.
#include <array>
#include <string_view>

namespace drawstats {

enum class Refusal {
    NoRowSelected,    // "Grafikon" without a whole row selected
    BadParameters,    // draw windows that do not fit, or a length or look-back below 1
    NoKenoHistory,    // topten80 at start, and when "Kezd" finds its history gone
    NoLotto7History,  // topten35 likewise
    NoLotto6History,  // spanfreq45 when "Kezdés" finds its history gone
    SaveFailed,       // an export could not be written whole (%1: its path)
};

struct RefusalText {
    Refusal refusal;
    std::string_view text;
    std::string_view title;
};

inline constexpr std::array<RefusalText, 6> kRefusals{{
    {Refusal::NoRowSelected, "Nincs sor kíválasztva !", "Velmoro-Soft/2003"},
    {Refusal::BadParameters, "Hibás paraméterek!", "Velmoro-Soft/2002"},
    {Refusal::NoKenoHistory, "Nincs meg a KENO.TXT file!", "Velmoro-Soft/2012"},
    {Refusal::NoLotto7History, "Nincs meg a LOTTO7.TXT file!", "Velmoro-Soft/2012"},
    {Refusal::NoLotto6History, "Nincs meg a LOTTO6.TXT file!", "Velmoro-Soft/2002"},
    {Refusal::SaveFailed, "", "Velmoro-Soft/2014"},  // text: suite::saveFailureText
}};

inline constexpr const RefusalText& refusal(Refusal r) {
    for (const RefusalText& t : kRefusals)
        if (t.refusal == r)
            return t;
    return kRefusals[0];
}

// The rolling top ten starts later than asked when its rows would not fit
// the lists (%1: the lists' capacity, %2: the start used, %3: the draws
// asked for and left out, "5 - 31" or "31"); information icon.
inline constexpr std::string_view kToptenTrimmed =
    "A listákba legfeljebb %1 sor fér, ezért a vizsgálat kezdő sorsolása: %2 "
    "(kimaradt sorsolások: %3).";
inline constexpr std::string_view kToptenTrimmedTitle = "Velmoro-Soft/2012";

// The confirmations of the two exports of adjstat80.
inline constexpr std::string_view kColumnExportName = "miutank.txt";
inline constexpr std::string_view kColumnExportDone = "A mentés a  ** miutank.txt **  file-ba történt !";
inline constexpr std::string_view kColumnExportTitle = "Velmoro-Soft/2014";
inline constexpr std::string_view kRowExportName = "adjstat80.txt";
inline constexpr std::string_view kRowExportDone = "A mentés a *** adjstat80.txt *** fájlba megtörtént !";
inline constexpr std::string_view kRowExportTitle = "Velmoro-Soft/2012";

}  // namespace drawstats
