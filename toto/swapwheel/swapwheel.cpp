/*
 * Runs the toto wheel substitution window. It is built from a control table, and its buttons and
 * grid are wired to handlers. The list chooses a shipped wheel, the grid holds the marks and the
 * text box holds the plus-one sign. Form_Load resets the ranges, the grid and the list. The
 * substitution button validates through checkSubstitution, asks for an output path, runs
 * writeSubstitution under a busy state and reports in Label4 or a message box. ranges_ belongs to
 * the window and is reset only in Form_Load, so consecutive runs share it.
 */
#include "toto/swapwheel/swapwheel.h"

#include <QCloseEvent>
#include <QItemSelectionModel>

#include "common/core/numtext.h"
#include "common/ui/busy.h"
#include "common/ui/hintline.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/qtext.h"
#include "common/ui/qtpath.h"
#include "common/ui/widgets.h"
#include "toto/messages.h"
#include "toto/shared/markgrid.h"
#include "toto/shippedwheels.h"

namespace toto {

using namespace suite::ui;

namespace {

constexpr WindowDesign kWindow{"swapwheel", " TOTO - kulcs behelyettesítés   Velmoro-Soft/2014", 6420, 5040,
                               colour::FormGrey};

// clang-format off
const Control kControls[] = {
    {"Grid1", Kind::Custom, "", {}, {120, 120, 3300, 4440}, "FIXEK, futó két-, háromesélyek kijelölése !", 0, {}, nullptr, makeControl<MarkGrid>},
    {"List1", Kind::List, "", {}, {3600, 120, 2700, 1095}, "10, 11, 12, 13 - háromesélyes, 1 hibás kulcs kijelölése !"},
    {"Label3", Kind::Label, "+1", colour::Black, {3600, 1395, 375, height::Label}, nullptr, flag::Bold},
    {"Text1", Kind::TextBox, "1", {}, {4020, 1365, 615, height::TextBox}, "A +1 megadása !", flag::AlignCentre},
    {"Label1", Kind::Label, "", colour::Blue, {3600, 1845, 555, height::TextBox}, nullptr, flag::Border},
    {"Label2", Kind::Label, "", colour::Blue, {4260, 1845, 555, height::TextBox}, nullptr, flag::Border},
    {"Label4", Kind::Label, "", colour::DarkRed, {4920, 1845, 1380, height::TextBox}, nullptr, flag::Border | flag::AlignRight},
    {"Command3D2", Kind::Button3D, "Behelyettesítés", colour::Magenta, {3600, 2445, 2700, 465}, "A kijelölések alapján, kulcsgenerálás !", flag::Bold},
    {"Command3D5", Kind::Button3D, "Kijelölés töröl", colour::Blue, {3600, 3090, 2700, height::Button}, "FIX, Ke., He. kijelölés törlése !"},
    {"Command3D1", Kind::Button3D, "Kilépés", colour::Red, {3600, 4185, 2700, height::Button}, "Kilépés a programból !", flag::Bold},
    {"Panel3D1", Kind::Panel3D, "", {}, {0, 4665, 6420, height::Panel}},
};
// clang-format on

}  // namespace

Swapwheel::Swapwheel(QWidget* parent) : QWidget(parent) {
    setupWindow(this, kWindow);
    buildControls(this, kControls);
    // Controls are looked up by their table names, so this must follow buildControls.
    Grid1 = control<MarkGrid>(this, "Grid1");
    Label1 = control<Label>(this, "Label1");
    Label2 = control<Label>(this, "Label2");
    List1 = control<ListBox>(this, "List1");
    Text1 = control<TextBox>(this, "Text1");
    Label4 = control<Label>(this, "Label4");
    Panel3D1 = control<Panel3D>(this, "Panel3D1");
    Grid1->setPictureName(std::string(kMarkPicture));
    // The hint line lives on the bottom panel and shows each control's hint text from the table.
    hints_ = new HintLine(Panel3D1, this);
    applyHints(this, kControls, *hints_);

    connectClicks(this, {{"Command3D2", &Swapwheel::Command3D2_Click},
                         {"Command3D5", &Swapwheel::Command3D5_Click},
                         {"Command3D1", &Swapwheel::Command3D1_Click}});
    connect(Grid1, &MarkGrid::Click, this, &Swapwheel::Grid1_Click);
    Text1->clearOnDoubleClick();
}

Swapwheel::~Swapwheel() = default;

void Swapwheel::Form_Load() {
    // Ranges start at zero, so an early wheel row that leaves a match without a sign produces
    // nothing.
    ranges_ = Ranges{};
    Grid1->setUp();
    List1->clear();
    for (const ShippedWheel& w : kShippedWheels)
        List1->addItem(std::string(w.fileName));
    // With no row selected, selectedWheel returns -1 and a run is refused until the player picks a
    // wheel.
    List1->setCurrentIndexRow(-1);
}

int Swapwheel::selectedWheel() const {
    // The current line counts only when it is selected: a list that gets
    // the focus has a current line without the user choosing one.
    const QModelIndex index = List1->currentIndex();
    if (!index.isValid() || !List1->selectionModel()->isSelected(index))
        return -1;
    // The list was filled in kShippedWheels order, so the row number is the wheel index.
    return index.row();
}

void Swapwheel::showCounts() {
    Label1->setText(q(countLabelText(Grid1->marks().markedCellCount())));
    Label2->setText(q(countLabelText(Grid1->marks().markedMatchCount())));
}

void Swapwheel::Grid1_Click() {
    // The click toggles the current cell first, so the counts shown include it.
    Grid1->toggleCurrent();
    showCounts();
}

void Swapwheel::Command3D5_Click() {
    Grid1->clearMarks();
    // The labels are emptied rather than set to zero counts.
    Label1->clear();
    Label2->clear();
}

void Swapwheel::Command3D1_Click() {
    // The signal goes out before the window closes.
    emit endProgram();
    close();
}

void Swapwheel::Command3D2_Click() {
    const SubstitutionCheck check = checkSubstitution(selectedWheel(), Grid1->marks(), Text1->text().toStdString());
    if (check.refusal) {
        say(this, kMessages, *check.refusal, kTitle);
        return;
    }
    // This default name is only offered, and the player can change it in the save dialog.
    CMDialog1.presetSave(QStringLiteral("tkulcsx.txt"));
    const auto chosen = CMDialog1.showSave(this);
    // A cancelled dialog does nothing.
    if (!chosen)
        return;

    // Label4 shows the running count during the run, so its old text is kept to put back on
    // failure.
    const QString before = Label4->text();
    RunResult result;
    {
        // The braces end the busy state before any outcome is shown.
        BusyState busy(this);
        SlicedRun run(busy, showCountIn(Label4));
        run.setYield(false);  // the window takes no input until the run ends
        result = writeSubstitution(programFolder(), check.plan, toPath(*chosen), ranges_, run);
    }
    switch (result.outcome) {
        case RunOutcome::Written:
            // On success the label shows the number of rows written.
            Label4->setText(q(suite::plain(result.rows)));
            break;
        case RunOutcome::ShippedOutput:
            Label4->setText(before);
            say(this, kMessages[Message::BadOutputName], {}, kTitle);
            break;
        case RunOutcome::WheelMissing:
            Label4->setText(before);
            say(this, kMessages[Message::WheelMissing], {}, kTitle);
            break;
        case RunOutcome::CannotWrite:
            Label4->setText(before);
            showSaveFailure(this, *chosen, kTitle);
            break;
    }
}

}  // namespace toto
