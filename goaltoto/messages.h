#pragma once
// The messages of the goal-toto wheel editor and its catalogue: refusals
// (critical icon, OK) and confirmations (question icon, OK and Cancel,
// where Cancel changes nothing). A text may hold %1 for the one value of
// its message.
#include <cstddef>
#include <string>
#include <string_view>

namespace goaltoto {

// The top line of the wheel window while a check, a reduction or an import
// has run for a second: the window has no stop button.
inline constexpr const char* kStopHint = "Fut - az Esc billentyű megállítja.";

// Message titles: the editor's and the catalogue's.
inline constexpr const char* kEditorTitle = "Velmoro-Soft/2010";
inline constexpr const char* kCatalogueTitle = "Velmoro-Soft/2004";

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

struct MessageText {
    Message message;
    const char* text;   // UTF-8
    const char* title;  // nullptr: the caller's (a path)
    bool question;      // OK and Cancel with the question icon
};

inline constexpr MessageText kMessages[] = {
    {Message::ConfirmDeleteFile, "Biztos, hogy törölni akarja a %1", kEditorTitle, true},
    {Message::DeleteFailed, "Sikertelen törlés", nullptr, false},
    {Message::ConfirmLongCheck, "%1 eset ellenőrzése nagyon sokáig tarthat !\rAz Esc billentyű megállítja.\rIndulhat ?",
     kEditorTitle, true},
    {Message::WheelFull, "Legfeljebb 32736 soros kulcs kezelhető !", kEditorTitle, false},
    {Message::SignOutOfRange, "Hibás bővítés: a jel csak 01 és 99 között lehet !", kEditorTitle, false},
    {Message::NoOutcome, "Hibás tartomány megadás - nincs ellenőrizhető eset !", kEditorTitle, false},
    {Message::ConfirmAddDescription, "Biztos, hogy új kulcsleírást akar megadni ?", kCatalogueTitle, true},
    {Message::ConfirmDeleteDescription, "Biztos, hogy törölni akarja a kiválasztott kulcsleírást ?", kCatalogueTitle,
     true},
    {Message::NoLineSelected, "Nincs listasor kiválasztva ", kCatalogueTitle, false},
    {Message::CatalogueFull, "A lista betelt, legfeljebb 32736 kulcsleírás fér el benne ! A leírás nem került be.",
     kCatalogueTitle, false},
    {Message::CatalogueBeyondList,
     "A katalógus %1 sorából a lista csak 32736-ot mutat ! A többit a Kilép változatlanul visszaírja.", kCatalogueTitle,
     false},
};

// The table is looked up by position: one entry per message, in its order.
static_assert([] {
    std::size_t i = 0;
    for (const MessageText& m : kMessages)
        if (static_cast<std::size_t>(m.message) != i++)
            return false;
    return i == static_cast<std::size_t>(Message::CatalogueBeyondList) + 1;
}());

constexpr const MessageText& messageText(Message m) { return kMessages[static_cast<std::size_t>(m)]; }

// The text with its value put in place of %1.
inline std::string messageWith(Message m, std::string_view value = {}) {
    std::string text = messageText(m).text;
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

}  // namespace goaltoto
