/*
 * Runs draw entry on GridWindow, with the editor in draw-entry mode. Form_Load fills the grid from
 * the saved history and starts at the first free row. Rögzít checks every row, saves the draws and
 * closes the window only when they were saved. The editor's refusals and save failures are shown
 * in message boxes, and the window stays open after them.
 */
#include "drawreplay/quinteval/rogz5.h"

#include <string>

#include "common/core/drawline.h"
#include "common/ui/busy.h"
#include "common/ui/dialogs.h"
#include "common/ui/platform.h"
#include "common/ui/qtpath.h"
#include "drawreplay/drawentry.h"

namespace drawreplay {

using namespace suite::ui;

namespace {

constexpr WindowDesign kWindow{"rogz5", "LOTTO számok rögzítése", 4680, 5400, colour::Grey};

// clang-format off
const Control kControls[] = {
    gridControl(2880),
    kCellLabel,
    kCellBox,
    {"Command3D2", Kind::Button3D, "Sor beszúr", colour::Navy, {3240, 120, 1335, height::Button}},
    {"Command3D1", Kind::Button3D, "Sor kihagy", colour::Purple, {3240, 600, 1335, height::Button}},
    {"Command3D4", Kind::Button3D, "Rögzít", colour::Green, {3240, 4080, 1335, height::Button}, " A kitöltött táblázat adatait rögzíti "},
    {"Command3D5", Kind::Button3D, "Mégsem", colour::Red, {3240, 4560, 1335, height::Button}, " Rögzítés nélkül kilép"},
};
// clang-format on

}  // namespace

Rogz5::Rogz5(QWidget* parent) : GridWindow(GridKind::DrawEntry, kDrawEntryRows, kWindow, kControls, parent) {
    connectClicks(this, {{"Command3D4", &Rogz5::Command3D4_Click},
                         {"Command3D5", &Rogz5::Command3D5_Click},
                         {"Command3D2", &Rogz5::Command3D2_Click},
                         {"Command3D1", &Rogz5::Command3D1_Click}});
}

void Rogz5::Form_Load() {
    const Hourglass wait(this);
    int firstFree = 1;
    // When no history can be read, firstFree stays 1 and editing starts on an empty grid.
    if (const auto history = suite::readDrawHistory(programFolder(), suite::kLotto5CopyName))
        firstFree = loadDrawGrid(editor, history->lines);
    editor.start(firstFree);
    showEditor();
    // The newest draw in view with the free row under it.
    if (firstFree > 1)
        scrollToRow(firstFree - 1);
}

void Rogz5::Command3D4_Click() {
    const Hourglass wait(this);
    const DrawGridCheck check = checkDrawGrid(editor);
    // A failedRow of 0 means every row passed the check.
    if (check.failedRow) {
        refuse(drawRowRefusal(check.failedRow), kTitle);
        return;
    }
    const suite::HistorySaveResult saved = suite::saveLotto5History(programFolder(), check.draws);
    switch (saved.status) {
        case suite::HistorySaveStatus::Saved:
            close();
            return;
        case suite::HistorySaveStatus::TooManyDraws:
            // The message gets the largest allowed serial and the number of draws that were
            // checked.
            refuse({Message::TooManyDraws, {std::to_string(suite::kMaxDrawSerial), std::to_string(check.draws.size())}},
                   kTitle);
            return;
        case suite::HistorySaveStatus::WriteFailed:
            showSaveFailure(this, fromPath(saved.failedFile), kTitle);
            // showSaveFailure does not go through refuse, so the focus is restored here.
            Form_Paint();
            return;
    }
}

void Rogz5::Command3D5_Click() { close(); }

}  // namespace drawreplay
