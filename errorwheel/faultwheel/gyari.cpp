#include "errorwheel/faultwheel/gyari.h"

#include "common/core/catalogue.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"
#include "errorwheel/messages.h"

namespace errorwheel {

using namespace suite::ui;

namespace {

constexpr WindowDesign kWindow{"gyari", "  Eddigi beépített kulcsok !", 6480, 4575, colour::FormGrey};

// The file names stand in a column of 12 characters: the lists and the
// entry line keep the fixed-width face. List1 and List2 share one place.
// clang-format off
const Control kControls[] = {
    {"List1", Kind::SortedList, "", {}, {120, 120, 6240, 3015}, nullptr, flag::FixedFont | flag::Overlaps},
    {"List2", Kind::SortedList, "", {}, {120, 120, 6240, 3015}, nullptr, flag::FixedFont | flag::Overlaps | flag::Hidden},
    {"Text1", Kind::TextBox, "", {}, {120, 3240, 6240, 315}, nullptr, flag::FixedFont},
    {"Option1(0)", Kind::Option3D, "Tipus", colour::Black, {120, 3660, 1095, height::CheckBox}},
    {"Option1(1)", Kind::Option3D, "Szám db.", colour::Black, {1320, 3660, 1215, height::CheckBox}},
    {"Label1", Kind::Label, "", {}, {2760, 3660, 1095, height::Label}},
    {"Command3D3", Kind::Button3D, "Hozzáad", colour::Blue, {120, 4080, 1335, height::Button}},
    {"Command3D2", Kind::Button3D, "Töröl", colour::DarkRed, {1575, 4080, 1335, height::Button}},
    {"Kilép", Kind::Button3D, "Kilép", colour::Red, {5025, 4080, 1335, height::Button}},
};
// clang-format on

// The key view: each line with its file-name stem turned into its key.
std::vector<std::string> keyView(const std::vector<std::string>& lines) {
    std::vector<std::string> keyed;
    keyed.reserve(lines.size());
    for (const std::string& line : lines)
        keyed.push_back(suite::keyViewLine(line));
    return keyed;
}

// "Töröl", "Hozzáad" and "Kilép": only the plain view edits.
const char* const kEditButtons[] = {"Command3D2", "Command3D3", "Kilép"};

const CatalogueDesign kCatalogue{
    .window = kWindow,
    .controls = kControls,
    .fileName = suite::kWheelCatalogueName,
    .secondView = keyView,
    .editButtons = kEditButtons,
    .noLineSelected = kMessages[Message::NoLineSelected],
    .saveFailureTitle = kGenerationTitle,
    .listFull = kMessages[Message::CatalogueFull],
    .beyondList = kMessages[Message::CatalogueBeyondList],
};

}  // namespace

Gyari::Gyari(FileDialog& mainDialog, QWidget* parent) : CatalogueWindow(kCatalogue, mainDialog, parent) {
    setModal(true);
    control<Option3D>(this, arrayName("Option1", 0))->setChecked(true);
    connect(List1, &ListBox::DblClick, this, &Gyari::List1_DblClick);
}

void Gyari::List1_DblClick() {
    if (List1->selectedRow() < 0)
        return;
    List1_Click();
    kilép_click();
}

}  // namespace errorwheel
