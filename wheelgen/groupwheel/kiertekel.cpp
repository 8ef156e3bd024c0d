/*
 * Runs the grouped wheel generator's main window on a GroupWheelState, either one it owns or one
 * kept by the caller. The control table and design go to the GeneratorWindow base, and the
 * overrides here supply the marking form, the run and the progress display. The marking form is a
 * Valaszt shown modeless, and this window stays disabled until the form emits goneBack. makeRun
 * may open a save file first, then builds a GroupRun on the shared marking state with freshly
 * reseeded draws. It hands the base's generate a callback that runs it, and commits the file
 * afterwards.
 */
#include "wheelgen/groupwheel/kiertekel.h"

#include <QCheckBox>
#include <QEvent>

#include "common/core/numtext.h"
#include "common/core/textfile.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/picture.h"
#include "common/ui/qtext.h"
#include "common/ui/seged.h"
#include "common/ui/widgets.h"
#include "wheelgen/groupwheel/valaszt.h"

namespace wheelgen {

using namespace suite::ui;

namespace {

// A real number written back as plain text: " 2.5" without its blank.
std::string plainReal(double v) {
    std::string s = suite::str(v);
    // Only one leading blank is removed; a negative value keeps its minus sign, and an empty
    // result is returned as it is.
    if (!s.empty() && s[0] == ' ')
        s.erase(0, 1);
    return s;
}

constexpr WindowDesign kWindow{"kiertekel", "  CSOPORTOSÍTOTT LOTTO-KENÓ kulcsgenerálás              Velmoro-Soft/2006",
                               7980, 6765, colour::FormGrey};

// clang-format off
const Control kControls[] = {
    {"List2", Kind::List, "", {}, {480, 120, 1395, 2010}, "Az egyes számok előfordulása a kulcsban", flag::FixedFont},
    {"List1", Kind::SortedList, "", {}, {2160, 120, 3375, 5520}},
    {"List3", Kind::List, "", {}, {}, nullptr, flag::Hidden},
    {"List8", Kind::SortedList, "", {}, {}, nullptr, flag::Hidden},
    {"Label11", Kind::ListHead, "hiba  0  1  2   3", {}, {5820, 60, 1995, 240}, nullptr, flag::FixedFont},
    {"List4", Kind::List, "", {}, {5820, 300, 1995, 3765}, "Részletes TESZT eredmény ! 1.o. ssz., 2.o. telitalálat db, 3.o. egyhibás db...", flag::FixedFont},
    {"List5", Kind::List, "", {}, {5820, 4220, 1995, 840}},
    {"Label1", Kind::Label, "", {}, {480, 2190, 1395, height::Label}},
    {"Label4", Kind::Label, "", {}, {480, 2460, 1395, height::Label}},
    {"Label5", Kind::Label, "Szám db .:", {}, {480, 2760, 900, height::Label}},
    // Decoration, in the free space above "Kijelöl".
    {"Picture1", Kind::Custom, "", {}, {930, 3030, 495, 480}, nullptr, 0, {}, nullptr, makeControl<Picture>},
    {"Label6", Kind::Label, "", {}, {1380, 2760, 495, height::Label}},
    {"Command3D4", Kind::Button3D, "Kijelöl", colour::BrightGreen, {480, 3540, 1395, height::Button}, "Itt lehet kiválasztani a számokat"},
    {"Command3D3", Kind::Button3D, "Generálás", colour::Blue, {480, 3960, 1395, height::Button}, "A feltételek JÓ megadása után a kulcs generálása"},
    {"Check3D1", Kind::CheckBox3D, "", {}, {210, 4065, 255, height::CheckBox}, "Ha bejelölt akkor a generálás FILE-ba történik !"},
    {"Label12", Kind::Label, "Azonosság :", {}, {480, 4470, 1080, height::Label}},
    {"Text7", Kind::TextBox, "", {}, {1560, 4440, 315, height::TextBox}, "Itt kell megadni, hogy a generált kulcs sorai maximum hány elemben egyezhetnek meg !"},
    {"Label2", Kind::Label, "Játéktipus :", {}, {420, 4830, 960, height::Label}},
    {"Text2", Kind::TextBox, "", {}, {1380, 4800, 495, height::TextBox}, "Itt a játéktipust kell megadni 1 - 45 !"},
    {"Label3", Kind::Label, "Szelv. sz.  :", {}, {105, 5190, 960, height::Label}},
    {"Text1", Kind::TextBox, "", {}, {1065, 5160, 810, height::TextBox}, "Itt azt kell megadni, hogy hány szelvényre próbálja a kulcsot előállitani !"},
    {"Label8", Kind::Label, "Max szor", {}, {180, 5580, 795, height::Label}},
    {"Check1", Kind::CheckBox, "", {}, {975, 5595, 255, 225}, "Ha bejelölt, akkor feltétel nélkül 'max szor'-szor ujragenerál !"},
    {"Text3", Kind::TextBox, "", {}, {1290, 5520, 585, height::TextBox}, "Itt lehet megadni, hogy a kulcs generálást hányszor futtassa (egyenletesség !)"},
    {"Label9", Kind::Label, "Találat :", {}, {5820, 5230, 1350, height::Label}},
    {"Text4", Kind::TextBox, "", {}, {7200, 5200, 615, height::TextBox}, "A kiválasztott számok közül hányat találtam el !"},
    {"Label10", Kind::Label, "Teszt :", {}, {5820, 5610, 1110, height::Label}},
    {"Text5", Kind::TextBox, "", {}, {6960, 5580, 855, height::TextBox}, "Hányszor fusson le a teszt !"},
    {"Label7", Kind::Label, "", {}, {60, 6000, 870, height::Label}},
    {"Command3D1", Kind::Button3D, "Vége", colour::Red, {975, 5940, 945, height::Button}, "A program befejezése (mentés ?) !"},
    {"SSCommand1", Kind::Button3D, "Állj", colour::Red, {2103, 5940, 825, height::Button}, "Túl hosszú futás leállítása !"},
    {"Command3D5", Kind::Button3D, "Állományba ment", colour::Black, {3111, 5940, 1605, height::Button}, "A generált kulcsot menti el a nyomtatáshoz,fix,stb... !"},
    {"Command3D7", Kind::Button3D, "Betölt", colour::Yellow, {4899, 5940, 735, height::Button}, "Egyszer már elkészitett kulcs betöltése ( kézzel módosítható-szerkeszthető !!) "},
    {"Command3D2", Kind::Button3D, "Random teszt indul", colour::Magenta, {5820, 5940, 1995, height::Button}, "A feltételek JÓ megadása után a tesz indítása"},
    // Designed 7995 wide, 15 twips past the window's edge: cut to the window.
    {"Panel3D1", Kind::Panel3D, "", {}, {0, 6360, 7980, height::Panel}},
};
// clang-format on

const GeneratorDesign kDesign{
    .window = kWindow,
    .controls = kControls,
    .rules = kRules,
    .messageTitle = "LOTTO",
    .fileTitle = kFileStamp,
    .remembersLastPath = true,
    .runsText = plainReal,
};

}  // namespace

// The window adopts the state it made.
Kiertekel::Kiertekel() : Kiertekel(*new GroupWheelState) { ownState_.reset(&state_); }

// The base gets the shared marking and the addresses of the state's row size and identity limit,
// not copies of their values.
Kiertekel::Kiertekel(GroupWheelState& state, QWidget* parent)
    : GeneratorWindow(kDesign, state.marking, {&state.rowSize, &state.identityLimit}, parent), state_(state) {
    // The check boxes are looked up by their design names among the built controls. toggled fires
    // on setChecked as well as on clicks, so every change of file mode goes through
    // Check3D1_Click.
    Check1 = control<QCheckBox>(this, "Check1");
    Check3D1 = control<CheckBox3D>(this, "Check3D1");
    connect(Check3D1, &QCheckBox::toggled, this, &Kiertekel::Check3D1_Click);
}

// The destructor is defined here rather than in the header, where Seged is only declared, because
// destroying the unique_ptr needs the complete type.
Kiertekel::~Kiertekel() = default;

// The cast holds because loadMarkingForm below makes only Valaszt forms.
Valaszt* Kiertekel::markingForm() const { return static_cast<Valaszt*>(GeneratorWindow::markingForm()); }

MarkingForm* Kiertekel::loadMarkingForm() {
    // The form has no parent. goneBack re-enables this window, and the form's "Segít" opens the
    // list viewer.
    auto* form = new Valaszt(state_);
    connect(form, &Valaszt::goneBack, this, [this] { setEnabled(true); });
    connect(form, &Valaszt::helpAsked, this, &Kiertekel::showViewer);
    return form;
}

// The form is raised and activated so it comes to the front. Disabling the main window last keeps
// the player on the form until goneBack.
void Kiertekel::showMarkingForm(MarkingForm& form) {
    form.show();
    form.raise();
    form.activateWindow();
    setEnabled(false);
}

std::unique_ptr<Seged> Kiertekel::makeViewer() { return std::make_unique<Seged>(); }

void Kiertekel::showViewer() {
    // The viewer is made on the first request and kept, so later requests reuse it.
    if (!seged_)
        seged_ = makeViewer();
    seged_->showViewer();
}

bool Kiertekel::fileMode() const { return Check3D1->isChecked(); }

std::optional<suite::RunResult> Kiertekel::makeRun(const suite::RunInput& input, const suite::RunCheck& check) {
    // Cancelling the save dialog, or failing to open the file, ends the call with no result before
    // anything is drawn or labelled.
    const bool fileMode = input.fileMode;
    suite::AtomicFileWriter file;
    QString filePath;
    if (fileMode) {
        CMDialog1.presetSave(QStringLiteral("cskulcs.txt"));
        const std::optional<QString> chosen = CMDialog1.showSave(this);
        if (!chosen)
            return std::nullopt;
        filePath = *chosen;
        if (!file.open(filePath.toStdString())) {
            showSaveFailure(this, filePath, q(kFileStamp));
            return std::nullopt;
        }
    }

    const MarkingState& m = state_.marking;
    // Label4 shows the whole part of k * T / marked. For example, rows of 6, 50 tickets and 20
    // marked numbers give 300 / 20 = 15.
    Label4->setText(q(suite::str(static_cast<long long>(averageUse(*check.rowSize, check.tickets, m.markedCount)))));
    // The draw source is reseeded before each run, and the GroupRun draws from it by reference.
    draws.reseed();
    GroupRun run(m, RunSettings{check.tickets, *check.rowSize, *check.identityLimit, fileMode}, draws.draws());
    // The callback counts only RunEnd::Stopped as stopped, so a full wheel, the draw limit and
    // running out of slots all report not stopped to generate. The file writer is passed only in
    // file mode.
    const bool stopped =
        generate([&run](suite::WorkObserver& o) { return run.run(o) == RunEnd::Stopped; }, fileMode ? &file : nullptr);

    // A commit failure shows the same message as an open failure, and the run's result is still
    // returned.
    if (fileMode && !file.commit())
        showSaveFailure(this, filePath, q(kFileStamp));
    // In file mode the run keeps no wheel, so the count comes from the run itself; otherwise it is
    // the number of List1 entries.
    Label7->setText(q(suite::str(static_cast<long long>(fileMode ? run.rows() : List1->count()))));
    return suite::RunResult{List1->items(), run.occurrences(), stopped, fileMode, Check1->isChecked()};
}

// The rows and the slot, once the first slot is done.
void Kiertekel::showProgress(std::int64_t slot, std::int64_t rows) {
    if (slot == 0)
        return;
    Label1->setText(q(suite::str(static_cast<long long>(rows))));
    Label7->setText(q(suite::str(static_cast<long long>(slot))));
}

void Kiertekel::lockSettings(bool locked) {
    for (QWidget* c : std::initializer_list<QWidget*>{Text1, Text2, Text3, Text4, Text5, Text7, Check1, Check3D1})
        c->setEnabled(!locked);
}

void Kiertekel::Check3D1_Click() {
    const bool fileMode = Check3D1->isChecked();
    // File mode makes exactly one run and has no identity limit.
    if (fileMode)
        Check1->setChecked(false);
    // Check1 is unchecked before it is disabled, so a disabled repeat box never stays checked.
    for (QWidget* c : std::initializer_list<QWidget*>{Check1, Text3, Text7})
        c->setEnabled(!fileMode);
    // Entering file mode writes 0 into the runs and identity boxes; leaving it blanks them rather
    // than restoring their earlier text.
    for (TextBox* box : {Text3, Text7})
        box->setText(fileMode ? QStringLiteral("0") : QString());
}

bool Kiertekel::event(QEvent* e) {
    // Whenever the window comes back (after a message box, a dialog or
    // another window) the wheel list takes the keyboard, so "l" exports.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        List1->setFocus();
    return QWidget::event(e);
}

}  // namespace wheelgen
