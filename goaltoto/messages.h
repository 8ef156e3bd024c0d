#pragma once
// The messages of the goal-toto wheel editor and its catalogue: refusals
// (critical icon, OK), confirmations (question icon, OK and Cancel, where
// Cancel changes nothing) and a note (information icon). A text may hold %1
// for the one value of its message.
#include <string_view>

#include "common/core/listmessages.h"
#include "common/core/messagetable.h"

namespace goaltoto {

// The top line of the wheel window while a check, a reduction or an import
// has run for a second: the window has no stop button.
inline constexpr std::string_view kStopHint = "Fut - az Esc billentyű megállítja.";

// Message titles: the editor's and the catalogue's.
inline constexpr std::string_view kEditorTitle = "Velmoro-Soft/2010";
inline constexpr std::string_view kCatalogueTitle = "Velmoro-Soft/2004";

enum class Message {
    ConfirmDeleteFile,      // %1: the chosen full path
    DeleteFailed,           // titled with the chosen full path
    ConfirmLongCheck,       // %1: the number of outcomes
    WheelFull,              // rows past the wheel's limit are not taken
    SignOutOfRange,         // a widening whose new sign is no sign 01..99
    NoOutcome,              // "Opt." with a range box that gives no outcome
    ConfirmAddDescription,  // catalogue "Hozzáad"
    ConfirmDeleteDescription,
    NoLineSelected,       // catalogue "Töröl" with no line selected
    CatalogueFull,        // catalogue "Hozzáad" with every line of its list taken
    CatalogueBeyondList,  // %1: the catalogue's lines, more than its list shows
};

// The confirmations' icon and buttons.
inline constexpr auto kAsk = suite::MessageIcon::Question;
inline constexpr auto kOkCancel = suite::MessageButtons::OkCancel;

inline constexpr auto kMessages = suite::messageTable<Message>({
    {Message::ConfirmDeleteFile, {"Biztos, hogy törölni akarja a %1", kEditorTitle, kAsk, kOkCancel}},
    {Message::DeleteFailed, {"Sikertelen törlés", ""}},
    {Message::ConfirmLongCheck,
     {"%1 eset ellenőrzése nagyon sokáig tarthat !\rAz Esc billentyű megállítja.\rIndulhat ?", kEditorTitle, kAsk,
      kOkCancel}},
    {Message::WheelFull, {suite::kWheelTooLongText, kEditorTitle}},
    {Message::SignOutOfRange, {"Hibás bővítés: a jel csak 01 és 99 között lehet !", kEditorTitle}},
    {Message::NoOutcome, {"Hibás tartomány megadás - nincs ellenőrizhető eset !", kEditorTitle}},
    {Message::ConfirmAddDescription, {"Biztos, hogy új kulcsleírást akar megadni ?", kCatalogueTitle, kAsk, kOkCancel}},
    {Message::ConfirmDeleteDescription,
     {"Biztos, hogy törölni akarja a kiválasztott kulcsleírást ?", kCatalogueTitle, kAsk, kOkCancel}},
    {Message::NoLineSelected, {"Nincs listasor kiválasztva ", kCatalogueTitle}},
    {Message::CatalogueFull,
     {"A lista betelt, legfeljebb 32736 kulcsleírás fér el benne ! A leírás nem került be.", kCatalogueTitle}},
    {Message::CatalogueBeyondList,
     {"A katalógus %1 sorából a lista csak 32736-ot mutat ! A többit a Kilép változatlanul visszaírja.",
      kCatalogueTitle, suite::MessageIcon::Information}},
});

}  // namespace goaltoto
