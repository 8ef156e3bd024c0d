/*
 * Runs the wheel editor on GridWindow, with the editor in wheel-editor mode. Form_Load must run
 * first: it sets the row length to 5 and starts editing at row 1. The row-length box is read only
 * when it loses focus. Rows come into the grid by typing, from a file through Betölt, or at random
 * through Véletlen. The two save buttons share save() and differ in the strength of the row check
 * and in whether the window closes. One file dialog object serves both open and save, so
 * presetDialog resets its shared fields each time.
 */
#include "drawreplay/quinteval/kenorogz.h"

#include <QEvent>

#include "common/core/lastpath.h"
#include "common/core/textfile.h"
#include "common/core/wheelfile.h"
#include "common/ui/busy.h"
#include "common/ui/platform.h"
#include "common/ui/qtpath.h"
#include "drawreplay/wheeleditor.h"

namespace drawreplay {

using namespace suite::ui;

namespace {

// The filter is a list of description|pattern pairs.
const QString kFilter = QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt");

constexpr WindowDesign kWindow{"kenorogz", "  5-s kulcsok rögzítése", 7020, 5400, colour::Grey};

// clang-format off
const Control kControls[] = {
    gridControl(4875),
    kCellLabel,
    kCellBox,
    {"Label1", Kind::Label, "Sor vége", {}, {5160, 150, 855, height::Label}},
    {"Text3", Kind::TextBox, "", {}, {6060, 120, 495, height::TextBox}},
    {"Check1", Kind::CheckBox3D, "Nincs ellenőrzés", {}, {5160, 510, 1695, height::CheckBox}},
    {"Command3D1", Kind::Button3D, "Sor beszúr", colour::Navy, {5160, 900, 1695, height::Button}},
    {"Command3D2", Kind::Button3D, "Sor kihagy", colour::Purple, {5160, 1380, 1695, height::Button}},
    {"Betölt", Kind::Button3D, "Betölt", colour::Black, {5160, 1980, 1695, height::Button}},
    {"Text1", Kind::TextBox, "", {}, {5160, 2610, 615, height::TextBox}},
    {"Command3D6", Kind::Button3D, "Véletlen", colour::Blue, {5835, 2565, 1020, height::Button}},
    {"Command3D4", Kind::Button3D, "Rögzít", colour::Green, {5160, 3600, 1695, height::Button}, " A kitöltött táblázat adatait rögzíti "},
    {"Command3D3", Kind::Button3D, "Rögzít és kilép", colour::Green, {5160, 4080, 1695, height::Button}},
    {"Command3D5", Kind::Button3D, "Mégsem", colour::Red, {5160, 4560, 1695, height::Button}, " Rögzítés nélkül kilép"},
};
// clang-format on

}  // namespace

Kenorogz::Kenorogz(QWidget* parent) : GridWindow(GridKind::WheelEditor, kWheelEditorRows, kWindow, kControls, parent) {
    Text3 = control<TextBox>(this, "Text3");
    Text1 = control<TextBox>(this, "Text1");
    connectClicks(this, {{"Betölt", &Kenorogz::Betolt_Click},
                         {"Command3D6", &Kenorogz::Command3D6_Click},
                         {"Command3D4", &Kenorogz::Command3D4_Click},
                         {"Command3D3", &Kenorogz::Command3D3_Click},
                         {"Command3D5", &Kenorogz::Command3D5_Click},
                         {"Command3D1", &Kenorogz::Command3D1_Click},
                         {"Command3D2", &Kenorogz::Command3D2_Click}});
    // The check box sets the editor's no-check flag directly.
    connect(control<CheckBox3D>(this, "Check1"), &QCheckBox::toggled, this, [this](bool on) { editor.setNoCheck(on); });
    Text1->clearOnDoubleClick();
    Text3->clearOnDoubleClick();
    // The focus-out watch on Text3 is handled in eventFilter.
    Text3->installEventFilter(this);
}

bool Kenorogz::eventFilter(QObject* watched, QEvent* event) {
    // Only focus-out is acted on. The base result is still returned, so Text3 gets its own focus
    // events.
    if (watched == Text3 && event->type() == QEvent::FocusOut)
        Text3_LostFocus();
    return GridWindow::eventFilter(watched, event);
}

void Kenorogz::Form_Load() {
    const Hourglass wait(this);
    // The editor's row length and the box are set to the same value, so they agree from the start.
    editor.setRowLength(5);
    Text3->setText(QStringLiteral("5"));
    editor.start(1);
    showEditor();
}

void Kenorogz::Text3_LostFocus() {
    const BoxNumber l = wheelRowLength(Text3->text().toStdString());
    // The parsed length always goes to the editor; the box is rewritten only when the parser
    // replaced the typed text, so it shows the value in use.
    editor.setRowLength(l.value);
    if (l.reset)
        Text3->setText(QString::number(l.value));
}

void Kenorogz::presetDialog() {
    CMDialog1.setInitDir(programFolderText());
    CMDialog1.setFileName(QStringLiteral("tkulcs.txt"));
    CMDialog1.setFilter(kFilter);
    CMDialog1.setFilterIndex(1);
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
}

void Kenorogz::Betolt_Click() {
    CMDialog1.presetOpen();
    // presetOpen runs first, and presetDialog then sets the fields that open and save share.
    presetDialog();
    const auto path = CMDialog1.showOpen(this);
    // The window gets its focus back whether the dialog was confirmed or cancelled.
    Form_Paint();
    if (!path)
        return;
    const auto rows = suite::readWheelFile(toPath(*path));
    // An unreadable file returns without changing the title or the grid.
    if (!rows)
        return;
    setWindowTitle(*path);
    const WheelLoadResult loaded = loadWheelGrid(editor, *rows);
    // Unless the load stopped, editing restarts at row 1. The grid is shown before any refusal, so
    // the rows loaded so far sit behind the message.
    if (!loaded.stopped)
        editor.start(1);
    showEditor();
    if (loaded.refusal)
        refuse(*loaded.refusal, kTitle);
}

void Kenorogz::Command3D6_Click() {
    const Hourglass wait(this);
    // Only the clock generator is reseeded; a source set through setRandomSource is used as it is.
    if (random_ == &clock_)
        clock_.reseedFromClock();
    const BoxNumber n = randomRowCount(Text1->text().toStdString());
    // The row count actually used is written back when the typed one was replaced.
    if (n.reset)
        Text1->setText(QString::number(n.value));
    randomFill(editor, n.value, *random_);
    editor.start(1);
    showEditor();
    grid()->setFocus();
}

bool Kenorogz::save(bool fullCheck) {
    // A non-zero row is the first that fails the check; it is reported, and no dialog opens.
    if (const int row = firstFailingRow(editor, fullCheck ? RowCheck::Full : RowCheck::Short)) {
        refuse(wheelRowRefusal(row), kTitle);
        return false;
    }
    CMDialog1.presetSave(QStringLiteral("tkulcs.txt"));
    presetDialog();
    const auto path = CMDialog1.showSave(this);
    Form_Paint();
    if (!path)
        return false;
    if (!suite::writeWheelFile(toPath(*path), wheelSaveLines(editor))) {
        showSaveFailure(this, *path, kTitle);
        Form_Paint();
        return false;
    }
    // The path is remembered only after the file was written.
    suite::rememberLastPath(programFolder(), path->toStdString());
    return true;
}

void Kenorogz::Command3D4_Click() { save(true); }

void Kenorogz::Command3D3_Click() {
    // The window closes only after a successful save; a cancelled dialog or a refusal keeps it
    // open.
    if (save(false))
        close();
}

void Kenorogz::Command3D5_Click() { close(); }

}  // namespace drawreplay
