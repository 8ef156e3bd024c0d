/*
 * Lays out the ten-group marking form from control tables and adds its save, load and help
 * handlers to the MarkingForm base. buildForm creates the number buttons, labels, group options,
 * size labels, limit boxes and buttons, in that order. "Kiválaszt" reads the box texts and lets
 * applyLimits check them and store them in the shared marking state. It then passes the rewritten
 * texts and any refusal to choose. Loading a marking clears the form, replays each stored click
 * through the number-click handler, and refills the boxes and size labels. Leaving or closing the
 * form emits goneBack for the main window.
 */
#include "wheelgen/groupwheel/valaszt.h"

#include <QCloseEvent>

#include "common/core/controlarray.h"
#include "common/core/numtext.h"
#include "common/core/textfile.h"
#include "common/ui/layout.h"
#include "common/ui/platform.h"
#include "common/ui/qtext.h"
#include "common/ui/widgets.h"

namespace wheelgen {

using namespace suite::ui;

namespace {

constexpr WindowDesign kWindow{"valaszt", "  LOTTO - KENÓ kulcsgenerálás.                    Velmoro-Soft/2006", 6960,
                               6780};

// The group rows stand 420 twips apart; the number grid steps 365.
constexpr int kRowStep = 420, kNumberStep = 365;
// With ten groups the last row stands at 705 + 9 * 420 = 4485.
constexpr int kFirstRowTop = 705, kLastRowTop = kFirstRowTop + (kGroups - 1) * kRowStep;

// Number buttons: the template (element 0, never shown), and element 1 one
// step right of it.
const Control kTemplate{"Command3D2(0)",      Kind::Button3D, "",          colour::Black,
                        {120, 105, 360, 345}, nullptr,        flag::Hidden};
// Element 1 lies at 120 + 365 = 485.
const Control kNumber{"Command3D2", Kind::Button3D, "", colour::Black, {120 + kNumberStep, 105, 360, 345}};

// clang-format off
const Control kLabels[] = {
    {"Label1", Kind::Label, "", {}, {2985, 255, 435, 315}},
    {"Label2", Kind::Label, "MIN   MAX", {}, {4125, 345, 1095, height::Label}},
    {"Label3", Kind::Label, "DB", {}, {5325, 345, 375, 315}},
    {"Label5", Kind::Label, "Azon  Tapad.", {}, {5730, 345, 1170, height::Label}},
    {"Option3D1(0)", Kind::Option3D, "első", colour::Blue, {2760, 735, 1275, height::CheckBox}},
    {"Option3D1(1)", Kind::Option3D, "második", colour::Peach, {2760, 1155, 1275, height::CheckBox}},
    {"Option3D1(2)", Kind::Option3D, "harmadik", colour::Red, {2760, 1575, 1275, height::CheckBox}},
    {"Option3D1(3)", Kind::Option3D, "negyedik", colour::Magenta, {2760, 1995, 1275, height::CheckBox}},
    {"Option3D1(4)", Kind::Option3D, "ötödik", colour::Yellow, {2760, 2415, 1275, height::CheckBox}},
    {"Option3D1(5)", Kind::Option3D, "hatodik", colour::Lime, {2760, 2835, 1275, height::CheckBox}},
    {"Option3D1(6)", Kind::Option3D, "hetedik", colour::Cyan, {2760, 3255, 1275, height::CheckBox}},
    {"Option3D1(7)", Kind::Option3D, "nyolcadik", colour::Lavender, {2760, 3675, 1275, height::CheckBox}},
    {"Option3D1(8)", Kind::Option3D, "kilencedik", colour::Orange, {2760, 4095, 1275, height::CheckBox}},
    {"Option3D1(9)", Kind::Option3D, "tizedik", colour::Green, {2760, 4515, 1275, height::CheckBox}},
};
// clang-format on

// A box of the group rows: 375 x 315.
constexpr Control box(const char* name, Kind kind, int left, int top) {
    // Every group-row box shares this size and has no caption; only the name, kind, left and top
    // vary.
    return {name, kind, "", {}, {left, top, 375, 315}};
}

// clang-format off
const Control kButtons[] = {
    {"Command3D4", Kind::Button3D, "Kiválaszt", colour::Black, {3390, 5190, 1455, height::Button}},
    {"Command3D3", Kind::Button3D, "Töröl", colour::Black, {5280, 5190, 1455, height::Button}},
    {"SSCommand1", Kind::Button3D, "Jelölés ment", colour::Black, {3390, 5692, 1455, height::Button}},
    {"SSCommand2", Kind::Button3D, "Jelölés vissza", colour::Black, {5280, 5700, 1455, height::Button}},
    {"Command3D5", Kind::Button3D, "Segít", colour::Black, {3390, 6195, 1455, height::Button}},
    {"Command3D1", Kind::Button3D, "Mégsem", colour::Black, {5280, 6195, 1455, height::Button}},
};
// clang-format on

// Makes the controls in their designed order: the number buttons, the
// labels and options, the group rows, the buttons.
void buildForm(QWidget* w) {
    using Array = suite::ControlArray<Control>;
    // The template goes in as a one-element span, ahead of the numbered buttons.
    buildControls(w, {&kTemplate, 1});
    buildControls(w, Array({kNumber}, 1, kMaxNumber, 5, kNumberStep, kNumberStep).controls());
    buildControls(w, kLabels);
    // The size labels form one array at left 5280, one row lower per group.
    buildControls(w, Array({box("Label4", Kind::Label, 5280, kFirstRowTop)}, 0, kGroups, kRowStep).controls());
    // MIN and MAX of group g are element g-1; its Azon and Tapad. element
    // 20 - g, so they run up from the last row, and group 1's Azon stands a
    // little left of the others.
    const Array limits[] = {
        {{box("Text1", Kind::TextBox, 4185, kFirstRowTop), box("Text2", Kind::TextBox, 4740, kFirstRowTop)},
         0,
         kGroups,
         kRowStep},
        {{box("Text1", Kind::TextBox, 5865, kLastRowTop), box("Text2", Kind::TextBox, 6420, kLastRowTop)},
         kGroups,
         kGroups - 1,
         -kRowStep},
        {{box("Text1", Kind::TextBox, 5850, kFirstRowTop), box("Text2", Kind::TextBox, 6420, kFirstRowTop)},
         kLimitBoxes - 1,
         1,
         0},
    };
    // Together the three arrays give elements 0..9 at the group rows, 10..18 from the last row up,
    // and 19 at the first row: all 20 elements of Text1 and Text2. For example, group 2's Azon is
    // element 18, at 4485 - 8 * 420 = 1125, the second row's top. Group 1's is element 19, at left
    // 5850 rather than 5865.
    for (const Array& rows : limits)
        buildControls(w, rows.controls());
    buildControls(w, kButtons);
}

const MarkingFormDesign kDesign{
    .window = kWindow,
    .build = buildForm,
    .limitBoxes = kLimitBoxes,
    .messageTitle = "LOTTO",
    .boldMarked = true,
};

}  // namespace

// Only the save, load and help buttons are connected here; "Kiválaszt", clearing and leaving reach
// this class as overrides of the base.
Valaszt::Valaszt(GroupWheelState& state, QWidget* parent) : MarkingForm(kDesign, state.marking, parent), state_(state) {
    connectClicks(this, {{"SSCommand1", &Valaszt::SSCommand1_Click},
                         {"SSCommand2", &Valaszt::SSCommand2_Click},
                         {"Command3D5", &Valaszt::Command3D5_Click}});
}

void Valaszt::clearMarks() { clearMarking(marking_, state_.marking); }

LimitBoxes Valaszt::limitTexts() const {
    // readLimits reads the MIN, MAX, Azon and Tapad. texts and the size label texts in one call.
    LimitBoxes texts;
    readLimits(texts.text1, texts.text2, texts.size);
    return texts;
}

void Valaszt::Command3D4_Click() {
    // The texts are a local copy that applyLimits may rewrite, with MIN and MAX written back as
    // numbers. choose gets those rewritten texts along with any refusal.
    LimitBoxes texts = limitTexts();
    const std::optional<suite::gen::Refused> refused = applyLimits(texts, state_.marking);
    choose(texts.text1, texts.text2, refused);
}

// goneBack is emitted before the form hides, so the main window is enabled again as the form goes.
void Valaszt::leave() {
    emit goneBack();
    hide();
}

void Valaszt::Command3D5_Click() { emit helpAsked(); }

void Valaszt::SSCommand1_Click() {
    CMDialog1.presetSave(QStringLiteral("jeloles.txt"));
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
    const std::optional<QString> path = CMDialog1.showSave(this);
    if (!path)
        return;
    // The file takes the marks from the shared state but the limits from the boxes as they stand
    // now, even values not yet accepted with "Kiválaszt".
    if (!suite::writeLinesAtomic(path->toStdString(), markingFileLines(state_.marking, boxValues(limitTexts()))))
        showSaveFailure(this, *path, q(kFileStamp));
}

void Valaszt::SSCommand2_Click() {
    CMDialog1.presetOpen();
    CMDialog1.setFileName(QStringLiteral("jeloles.txt"));
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
    const std::optional<QString> path = CMDialog1.showOpen(this);
    if (!path)
        return;
    const std::optional<std::string> text = suite::readTextFile(path->toStdString());
    if (!text) {
        // A read failure is reported with the same message as a save failure.
        showSaveFailure(this, *path, q(kFileStamp));
        return;
    }
    // The form is cleared through "Töröl" before the file is parsed, so a file that is not a
    // marking file still leaves the form cleared.
    Command3D3_Click();
    const std::optional<MarkingRestore> plan = readMarkingFile(suite::splitLines(*text));
    if (!plan) {
        say(this, suite::gen::kMessages[suite::gen::Message::NotAMarkingFile]);
        return;
    }
    // Replaying the clicks rebuilds flags, counts, looks and size labels
    // exactly as the player would have.
    for (const MarkingClick& click : plan->clicks) {
        // Group numbers in the file start at 1 and the option array at 0. The option is checked
        // first so that the number click lands in that group.
        Option3D1[click.group - 1]->setChecked(true);
        Command3D2[click.number]->setFocus();
        Command3D2_Click(click.number);
    }
    // Plain digits; 0 leaves the box (or size label) empty.
    const auto digits = [](int v) { return v == 0 ? std::string() : std::to_string(v); };
    // Only boxes the file gives a value for are written; the others are left untouched.
    for (int k = 0; k < kLimitBoxes; ++k) {
        if (plan->text1[k])
            Text1[k]->setText(q(digits(*plan->text1[k])));
        if (plan->text2[k])
            Text2[k]->setText(q(digits(*plan->text2[k])));
    }
    for (int g = 1; g <= kGroups; ++g) {
        if (!plan->size[g - 1])
            continue;
        // The size text is set in the marking and then shown, only for groups where the file has
        // one.
        marking_.setSizeText(g, digits(*plan->size[g - 1]));
        showSize(g);
    }
}

void Valaszt::closeEvent(QCloseEvent* e) {
    // The window is unloaded (WA_DeleteOnClose); the marking state stays.
    emit goneBack();
    e->accept();
}

}  // namespace wheelgen
