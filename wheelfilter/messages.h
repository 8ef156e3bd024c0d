#pragma once
// What the wheel filters refuse to do, each refusal with the text and the
// title of its message box. Checks return a Refusal; windows show it.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace wheelfilter {

// The maker stamps the windows and their messages carry as titles.
inline constexpr std::string_view kBandStamp = "Velmoro-Soft/2010";
inline constexpr std::string_view kTriadStamp = "Velmoro-Soft/2014";
inline constexpr std::string_view kTriadLoadStamp = "Velmoro-Soft/2002";
inline constexpr std::string_view kTriadFullStamp = "Velmoro-Soft/2001";

enum class Refusal {
    // The checks of the group filters, in their order.
    NoInputWheel,
    NoOutputName,
    NoGroups,
    BadMinMax,
    MinimumsOverRowSize,
    MaximumsUnderRowSize,
    // The group filter's main window.
    OutputIsInput,
    OutputNotMade,  // detail: the chosen path
    NothingToMark,
    NoFittingForm,
    // The group marking forms.
    GroupMismatch,  // detail: the group number in its signed form
    // The block-pattern filter.
    BadWheelRow,
    ListFull,
    BadTypedRow,
    NothingKept,
};

struct RefusalMessage {
    Refusal refusal;
    std::string_view before;  // the text, or its part before the detail
    std::string_view after;   // its part after the detail
    std::string_view title;
};

inline constexpr std::array kRefusals{
    RefusalMessage{Refusal::NoInputWheel, "Nincs *szűrendő file* megadva !", "", kBandStamp},
    RefusalMessage{Refusal::NoOutputName, "Nincs *szűrt fájl* (név) megadva !", "", kBandStamp},
    RefusalMessage{Refusal::NoGroups, "Nincs csoport kijelölés !", "", kBandStamp},
    RefusalMessage{Refusal::BadMinMax, "Hibás minimum, maximum megadás !", "", kBandStamp},
    RefusalMessage{Refusal::MinimumsOverRowSize, "A minimumok összege nagyobb a típusnál !", "", kBandStamp},
    RefusalMessage{Refusal::MaximumsUnderRowSize, "A maximumok összege kisebb a típusnál !", "", kBandStamp},
    RefusalMessage{Refusal::OutputIsInput, "A szűrt fájl nem lehet azonos a szűrendő fájllal !", "", kBandStamp},
    RefusalMessage{Refusal::OutputNotMade, "Hiba a ", " megadásakor !", kBandStamp},
    RefusalMessage{Refusal::NothingToMark, "Nincs *szürendő* fájl megadva !", "", kBandStamp},
    RefusalMessage{Refusal::NoFittingForm, "Hibás típus beállítás !", "", kBandStamp},
    RefusalMessage{Refusal::GroupMismatch, "Hibás adat összefüggés az", ". csoportban !", kBandStamp},
    RefusalMessage{Refusal::BadWheelRow, "Hibás kulcsformátum !", "", kTriadLoadStamp},
    RefusalMessage{Refusal::ListFull, "Lista betelt, maximum 32736 sor szűrhető !", "", kTriadFullStamp},
    RefusalMessage{Refusal::BadTypedRow, "Hibás formátum (00 00 ...)!", "", kTriadStamp},
    RefusalMessage{Refusal::NothingKept, "Üres a ** szűrés utáni ** lista !", "", kTriadLoadStamp},
};

// The table is looked up by position: one entry per refusal, in enum order.
constexpr bool refusalsInOrder() {
    for (std::size_t i = 0; i < kRefusals.size(); ++i)
        if (kRefusals[i].refusal != static_cast<Refusal>(i))
            return false;
    return kRefusals.size() == static_cast<std::size_t>(Refusal::NothingKept) + 1;
}
static_assert(refusalsInOrder());

constexpr const RefusalMessage& refusalMessage(Refusal r) { return kRefusals[static_cast<std::size_t>(r)]; }

// The message text; `detail` goes between its two parts.
inline std::string refusalText(Refusal r, std::string_view detail = {}) {
    const RefusalMessage& m = refusalMessage(r);
    std::string text(m.before);
    text += detail;
    text += m.after;
    return text;
}

}  // namespace wheelfilter
