/*
 * Builds and runs one group-marking form, whose layout comes from the FormLayout picked by its
 * FormKind plus controls made by ArrayControls. The GroupForm `form_` keeps the marks and limits
 * over the shared BandMarking; each click goes through it, then showNumber and showCounts repaint
 * from it. Form_Load must run once before use: it shows the number buttons and enables only the
 * numbers of the loaded wheel. "Kiválaszt" applies the group limits and, if they fit, hides the
 * form and enables the main window again.
 */
#include "wheelfilter/bandsieve/valaszt.h"

#include <QCloseEvent>
#include <deque>
#include <span>
#include <string>

#include "common/core/numtext.h"
#include "common/core/textfile.h"
#include "common/ui/layout.h"
#include "common/ui/platform.h"
#include "common/ui/qtext.h"
#include "common/ui/qtpath.h"
#include "common/ui/widgets.h"
#include "wheelfilter/messages.h"

namespace wheelfilter {

using namespace suite::ui;

namespace {

const QString kFilter = QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt");

struct Group {
    const char* caption;
    Rgb colour;
};

// One entry per group, in group order: the chooser caption and its colour.
const std::array<Group, kGroups> kGroupLook{{
    {"első", colour::Blue},
    {"második", colour::Orange},
    {"harmadik", colour::Red},
    {"negyedik", colour::Magenta},
    {"ötödik", colour::LightOlive},
    {"hatodik", colour::Lime},
    {"hetedik", colour::Turquoise},
    {"nyolcadik", colour::Periwinkle},
    {"kilencedik", colour::DarkGrey},
    {"tizedik", colour::Green},
}};
// Index 6 takes each form's own `seventh` colour instead of the table's.
constexpr int kSeventh = 6;  // the one group colour a form may change

// The controls of fixed place on each form.
// clang-format off
const Control kValasztControls[] = {
    {"Label1", Kind::Label, "", {}, {3000, 150, 435, 315}},
    {"Label2", Kind::Label, "MIN   MAX", {}, {4125, 240, 1095, height::Label}},
    {"Label3", Kind::Label, "DB", {}, {5325, 240, 375, height::Label}},
    {"Command3D4", Kind::Button3D, "Kiválaszt", colour::Blue, {2820, 5010, 1305, 345}},
    {"Command3D3", Kind::Button3D, "Töröl", colour::Black, {4320, 5010, 1305, 345}},
    {"Command3D6", Kind::Button3D, "Kijel. ment", colour::Teal, {2820, 5400, 1305, 345}},
    {"Command3D7", Kind::Button3D, "Kijel. vissza", colour::Teal, {4320, 5400, 1305, 345}},
    {"Command3D5", Kind::Button3D, "Segít", colour::Magenta, {2820, 5790, 1305, 345}},
    {"Command3D1", Kind::Button3D, "Mégsem", colour::Red, {4320, 5790, 1305, 345}},
};
// clang-format on
// clang-format off
const Control kValaszt5Controls[] = {
    {"Label1", Kind::Label, "", {}, {6000, 330, 435, 315}},
    {"Label2", Kind::Label, "MIN   MAX", {}, {7125, 420, 1095, height::Label}},
    {"Label3", Kind::Label, "DB", {}, {8325, 420, 375, height::Label}},
    {"Command3D4", Kind::Button3D, "Kiválaszt", colour::Blue, {615, 3885, 1410, height::Button}},
    {"Command3D3", Kind::Button3D, "Töröl", colour::Black, {3780, 3885, 1410, height::Button}},
    {"Command3D6", Kind::Button3D, "Kijel. ment", colour::Teal, {615, 4380, 1410, height::Button}},
    {"Command3D7", Kind::Button3D, "Kijel. vissza", colour::Teal, {3780, 4380, 1410, height::Button}},
    {"Command3D5", Kind::Button3D, "Segít", colour::Magenta, {615, 4875, 1410, height::Button}},
    {"Command3D1", Kind::Button3D, "Mégsem", colour::Red, {3780, 4875, 1410, height::Button}},
};
// clang-format on
// clang-format off
const Control kValaszt6Controls[] = {
    {"Label1", Kind::Label, "", {}, {3750, 120, 435, 315}},
    {"Label2", Kind::Label, "MIN   MAX", {}, {4875, 210, 1095, height::Label}},
    {"Label3", Kind::Label, "DB", {}, {6075, 210, 375, height::Label}},
    {"Command3D4", Kind::Button3D, "Kiválaszt", colour::Blue, {270, 3360, 1305, height::Button}},
    {"Command3D3", Kind::Button3D, "Töröl", colour::Black, {1770, 3360, 1305, height::Button}},
    {"Command3D6", Kind::Button3D, "Kijel. ment", colour::Teal, {270, 3855, 1305, height::Button}},
    {"Command3D7", Kind::Button3D, "Kijel. vissza", colour::Teal, {1770, 3855, 1305, height::Button}},
    {"Command3D5", Kind::Button3D, "Segít", colour::Magenta, {270, 4335, 1305, height::Button}},
    {"Command3D1", Kind::Button3D, "Mégsem", colour::Red, {1770, 4335, 1305, height::Button}},
};
// clang-format on

// One form: its window, its controls of fixed place, and the origins and
// steps of its control arrays.
struct FormLayout {
    // Caption, name and size of the form's window.
    WindowDesign window;
    // Buttons and labels whose place does not follow a grid.
    std::span<const Control> controls;
    // The number template Command3D2(0); number n stands c steps right of
    // it and r steps down (r, c from n and the form's column count).
    Twips numberTemplate;
    // Distance between neighbouring number buttons, across and down.
    int step;
    // Group row 1: the chooser, then the MIN box, MAX box and size label
    // on one top. Every group row stands 420 below the one before.
    int chooserLeft, chooserTop;
    int minLeft, maxLeft, sizeLeft, boxTop;
    // The colour that replaces group `kSeventh`'s on this form.
    Rgb seventh;
};

// Indexed by the value of FormKind, so the order must match it: `valaszt`, `valaszt5`, `valaszt6`.
const std::array<FormLayout, 3> kForms{{
    {{"valaszt", " Csoportok kijelölése               Velmoro-Soft/2010", 5820, 6240},
     kValasztControls,
     {135, 180, 360, 345},
     365,
     2760,
     630,
     4185,
     4740,
     5280,
     600,
     colour::Turquoise},
    {{"valaszt5",
      "  Csoportok kijelölése"
      "                                                               "
      "Velmoro-Soft/2010",
      9000, 5460},
     kValaszt5Controls,
     {615, 315, 345, 345},
     360,
     5760,
     810,
     7185,
     7740,
     8280,
     780,
     colour::Turquoise},
    {{"valaszt6", "  Csoportok kijelölése                      Velmoro-Soft/2010", 6615, 5025},
     kValaszt6Controls,
     {105, 495, 350, 350},
     365,
     3510,
     600,
     4935,
     5490,
     6030,
     570,
     colour::Cyan},
}};

const FormLayout& formLayout(FormKind kind) { return kForms.at(static_cast<std::size_t>(kind)); }

// Group rows are 420 apart; each MIN box, MAX box and size label is 375 by 315.
constexpr int kChooserWidth = 1275, kRowStep = 420;
constexpr int kBoxWidth = 375, kBoxHeight = 315;

// The controls of a form's arrays and the frame of its number grid, made
// from the form's origins and steps.
class ArrayControls {
public:
    explicit ArrayControls(FormKind kind) {
        const FormLayout& f = formLayout(kind);
        const int numbers = formSpec(kind).numbers;
        const int columns = formSpec(kind).columns;
        // Rounds up: 80 numbers in 10 columns give 8 rows, 81 would give 9.
        const int rows = (numbers + columns - 1) / columns;
        const Twips& t = f.numberTemplate;
        // Number 1 sits one step right of the template, so the frame starts at `t.left + step`, 60
        // outside the grid on each side, and spans columns 1..columns and rows 0..rows-1.
        add("Shape1", {nullptr,
                       Kind::Shape,
                       "",
                       {},
                       {t.left + f.step - 60, t.top - 60, f.step * (columns - 1) + t.width + 120,
                        f.step * (rows - 1) + t.height + 120},
                       nullptr,
                       flag::Overlaps});
        // Shown by the build; the template never.
        for (int n = 0; n <= numbers; ++n) {
            // For n from 1, columns run 1..columns: with 10 columns, 23 gives r = 2, c = 3. The
            // template n = 0 stays at column 0, left of the frame.
            const int r = n == 0 ? 0 : (n - 1) / columns;
            const int c = n == 0 ? 0 : n - columns * r;
            add(arrayName("Command3D2", n), {nullptr,
                                             Kind::Button3D,
                                             "",
                                             colour::Black,
                                             {t.left + f.step * c, t.top + f.step * r, t.width, t.height},
                                             nullptr,
                                             flag::Hidden});
        }
        // Chooser, MIN box, MAX box and size label of group i, all on one row 420·i below the
        // first.
        for (int i = 0; i < kGroups; ++i) {
            const Group& g = kGroupLook[static_cast<std::size_t>(i)];
            const int boxTop = f.boxTop + i * kRowStep;
            add(arrayName("Option3D1", i),
                {nullptr,
                 Kind::Option3D,
                 g.caption,
                 i == kSeventh ? f.seventh : g.colour,
                 {f.chooserLeft, f.chooserTop + i * kRowStep, kChooserWidth, height::CheckBox}});
            add(arrayName("Text1", i), {nullptr, Kind::TextBox, "", {}, {f.minLeft, boxTop, kBoxWidth, kBoxHeight}});
            add(arrayName("Text2", i), {nullptr, Kind::TextBox, "", {}, {f.maxLeft, boxTop, kBoxWidth, kBoxHeight}});
            add(arrayName("Label4", i), {nullptr, Kind::Label, "", {}, {f.sizeLeft, boxTop, kBoxWidth, kBoxHeight}});
        }
    }
    std::span<const Control> table() const { return controls_; }

private:
    // The table stores only a pointer to each name; a deque keeps earlier strings in place when it
    // grows, where a vector could move them and leave the pointers dangling.
    void add(const QString& name, Control c) {
        names_.push_back(name.toStdString());
        c.name = names_.back().c_str();
        controls_.push_back(c);
    }

