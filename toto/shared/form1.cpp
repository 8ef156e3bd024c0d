/*
 * Builds one of two designs of the result-filter window from the control tables, chosen by the
 * Sieve it is given, and wires the buttons to the handlers. The player first picks an input wheel
 * (file dialog or picker, both ending in fullInputCheck) and an output file, which is created
 * empty at once. The filter run and the hit check then build a HitCounter, from the grid's marks
 * or from the loaded result file. They run under SlicedRun on busy_, which every other handler
 * checks first, so nothing else starts while a run is going. A completed filter run shows its
 * counts and appends a block to the run log.
 */
#include "toto/shared/form1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>

#include "common/core/lastpath.h"
#include "common/core/numtext.h"
#include "common/core/samefile.h"
#include "common/core/textfile.h"
#include "common/ui/busy.h"
#include "common/ui/imputbox.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/qtext.h"
#include "common/ui/qtpath.h"
#include "common/ui/widgets.h"
#include "toto/filterrun.h"
#include "toto/messages.h"
#include "toto/runlog.h"
#include "toto/shared/markgrid.h"
#include "toto/shippedwheels.h"
#include "toto/sievecheck.h"
#include "toto/substitution.h"
#include "toto/totorow.h"

namespace toto {

using namespace suite::ui;

namespace {

// The window's small picture: a toto slip with a few marked signs.
QWidget* createPicture(QWidget* parent) {
    // The picture is 555 by 510 twips, cream, with a green outline along its edge.
    QPixmap pm(twipsToPixels(555), twipsToPixels(510));
    pm.fill(colour::Cream.toQColor());
    QPainter p(&pm);
    p.setPen(colour::Green.toQColor());
    p.drawRect(0, 0, pm.width() - 1, pm.height() - 1);
    const int rows = 5;
    // The cells share the width less a 3-pixel margin on each side. For example, a 40-pixel-wide
    // map gives cw = (40 - 6) / 3 = 11, and any remainder stays at the right.
    const int cw = (pm.width() - 6) / 3;
    const int rh = (pm.height() - 6) / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 3; ++c) {
            // Each cell sits one pixel inside its slot and is two pixels smaller, so neighbouring
            // outlines are two pixels apart.
            const QRect cell(3 + c * cw + 1, 3 + r * rh + 1, cw - 2, rh - 2);
            p.drawRect(cell);
            // The cells counted r * 3 + c with remainder 1 by 4 are filled: indices 1, 5, 9 and
            // 13, that is (row 0, col 1), (1, 2), (3, 0) and (4, 1).
            if ((r * 3 + c) % 4 == 1)
                p.fillRect(cell.adjusted(1, 1, 0, 0), colour::Blood.toQColor());
        }
    // The label is parented to the window, which owns it; the map is held by value.
    auto* picture = new QLabel(parent);
    picture->setPixmap(pm);
    return picture;
}

// Fourteen digits, each the last digit of its position (10 shows as 0), with a blank after each so
// they line up with the sign-and-blank layout of the list entries.
constexpr const char* kDigits = "1 2 3 4 5 6 7 8 9 0 1 2 3 4";

// The two designs differ only in title and height; the constructor picks one by the Sieve.
constexpr WindowDesign kMarkedWindow{
    "Form1", "  TOTÓ kulcsok EREDMÉNYRE szűrése !                                          Velmoro-Soft/2010", 9210,
    6540, colour::FormGrey};
constexpr WindowDesign kFileWindow{
    "Form1", "  TOTÓ kulcsok EREDMÉNYRE szűrése file-ból !                              Velmoro-Soft/2010", 9210, 6345,
    colour::FormGrey};

// Path labels are framed and right-aligned.
constexpr unsigned kPath = flag::Border | flag::AlignRight;

// The hit check list and the distribution, wide enough for whole lines in
// the fixed face: an entry of 42 characters beside the scroll bar (row
// numbers up to 99999; the window widens the list where a longer entry or
// its real face and style need more, fitHitCheckList) and 14 lines with
// five-digit counts without one. The room comes from the margins and gaps
// around them. The match digits over and under the list stand over its
// signs, one character in from its text.
constexpr int kList1Left = 60;
constexpr int kList1Width = 4485;
// The digit labels start 165 twips in from the list, at 225 twips.
constexpr int kDigitsLeft = kList1Left + 165;
constexpr int kList3Left = 4605;
constexpr int kList3Width = 1215;
// 4605 + 1215 + 60 = 5880 twips. The file design's List2 then gets 9030 - 5880 = 3150 twips of
// width.
constexpr int kBesideLists = kList3Left + kList3Width + 60;  // the grid, the result lines

// clang-format off
const Control kMarkedControls[] = {
    {"Command3D6", Kind::Button3D, "Input file név:", colour::Green, {420, 195, 1680, 375}},
    {"Command3D8", Kind::Button3D, "F", colour::Green, {2235, 195, 345, 375}},
    {"Command3D4", Kind::Button3D, "Output file név:", colour::Green, {3315, 195, 1680, 375}},
    {"Label7", Kind::Label, "", {}, {120, 700, 2610, 285}, nullptr, kPath},
    {"Label9", Kind::Label, "", {}, {2865, 700, 2610, 285}, nullptr, kPath},
    {"Label3", Kind::Label, "Oszlopszám :", {}, {540, 1185, 1185, height::Label}},
    {"Label4", Kind::Label, "", {}, {1785, 1185, 855, height::Label}},
    // The picture reaches into the digits' line below it, as designed; the
    // digits are drawn over it.
    {"Picture1", Kind::Custom, "", {}, {2730, 1170, 555, 510}, nullptr, flag::Overlaps, {}, nullptr, createPicture},
    {"Label10", Kind::Label, "Output:", {}, {3465, 1110, 780, height::Label}},
    {"Label6", Kind::Label, "", {}, {4290, 1110, 1245, height::Label}},
    {"Label11", Kind::Label, "Kihagy:", {}, {3465, 1470, 780, height::Label}},
    {"Label8", Kind::Label, "", {}, {4290, 1470, 1245, height::Label}},
    {"Label1(1)", Kind::Label, kDigits, {}, {kDigitsLeft, 1605, 2910, 225}, nullptr, flag::FixedFont},
    {"List1", Kind::List, "", {}, {kList1Left, 1890, kList1Width, 2790}, nullptr, flag::FixedFont},
    {"List3", Kind::List, "", {}, {kList3Left, 1890, kList3Width, 2790}, nullptr, flag::FixedFont},
    {"Label1(0)", Kind::Label, kDigits, {}, {kDigitsLeft, 4775, 2910, 225}, nullptr, flag::FixedFont},
    // Trimmed to its columns, to make room for the lists.
    {"Grid1", Kind::Custom, "", {}, {kBesideLists, 120, 3285, 4860}, nullptr, 0, {}, nullptr, makeControl<MarkGrid>},
    {"Label5", Kind::Label, "", {}, {6060, 5100, 330, 285}, nullptr, flag::Border},
    {"Label2", Kind::Label, "", {}, {6720, 5100, 330, 285}, nullptr, flag::Border},
    {"Command3D5", Kind::Button3D, "KijelölésTöröl", colour::Blue, {7245, 5055, 1470, 390}},
    {"Check1(1)", Kind::CheckBox, " 1", {}, {510, 5565, 630, 210}, nullptr, 0, colour::FormGrey},
    {"Command3D3", Kind::Button3D, "Találat ellenőrzés", colour::Magenta, {473, 5925, 2175, 465}},
    {"Command3D1", Kind::Button3D, "Találat szerinti szűrés", colour::Magenta, {3518, 5925, 2175, 465}},
    {"Command3D2", Kind::Button3D, "Kilép", colour::Red, {6563, 5925, 2175, 465}, nullptr, flag::Bold},
    // Boxes 2 to 13 after the buttons in the tab order, beside box 1: a
    // gap of 60 twips after it, the others edge to edge.
    {"Check1(2)", Kind::CheckBox, " 2", {}, {1200, 5565, 630, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(3)", Kind::CheckBox, " 3", {}, {1830, 5565, 630, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(4)", Kind::CheckBox, " 4", {}, {2460, 5565, 630, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(5)", Kind::CheckBox, " 5", {}, {3090, 5565, 630, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(6)", Kind::CheckBox, " 6", {}, {3720, 5565, 630, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(7)", Kind::CheckBox, " 7", {}, {4350, 5565, 630, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(8)", Kind::CheckBox, " 8", {}, {4980, 5565, 630, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(9)", Kind::CheckBox, " 9", {}, {5610, 5565, 630, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(10)", Kind::CheckBox, " 10", {}, {6240, 5565, 630, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(11)", Kind::CheckBox, " 11", {}, {6870, 5565, 630, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(12)", Kind::CheckBox, " 12", {}, {7500, 5565, 630, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(13)", Kind::CheckBox, " 13", {}, {8130, 5565, 630, 210}, nullptr, 0, colour::FormGrey},
};
// clang-format on

// clang-format off
const Control kFileControls[] = {
    {"Command3D6", Kind::Button3D, "Input file név:", colour::Green, {623, 210, 1680, 375}},
    {"Command3D8", Kind::Button3D, "F", colour::Green, {2438, 210, 345, 375}},
    {"Command3D4", Kind::Button3D, "Output file név:", colour::Green, {3780, 210, 1680, 375}},
    {"Command3D5", Kind::Button3D, "Eredmény file betöltése", colour::Blue, {6350, 210, 2310, 375}},
    {"Label7", Kind::Label, "", {}, {390, 710, 2610, 285}, nullptr, kPath},
    {"Label9", Kind::Label, "", {}, {3300, 710, 2610, 285}, nullptr, kPath},
    {"Label2", Kind::Label, "", {}, {6210, 710, 2610, 285}, nullptr, kPath},
    {"Label3", Kind::Label, "Oszlopszám :", {}, {540, 1185, 1185, height::Label}},
    {"Label4", Kind::Label, "", {}, {1785, 1185, 1200, height::Label}},
    {"Label10", Kind::Label, "Output:", {}, {3465, 1140, 780, height::Label}},
    {"Label6", Kind::Label, "", {}, {4290, 1140, 1095, height::Label}},
    {"Label11", Kind::Label, "Kihagy:", {}, {3465, 1500, 780, height::Label}},
    {"Label8", Kind::Label, "", {}, {4290, 1500, 1095, height::Label}},
    {"Picture1", Kind::Custom, "", {}, {5460, 1185, 555, 510}, nullptr, 0, {}, nullptr, createPicture},
    {"Label5", Kind::Label, "", {}, {6870, 1140, 750, 225}},
    {"Label12", Kind::Label, "", {}, {6720, 1500, 1065, 225}},
    {"Label1(1)", Kind::Label, kDigits, {}, {kDigitsLeft, 1605, 2910, 225}, nullptr, flag::FixedFont},
    {"List1", Kind::List, "", {}, {kList1Left, 1890, kList1Width, 2790}, nullptr, flag::FixedFont},
    {"List3", Kind::List, "", {}, {kList3Left, 1890, kList3Width, 2790}, nullptr, flag::FixedFont},
    // Narrowed to make room for the lists; its lines still show whole.
    {"List2", Kind::List, "", {}, {kBesideLists, 1890, 9030 - kBesideLists, 2790}, nullptr, flag::FixedFont},
    {"Label1(0)", Kind::Label, kDigits, {}, {kDigitsLeft, 4765, 2910, 225}, nullptr, flag::FixedFont},
    {"Check1(1)", Kind::CheckBox, " 1", {}, {600, 5220, 615, 210}, nullptr, 0, colour::FormGrey},
    {"Command3D3", Kind::Button3D, "Találat ellenőrzés", colour::Purple, {473, 5675, 2175, 465}},
    {"Command3D1", Kind::Button3D, "Találat szerinti szűrés", colour::Magenta, {3518, 5675, 2175, 465}},
    {"Command3D2", Kind::Button3D, "Kilép", colour::Red, {6563, 5675, 2175, 465}, nullptr, flag::Bold},
    // As on the other window.
    {"Check1(2)", Kind::CheckBox, " 2", {}, {1275, 5220, 615, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(3)", Kind::CheckBox, " 3", {}, {1890, 5220, 615, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(4)", Kind::CheckBox, " 4", {}, {2505, 5220, 615, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(5)", Kind::CheckBox, " 5", {}, {3120, 5220, 615, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(6)", Kind::CheckBox, " 6", {}, {3735, 5220, 615, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(7)", Kind::CheckBox, " 7", {}, {4350, 5220, 615, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(8)", Kind::CheckBox, " 8", {}, {4965, 5220, 615, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(9)", Kind::CheckBox, " 9", {}, {5580, 5220, 615, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(10)", Kind::CheckBox, " 10", {}, {6195, 5220, 615, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(11)", Kind::CheckBox, " 11", {}, {6810, 5220, 615, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(12)", Kind::CheckBox, " 12", {}, {7425, 5220, 615, 210}, nullptr, 0, colour::FormGrey},
    {"Check1(13)", Kind::CheckBox, " 13", {}, {8040, 5220, 615, 210}, nullptr, 0, colour::FormGrey},
};
// clang-format on

// The hit check list shows a whole entry beside the scroll bar that a list
// of more than 14 entries has, in the face and style the desktop really
// gives it: the entry of a row as the files hold it (each sign followed by
// its blank) with a five-digit row number.
void fitHitCheckList(ListBox* list) {
    // Thirteen "1 " pairs with row number 99999 make the widest entry the list is sized for.
    const std::string widest = hitEntry("1 1 1 1 1 1 1 1 1 1 1 1 1 1 ", 13, 99999);
    widenMovingRight(list, list->widthToShow(QString::fromStdString(widest), true));
}

// Two filter entries in "description|pattern" form: all files and text files.
constexpr std::string_view kDesignedFilter = "Minden(*.*)|*.*|Text(*.txt)|*.txt";

// Local time, split into the Stamp fields the log block is written from.
Stamp now() {
    const QDateTime t = QDateTime::currentDateTime();
    return Stamp{t.date().year(), t.date().month(),  t.date().day(),
                 t.time().hour(), t.time().minute(), t.time().second()};
}

// Whole seconds, truncated: 5999 ms shows as 5 seconds.
QString elapsedText(const Stopwatch& clock) { return q(suite::formatHms(clock.elapsedMs() / 1000)); }

}  // namespace

// busy_ starts with the window only; it is replaced once the exit button exists.
Form1::Form1(Sieve sieve, QWidget* parent) : QWidget(parent), sieve_(sieve), busy_(this) {
    const bool marked = sieve_ == Sieve::Marked;
    setupWindow(this, marked ? kMarkedWindow : kFileWindow);
    if (marked)
        buildControls(this, kMarkedControls);
    else
        buildControls(this, kFileControls);
    // These controls exist in both designs. Label5 and Label2 mean different things in each:
    // marked cells and matches, or result lines and result file.
    Label7 = control<Label>(this, "Label7");
    Label9 = control<Label>(this, "Label9");
    Label4 = control<Label>(this, "Label4");
    Label6 = control<Label>(this, "Label6");
    Label8 = control<Label>(this, "Label8");
    Label5 = control<Label>(this, "Label5");
    Label2 = control<Label>(this, "Label2");
    List1 = control<ListBox>(this, "List1");
    List3 = control<ListBox>(this, "List3");
    // Check1[0] stays null; boxes are stored at indices 1 to 13, one per match number.
    for (int k = 1; k <= 13; ++k)
        Check1[static_cast<std::size_t>(k)] = control<QCheckBox>(this, arrayName("Check1", k));
    // Grid1 exists only in the marked design, and Label12 and List2 only in the file design. The
    // others stay null, and later code tests Grid1 and Label12 for that.
    if (marked) {
        Grid1 = control<MarkGrid>(this, "Grid1");
        // This replaces the grid's default picture name.
        Grid1->setPictureName(std::string(kMarkPictureUpper));
        connect(Grid1, &MarkGrid::Click, this, &Form1::Grid1_Click);
    } else {
        Label12 = control<Label>(this, "Label12");
        List2 = control<ListBox>(this, "List2");
    }
    // Each click on an entry toggles its selection.
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    // Widening happens after the controls are placed, so it can move the list's right edge against
    // its real neighbours.
    fitHitCheckList(List1);
    auto* exit = control<Button3D>(this, "Command3D2");
    // Only the exit button is enlarged, to 9.75 points.
    QFont big = exit->font();
    big.setPointSizeF(9.75);
    exit->setFont(big);
    // "Kilép" stops a run: the normal pointer over it.
    busy_ = BusyState(this, exit);
    // The design has no stop button: Esc stops a running filter or check.
    auto* stop = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc only asks for a stop; the run notices it at its next hand-over.
    connect(stop, &QShortcut::activated, this, [this] { busy_.requestStop(); });

    // Handlers are bound by the design names; Command3D5 serves both designs and branches on
    // sieve_.
    connectClicks(this, {{"Command3D6", &Form1::Command3D6_Click},
                         {"Command3D8", &Form1::Command3D8_Click},
                         {"Command3D4", &Form1::Command3D4_Click},
                         {"Command3D5", &Form1::Command3D5_Click},
                         {"Command3D1", &Form1::Command3D1_Click},
                         {"Command3D3", &Form1::Command3D3_Click},
                         {"Command3D2", &Form1::Command3D2_Click}});
}

Form1::~Form1() = default;

// Resets the window for a fresh start. In the marked design the grid loses its marks and the two
// count labels are emptied. In both designs every skip box is unchecked.
void Form1::Form_Load() {
    if (Grid1) {
        Grid1->setUp();
        Label5->clear();
        Label2->clear();
    }
    for (int k = 1; k <= 13; ++k)
        Check1[static_cast<std::size_t>(k)]->setChecked(false);
}

// Entry k is true when box k is ticked; entry 0 keeps its value-initialized state.
SkipSet Form1::skipSet() const {
    SkipSet skip{};
    for (int k = 1; k <= 13; ++k)
        skip[static_cast<std::size_t>(k)] = Check1[static_cast<std::size_t>(k)]->isChecked();
    return skip;
}

void Form1::Grid1_Click() {
    // The marks are the result a run is judging by.
    if (busy_.isBusy())
        return;
    // The grid's click handler has already made the clicked cell current before Click reached
    // here.
    Grid1->toggleCurrent();
    // The counts are recomputed from the marks after each toggle, so they always match the grid.
    Label5->setText(q(countLabelText(Grid1->marks().markedCellCount())));
    Label2->setText(q(countLabelText(Grid1->marks().markedMatchCount())));
}

void Form1::Command3D2_Click() {
    // The stop is requested before the window closes, so a running filter ends without writing.
    busy_.requestStop();
    emit endProgram();
    close();
}

void Form1::closeEvent(QCloseEvent* e) {
    // A run stops at its next hand-over and writes nothing.
    busy_.requestStop();
    QWidget::closeEvent(e);
}

// Validates a chosen input and either adopts it or drops it. An unreadable file changes nothing. A
// file without rows shows the format message and clears the input and its labels. A good file
// becomes the input, and the old lists are cleared since they describe the previous input.
void Form1::fullInputCheck(const QString& path) {
    // The hourglass lives only inside the lambda, so it is gone before any message box appears.
    const InputCheck check = [&] {
        const Hourglass wait(this);
        return checkInputFile(toPath(path));
    }();
    if (!check.readable)
        return;
    if (!check.rows) {
        say(this, kMessages[Message::BadFormat], {}, kTitle);
        inputPath_.clear();
        Label7->clear();
        Label4->clear();
        return;
    }
    inputPath_ = path;
    // The label shows the path lower-cased; inputPath_ keeps the case as chosen.
    Label7->setText(path.toLower());
    List1->clear();
    List3->clear();
    // Label4 holds the input's row count until a run replaces it.
    Label4->setText(q(suite::str(static_cast<long long>(*check.rows))));
}

void Form1::Command3D6_Click() {
    if (busy_.isBusy())
        return;
    CMDialog1.presetOpen();
    CMDialog1.recallLastPath();
    CMDialog1.setFilter(q(kDesignedFilter));
    CMDialog1.setFilterIndex(1);
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
    // An empty result means the dialog was cancelled.
    const auto chosen = CMDialog1.showOpen(this);
    if (!chosen)
        return;
    fullInputCheck(*chosen);
}

// Receives the picker's choice while the picker is still open. The path is also put into the
// dialog, where Command3D8_Click reads it back after the picker closes. The row count is cleared
// until fullInputCheck counts the rows.
void Form1::handOver(const QString& path) {
    CMDialog1.setFileName(path);
    inputPath_ = path;
    Label7->setText(path.toLower());
    List1->clear();
    List3->clear();
    Label4->clear();
}

void Form1::Command3D8_Click() {
    if (busy_.isBusy())
        return;
    PickerRules rules;
    // The picker judges each line by its first toto field: one test decides whether the line is
    // listed, a stricter length test whether it can be chosen. Any other line gets the format
    // refusal text.
    rules.listed = [](std::string_view line) {
        const auto fields = readTotoFields(line);
        return !fields.empty() && passesListingTest(fields.front());
    };
    rules.choosable = [](std::string_view line) {
        const auto fields = readTotoFields(line);
        return !fields.empty() && passesLengthTest(fields.front());
    };
    rules.refusal = q(kMessages[Message::BadFormat].text);
    rules.title = kTitle;
    ImputBox picker(std::move(rules), this);
    // Connected before exec so that a choice made during the modal run reaches handOver.
    connect(&picker, &ImputBox::chosen, this, &Form1::handOver);
    picker.Form_Load();
    picker.exec();
    if (picker.cancelled())
        return;
    // Rechecks the path that handOver stored in the dialog.
    fullInputCheck(CMDialog1.fileName());
}

void Form1::Command3D4_Click() {
    if (busy_.isBusy())
        return;
    // The save dialog proposes "otkulcs.txt".
    CMDialog1.presetSave(QStringLiteral("otkulcs.txt"));
    CMDialog1.setFilter(q(kDesignedFilter));
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
    const auto chosen = CMDialog1.showSave(this);
    if (!chosen)
        return;
    // Never the input, nor a shipped wheel: a run would empty it.
    const auto path = toPath(*chosen);
    // The input check applies only when an input is set; sameFile compares the actual files, not
    // the path texts.
    if ((!inputPath_.isEmpty() && suite::sameFile(path, toPath(inputPath_))) ||
        isShippedWheel(suite::ui::programFolder(), path)) {
        say(this, kMessages[Message::BadOutputName], {}, kTitle);
        return;
    }
    // The chosen file exists, empty, from now on, as the player confirmed.
    if (!suite::writeFileAtomic(path, {})) {
        showSaveFailure(this, *chosen, kTitle);
        return;
    }
    // outputPath_ changes only after the file was made, so a refused or failed choice keeps the
    // old output.
    outputPath_ = *chosen;
    Label9->setText(outputPath_.toLower());
}

void Form1::Command3D5_Click() {
    if (busy_.isBusy())
        return;
    // In the marked design this button clears the marks; in the file design it loads a result
    // file.
    if (sieve_ == Sieve::Marked) {
        Grid1->clearMarks();
        Label5->clear();
        Label2->clear();
        return;
    }
    CMDialog1.presetOpen();
    CMDialog1.recallLastPath();
    CMDialog1.setFilter(q(kDesignedFilter));
    CMDialog1.setFilterIndex(1);
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
    const auto chosen = CMDialog1.showOpen(this);
    if (!chosen)
        return;
    // The hourglass ends with the lambda, before any message.
    ResultLoad load = [&] {
        const Hourglass wait(this);
        return loadResultFile(toPath(*chosen));
    }();
    switch (load.status) {
        case ResultLoad::Status::Unreadable:
            return;
        // Unreadable and bad-line files return before result_ is touched.
        case ResultLoad::Status::BadLine:
            // The result file loaded before stays in force.
            say(this, kMessages[Message::BadFormat], {}, kTitle);
            return;
        // A too-long file is reported, yet its lines are still taken, since the case breaks
        // instead of returning.
        case ResultLoad::Status::TooLong:
            say(this, kMessages[Message::ResultTooLong], {}, kTitle);
            break;
        case ResultLoad::Status::Loaded:
            break;
    }
    // The result replaces the old one: Label2 shows the file, List2 its shown lines and Label5
    // their count.
    result_ = std::move(load.lines);
    Label2->setText(chosen->toLower());
    List2->clear();
    List2->addItems(result_.shown);
    Label5->setText(q(suite::plain(static_cast<long long>(result_.shown.size()))));
}

// Builds the hit counter for a run. In the marked design it comes from the grid's marks, and it is
// null when fromMarks gives no result. In the file design it counts against the loaded result
// signs.
std::unique_ptr<HitCounter> Form1::counter() {
    if (sieve_ == Sieve::Marked) {
        const auto result = MarkedResult::fromMarks(Grid1->marks());
        if (!result)
            return nullptr;
        return std::make_unique<MarkedCounter>(*result);
    }
    return std::make_unique<FileCounter>(result_.signs);
}

void Form1::Command3D1_Click() {
    if (busy_.isBusy())
        return;
    // The state is checked before anything runs. marks is null in the file design, and resultLines
    // is the loaded line count, which stays 0 in the marked design.
    SieveState state;
    state.hasInput = !inputPath_.isEmpty();
    state.hasOutput = !outputPath_.isEmpty();
    state.marks = Grid1 ? &Grid1->marks() : nullptr;
    state.resultLines = result_.signs.size();
    state.skip = skipSet();
    if (const auto refusal = checkFilter(state)) {
        say(this, kMessages[*refusal], {}, kTitle);
        return;
    }
    // The clock starts before the counter is built, so the elapsed time includes that.
    const Stopwatch clock;
    auto hits = counter();
    // The run shows its progress in Label4, so the count before it is kept for restoring.
    const QString countBefore = Label4->text();
    FilterOutcome outcome;
    {
        // The block ends the SlicedRun before any label changes or messages.
        SlicedRun run(busy_, showCountIn(Label4));
        outcome = runFilter(programFolder(), toPath(inputPath_), toPath(outputPath_), *hits, state.skip, run);
    }
    // A run that wrote nothing leaves no count of its own behind.
    if (outcome.status != FilterOutcome::Status::Done)
        Label4->setText(countBefore);
    // A stopped run or unreadable input returns quietly; output and write problems get their
    // messages.
    switch (outcome.status) {
        case FilterOutcome::Status::InputUnreadable:
        case FilterOutcome::Status::Stopped:
            return;
        case FilterOutcome::Status::BadOutput:
            say(this, kMessages[Message::BadOutputName], {}, kTitle);
            return;
        case FilterOutcome::Status::CannotWrite:
            showSaveFailure(this, outputPath_, kTitle);
            return;
        case FilterOutcome::Status::Done:
            break;
    }
    Label6->setText(q(suite::str(static_cast<long long>(outcome.written))));
    // Rows left out = read - written: 1000 read and 230 written show 770.
    Label8->setText(q(suite::str(static_cast<long long>(outcome.read - outcome.written))));
    const LogCounts counts{outcome.read, outcome.written};
    // The log takes the label texts, which are the lower-cased paths the window shows.
    const std::string in = Label7->text().toStdString();
    const std::string out = Label9->text().toStdString();
    // The file design also logs Label2, which holds the result file's lower-cased path there.
    const auto block = sieve_ == Sieve::Marked
                           ? markedLogBlock(in, out, now(), Grid1->marks(), state.skip, counts)
                           : fileLogBlock(in, out, Label2->text().toStdString(), now(), state.skip, counts);
    // The log is written only after the output is done; its failure is reported only after the
    // labels are updated.
    const bool logged = appendRunLog(programFolder(), block);
    // The output path is remembered as the last path used, even when the log could not be written.
    suite::rememberLastPath(programFolder(), outputPath_.toStdString());
    Label4->setText(q(suite::plain(outcome.read)));
    // The elapsed time is shown only in the file design, where Label12 exists.
    if (Label12)
        Label12->setText(elapsedText(clock));
    // The filtered wheel and the counts stand; the log the player keeps of
    // the runs lacks this one.
    if (!logged)
        showSaveFailure(this, fromPath(runLogFile(programFolder())), kTitle);
}

// Checks the input against the result without writing anything. It lists each row's hit entry in
// List1 and the hit distribution in List3, and selects the starred rows.
void Form1::Command3D3_Click() {
    if (busy_.isBusy())
        return;
    SieveState state;
    // Label7 and inputPath_ are set and cleared together, so either tells whether an input is
    // chosen.
    state.hasInput = !Label7->text().isEmpty();
    state.marks = Grid1 ? &Grid1->marks() : nullptr;
    // There is no output or skip state here: the hit check writes nothing.
    state.resultLines = result_.signs.size();
    if (const auto refusal = checkHitCheck(state)) {
        say(this, kMessages[*refusal], {}, kTitle);
        return;
    }
    const Stopwatch clock;
    auto hits = counter();
    const QString countBefore = Label4->text();
    // The hourglass until the lists are filled and selected.
    SlicedRun run(busy_, showCountIn(Label4));
    HitCheck check = runHitCheck(toPath(inputPath_), *hits, run);
    if (!check.readable)
        return;
    if (check.stopped) {
        // The lists keep the last whole check.
        Label4->setText(countBefore);
        return;
    }
    Label4->setText(q(suite::plain(check.read)));
    // Repainting shows the final count before the lists are filled.
    Label4->repaint();
    // The lists are cleared only now, so a failed or stopped check leaves the previous lists in
    // place.
    List1->clear();
    List3->clear();
    List1->addItems(std::move(check.entries));
    List3->addItems(distributionLines(check.distribution));
    // Selecting the starred rows works on the new entries, so it must follow addItems.
    List1->selectRows(std::move(check.starred));
    if (Label12)
        Label12->setText(elapsedText(clock));
    // A list that cannot hold every high row says so rather than hide the
    // last ones.
    if (check.listFull) {
        // The message gets the sum of distribution entries 10 to 13; for example 5 + 2 + 1 + 0
        // gives 8.
        const auto high =
            check.distribution[10] + check.distribution[11] + check.distribution[12] + check.distribution[13];
        say(this, kMessages[Message::HitListFull], {suite::plain(high)}, kTitle);
    }
}

}  // namespace toto
