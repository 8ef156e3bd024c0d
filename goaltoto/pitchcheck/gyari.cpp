/*
 * Sets up the goal-toto wheel catalogue from one design table: the window's title and size, its
 * controls, the catalogue file name, the second view, the two edit buttons and the messages for an
 * empty selection, a failed save, a full list, lines beyond it and the questions before adding and
 * deleting. The CatalogueWindow base takes that design and the wheel window's file dialog, and
 * this file adds only the handling of a click in the event view.
 */
#include "goaltoto/pitchcheck/gyari.h"

#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"
#include "goaltoto/catalogue.h"
#include "goaltoto/messages.h"

namespace goaltoto {

using namespace suite::ui;

namespace {

constexpr WindowDesign kWindow{"gyari", "Eddigi beépített kulcsok !", 7440, 4575, colour::FormGrey};

// The descriptions are read by character positions: the lists and the
// entry line keep the fixed-width face. List1 and List2 share one place.
// clang-format off
const Control kControls[] = {
    {"List1", Kind::SortedList, "", {}, {120, 120, 7200, 3375}, nullptr, flag::FixedFont | flag::Overlaps},
    {"List2", Kind::List, "", {}, {120, 120, 7200, 3375}, nullptr, flag::FixedFont | flag::Overlaps | flag::Hidden},
    {"Text1", Kind::TextBox, "", {}, {120, 3600, 7200, 315}, nullptr, flag::FixedFont},
    {"Option1(0)", Kind::Option3D, "File név", colour::Black, {120, 4140, 1215, height::CheckBox}},
    {"Option1(1)", Kind::Option3D, "Események", colour::Black, {1440, 4140, 1335, height::CheckBox}},
    {"Command3D2", Kind::Button3D, "Töröl", colour::DarkRed, {2880, 4080, 1215, height::Button}},
    {"Command3D3", Kind::Button3D, "Hozzáad", colour::Blue, {4200, 4080, 1215, height::Button}},
    {"Label1", Kind::Label, "", {}, {5520, 4140, 735, height::Label}},
    {"Kilép", Kind::Button3D, "Kilép", colour::Red, {6360, 4080, 960, height::Button}},
};
// clang-format on

// "Töröl" and "Hozzáad": only the file-name view edits.
const char* const kEditButtons[] = {"Command3D2", "Command3D3"};

// Adding and deleting ask first.
const CatalogueDesign kCatalogue{
    .window = kWindow,
    .controls = kControls,
    .fileName = kCatalogueName,
    .secondView = eventView,
    .editButtons = kEditButtons,
    .noLineSelected = kMessages[Message::NoLineSelected],
    .saveFailureTitle = kCatalogueTitle,
    .listFull = kMessages[Message::CatalogueFull],
    .beyondList = kMessages[Message::CatalogueBeyondList],
    .confirmAdd = &kMessages[Message::ConfirmAddDescription],
    .confirmDelete = &kMessages[Message::ConfirmDeleteDescription],
};

}  // namespace

// Qt::Window makes the catalogue its own top-level window beside its parent; only List2's click is
// wired here.
Gyari::Gyari(FileDialog& mainDialog, QWidget* parent) : CatalogueWindow(kCatalogue, mainDialog, parent, Qt::Window) {
    connect(List2, &ListBox::Click, this, &Gyari::List2_Click);
}

void Gyari::List2_Click() {
    const int row = List2->selectedRow();
    // With no line selected the row is negative, and the entry line and the dialog stay as they
    // were.
    if (row < 0)
        return;
    // The entry line is emptied before the clicked event line's text is handed to proposeFileOf
    // for the wheel window's dialog.
    Text1->clear();
    proposeFileOf(List2->item(row));
}

}  // namespace goaltoto