    std::deque<std::string> names_;  // the table's names point here
    std::vector<Control> controls_;
};

// The number followed by one space.
QString numberCaption(int n) { return q(suite::str(n) + " "); }

}  // namespace

Valaszt::Valaszt(BandMarking& shared, FormKind kind, QWidget* mainWindow, std::function<void()> showViewer,
                 QWidget* parent)
    : QWidget(parent, Qt::Window),
      shared_(shared),
      form_(shared, kind),
      mainWindow_(mainWindow),
      showViewer_(std::move(showViewer)) {
    const FormLayout& f = formLayout(kind);
    setupWindow(this, f.window);
    // The temporary ArrayControls lives until the end of this statement, so its names are valid
    // while the controls are built.
    buildControls(this, ArrayControls(kind).table());
    buildControls(this, f.controls);

    // One slot more than the numbers: slot 0 holds the hidden template, so number n is at index n.
    Command3D2.resize(static_cast<std::size_t>(form_.numbers()) + 1);
    for (int n = 0; n <= form_.numbers(); ++n)
        Command3D2[static_cast<std::size_t>(n)] = control<Button3D>(this, arrayName("Command3D2", n));
    for (int i = 0; i < kGroups; ++i) {
        Option3D1[i] = control<Option3D>(this, arrayName("Option3D1", i));
        Text1[i] = control<TextBox>(this, arrayName("Text1", i));
        Text2[i] = control<TextBox>(this, arrayName("Text2", i));
        Label4[i] = control<Label>(this, arrayName("Label4", i));
        Text1[i]->clearOnDoubleClick();
        Text2[i]->clearOnDoubleClick();
    }
    Label1 = control<Label>(this, "Label1");

    // Command3D2 is an array; its handler receives the button's index.
    connectClicks(this, {{"Command3D2", &Valaszt::Command3D2_Click},
                         {"Command3D4", &Valaszt::Command3D4_Click},
                         {"Command3D3", &Valaszt::Command3D3_Click},
                         {"Command3D6", &Valaszt::Command3D6_Click},
                         {"Command3D7", &Valaszt::Command3D7_Click},
                         {"Command3D5", &Valaszt::Command3D5_Click},
                         {"Command3D1", &Valaszt::Command3D1_Click}});
}

QColor Valaszt::groupColour(int i) const {
    // Chooser i uses the table colour, except index `kSeventh`, which uses the form's own; `at`
    // throws for i outside 0..9.
    const Rgb c = i == kSeventh ? formLayout(form_.kind()).seventh : kGroupLook.at(static_cast<std::size_t>(i)).colour;
    return c.toQColor();
}

int Valaszt::styleOf(int n) const { return Command3D2.at(static_cast<std::size_t>(n))->isFlat() ? 0 : 2; }

void Valaszt::showNumber(int n) {
    const NumberLook& look = form_.look(n);
    Button3D* b = Command3D2[static_cast<std::size_t>(n)];
    // The model's caption value picks grey for an absent number, black for an unmarked one, or
    // else the colour of the group with that index.
    b->setTextColor(look.caption == kGreyCaption    ? kAbsentColour
                    : look.caption == kBlackCaption ? QColor(Qt::black)
                                                    : groupColour(look.caption));
    b->setFlat(look.style == 0);
}

void Valaszt::showCounts() {
    Label1->setText(q(form_.markedLabel()));
    for (int g = 1; g <= kGroups; ++g) {
        const std::optional<long long> size = form_.size(g);
        Label4[g - 1]->setText(size ? q(suite::plain(*size)) : QString());
    }
}

void Valaszt::Form_Load() {
    // Set first, so the main window calls Form_Load only on the first opening.
    built_ = true;
    centreOnScreen(this);
    Option3D1[0]->setChecked(true);
    form_.build();
    // Buttons are built hidden; only 1..N are shown, so the template never appears.
    for (int n = 1; n <= form_.numbers(); ++n) {
        Button3D* b = Command3D2[static_cast<std::size_t>(n)];
        b->setText(numberCaption(n));
        b->show();
        showNumber(n);
    }
    showCounts();
    // Only the numbers of the loaded wheel can be clicked; set here alone.
    const BandMarking& m = shared();
    for (int n = 1; n <= form_.numbers(); ++n)
        Command3D2[static_cast<std::size_t>(n)]->setEnabled(m.used[n] == 1);
}

// Guards the template and any index past the last number.
void Valaszt::Command3D2_Click(int n) {
    if (n < 1 || n > form_.numbers())
        return;
    int active = 0;
    for (int i = 0; i < kGroups; ++i)
        if (Option3D1[i]->isChecked())
            active = i;
    // Read before the toggle, which changes the shared mark.
    const bool wasMarked = shared().marked[n] == 1;
    form_.toggle(n, active);
    // An unmarked number gets its caption again.
    if (wasMarked)
        Command3D2[static_cast<std::size_t>(n)]->setText(numberCaption(n));
    showNumber(n);
    showCounts();
}

void Valaszt::clearBoxes() {
    for (int i = 0; i < kGroups; ++i) {
        Text1[i]->clear();
        Text2[i]->clear();
    }
}

void Valaszt::Command3D3_Click() {
    form_.clear();
    clearBoxes();
    for (int n = 1; n <= form_.numbers(); ++n)
        showNumber(n);
    showCounts();
}

void Valaszt::Command3D4_Click() {
    std::array<std::string, kGroups> mins;
    std::array<std::string, kGroups> maxs;
    for (int i = 0; i < kGroups; ++i) {
        mins[i] = Text1[i]->text().toStdString();
        maxs[i] = Text2[i]->text().toStdString();
    }
    // `apply` can rewrite the limit texts; they go back into the boxes whether or not a group
    // fails.
    const ApplyOutcome outcome = form_.apply(mins, maxs);
    for (int i = 0; i < kGroups; ++i) {
        Text1[i]->setText(q(mins[i]));
        Text2[i]->setText(q(maxs[i]));
    }
    // A failed group keeps the form open with the main window still disabled, so the user can
    // correct it.
    if (outcome.failedGroup != 0) {
        say(this, kMessages[Message::GroupMismatch], {suite::str(outcome.failedGroup)});
        return;
    }
    leave();
}

// Hides rather than destroys the form, so the main window can show it again with its marks.
void Valaszt::leave() {
    if (mainWindow_)
        mainWindow_->setEnabled(true);
    hide();
}

void Valaszt::Command3D1_Click() { leave(); }

void Valaszt::Command3D5_Click() {
    if (showViewer_)
        showViewer_();
}

// Both file buttons start from this form's default file name and the text filter.
void Valaszt::presetFileDialog() {
    CMDialog1.presetSave(QString::fromLatin1(formSpec(form_.kind()).defaultFile));
    CMDialog1.setFilter(kFilter);
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
}

void Valaszt::Command3D6_Click() {
    presetFileDialog();
    const std::optional<QString> path = CMDialog1.showSave(this);
    if (!path)
        return;
    // The save is atomic, so a failed write leaves an existing marking file whole.
    if (!suite::writeLinesAtomic(toPath(*path), form_.markingFileLines()))
        showSaveFailure(this, *path, kTitle);
}

void Valaszt::Command3D7_Click() {
    presetFileDialog();
    const std::optional<QString> path = CMDialog1.showOpen(this);
    if (!path)
        return;
    // An unreadable file changes nothing on the form.
    const std::optional<std::string> text = suite::readTextFile(toPath(*path));
    if (!text)
        return;
    // The boxes are emptied before `restore`, so limits from the earlier marking do not remain
    // beside the loaded marks.
    clearBoxes();
    form_.restore(suite::splitLines(*text));
    for (int n = 1; n <= form_.numbers(); ++n)
        showNumber(n);
    showCounts();
}

void Valaszt::closeEvent(QCloseEvent* e) {
    // The close box is "Mégsem": the main window must not stay disabled.
    leave();
    e->accept();
}

}  // namespace wheelfilter
