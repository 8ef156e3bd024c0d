#include "wheelgen/groupwheel/kiertekel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>

#include "common/core/lastpath.h"
#include "common/core/numtext.h"
#include "common/core/randomtest.h"
#include "common/core/textfile.h"
#include "common/ui/hintline.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/listhead.h"
#include "common/ui/picture.h"
#include "common/ui/platform.h"
#include "common/ui/randomtestlists.h"
#include "common/ui/seged.h"
#include "common/ui/spreadsheet.h"
#include "common/ui/wheellist.h"
#include "common/ui/widgets.h"
#include "wheelgen/groupwheel/valaszt.h"

namespace wheelgen {

using namespace suite::ui;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
double valueOf(const QString& text) { return suite::val(text.toStdString()); }

const QString kCheckTitle = QStringLiteral("LOTTO");

// A real number written back as plain text: " 2.5" without its blank.
QString plainReal(double v) {
    std::string s = suite::str(v);
    if (!s.empty() && s[0] == ' ')
        s.erase(0, 1);
    return q(s);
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
    {"Picture1", Kind::Custom, "", {}, {930, 3030, 495, 480}, nullptr, 0, {}, nullptr, newPicture},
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

// The six settings boxes: emptied by a double-click unless busy.
constexpr const char* kBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text7"};

}  // namespace

// The window adopts the state it made.
Kiertekel::Kiertekel() : Kiertekel(*new GroupWheelState) { ownState_.reset(&state_); }

Kiertekel::Kiertekel(GroupWheelState& state, QWidget* parent) : QWidget(parent), busy(this), state_(state) {
    setupWindow(this, kWindow);
    buildControls(this, kControls);
    showCube(control<QWidget>(this, "Picture1"), 4);
    // The controls the handlers use, in the table's order.
    List2 = control<ListBox>(this, "List2");
    List1 = control<ListBox>(this, "List1");
    List3 = control<ListBox>(this, "List3");
    List4 = control<ListBox>(this, "List4");
    List5 = control<ListBox>(this, "List5");
    Label11 = control<ListHead>(this, "Label11");
    Label11->follow(List4);
    headOverColumns(*Label11, {});
    Label1 = control<Label>(this, "Label1");
    Label4 = control<Label>(this, "Label4");
    Label6 = control<Label>(this, "Label6");
    Check3D1 = control<CheckBox3D>(this, "Check3D1");
    Text7 = control<TextBox>(this, "Text7");
    Text2 = control<TextBox>(this, "Text2");
    Text1 = control<TextBox>(this, "Text1");
    Check1 = control<QCheckBox>(this, "Check1");
    Text3 = control<TextBox>(this, "Text3");
    Text4 = control<TextBox>(this, "Text4");
    Text5 = control<TextBox>(this, "Text5");
    Label7 = control<Label>(this, "Label7");
    SSCommand1 = control<Button3D>(this, "SSCommand1");
    busy = BusyState(this, SSCommand1);

    const auto onClick = [this](const char* name, void (Kiertekel::*handler)()) {
        connect(control<Button3D>(this, name), &QPushButton::clicked, this, handler);
    };
    onClick("Command3D4", &Kiertekel::Command3D4_Click);
    onClick("Command3D3", &Kiertekel::Command3D3_Click);
    onClick("Command3D2", &Kiertekel::Command3D2_Click);
    onClick("Command3D5", &Kiertekel::Command3D5_Click);
    onClick("Command3D7", &Kiertekel::Command3D7_Click);
    onClick("Command3D1", &Kiertekel::Command3D1_Click);
    onClick("SSCommand1", &Kiertekel::SSCommand1_Click);
    connect(Check3D1, &QCheckBox::toggled, this, &Kiertekel::Check3D1_Click);
    connect(List1, &ListBox::keyPressed, this, &Kiertekel::List1_KeyPress);
    for (const char* box : kBoxes)
        control<TextBox>(this, box)->clearOnDoubleClick([this] { return busy.isBusy(); });

    applyHints(this, kControls, *new HintLine(control<Panel3D>(this, "Panel3D1"), this));
}

Kiertekel::~Kiertekel() { delete valaszt_.data(); }

void Kiertekel::Form_Load() {
    Label1->setText({});
    stopFlag = 1;
}

Valaszt* Kiertekel::markingForm() const { return valaszt_.data(); }

void Kiertekel::Command3D4_Click() {
    if (busy.isBusy())
        return;
    if (!valaszt_) {
        // Loaded afresh the first time and after its close box unloaded it.
        valaszt_ = new Valaszt(state_);
        connect(valaszt_, &Valaszt::goneBack, this, [this] { setEnabled(true); });
        connect(valaszt_, &Valaszt::chosen, Label6, &QLabel::setText);
        connect(valaszt_, &Valaszt::helpAsked, this, &Kiertekel::showViewer);
        valaszt_->Form_Load();
    }
    valaszt_->show();
    valaszt_->raise();
    valaszt_->activateWindow();
    setEnabled(false);
}

void Kiertekel::showViewer() {
    if (!seged_)
        seged_ = std::make_unique<Seged>();
    seged_->showViewer();
}

// A run seen from the window: each accepted row goes into the wheel list
// (or the output file) at once; the row and slot labels follow once a time
// slice, not at every draw.
class Kiertekel::Run final : public SlicedRun {
public:
    explicit Run(Kiertekel& w) : SlicedRun(w.busy, [&w] { return w.stopFlag == 1; }), w_(w) {}

    // The next run of the click, writing its rows to `file` when given.
    void start(suite::AtomicFileWriter* file) {
        file_ = file;
        slot_ = rows_ = 0;
    }
    void accepted(const std::string& row) override {
        ++rows_;
        if (!file_) {
            w_.List1->addItem(row);
            return;
        }
        file_->write(row);
        file_->write("\r\n");
    }
    void progress(std::int64_t slot) override { slot_ = slot; }
    // Shows where the run stands.
    void refresh() override {
        if (slot_ == 0)
            return;
        w_.Label1->setText(q(suite::str(static_cast<long long>(rows_))));
        w_.Label7->setText(q(suite::str(static_cast<long long>(slot_))));
    }

private:
    Kiertekel& w_;
    suite::AtomicFileWriter* file_ = nullptr;
    std::int64_t slot_ = 0;
    std::int64_t rows_ = 0;
};

void Kiertekel::Command3D3_Click() {
    if (busy.isBusy())
        return;
    suite::BestOfRuns runs(kRules, {&state_.rowSize, &state_.identityLimit});
    finishClick(runs.click(*this, valueOf(Label6->text()), valueOf(Text3->text())));
}

suite::RunInput Kiertekel::startRun() {
    List1->clear();
    return {valueOf(Text1->text()), valueOf(Text2->text()), valueOf(Text7->text()), state_.marking.markedCount,
            Check3D1->isChecked()};
}

std::optional<suite::RunResult> Kiertekel::makeRun(const suite::RunInput& input, const suite::RunCheck& check) {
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
            showSaveFailure(this, filePath, kFileTitle);
            return std::nullopt;
        }
    }

    if (!run_)
        run_ = std::make_unique<Run>(*this);
    stopFlag = 0;
    setSettingsEnabled(false);
    SSCommand1->setFocus();
    const MarkingState& m = state_.marking;
    Label4->setText(q(suite::str(static_cast<long long>(averageUse(*check.rowSize, check.tickets, m.markedCount)))));
    draws.reseed();

    GroupRun run(m, RunSettings{check.tickets, *check.rowSize, *check.identityLimit, fileMode}, draws.draws());
    run_->start(fileMode ? &file : nullptr);
    const RunEnd end = run.run(*run_);
    run_->refresh();

    if (fileMode && !file.commit())
        showSaveFailure(this, filePath, kFileTitle);
    Label7->setText(q(suite::str(static_cast<long long>(fileMode ? run.rows() : List1->count()))));
    return suite::RunResult{List1->items(), run.occurrences(), end == RunEnd::Stopped, fileMode, Check1->isChecked()};
}

void Kiertekel::showRunsDone(std::int64_t done) { Text3->setText(q(suite::plain(done))); }

void Kiertekel::showList(suite::RunsList which, const std::vector<std::string>& lines) {
    ListBox* list = which == suite::RunsList::Wheel ? List1 : which == suite::RunsList::Kept ? List3 : List2;
    list->clear();
    list->addItems(lines);
}

void Kiertekel::setSettingsEnabled(bool enabled) {
    for (const char* box : kBoxes)
        control<TextBox>(this, box)->setEnabled(enabled);
    Check1->setEnabled(enabled);
    Check3D1->setEnabled(enabled);
}

void Kiertekel::finishClick(const suite::ClickEnd& end) {
    if (end.refusal)
        return refuse(*end.refusal);
    if (end.runs) {
        Text3->setText(plainReal(*end.runs));
        Label7->setText(q(suite::str(List1->count())));
    }
    if (run_)
        endGeneration();
}

void Kiertekel::endGeneration() {
    stopFlag = 1;
    setSettingsEnabled(true);
    run_.reset();
}

void Kiertekel::refuse(suite::GenRefused refusal) {
    // The checks pass again at every later run of a click (the boxes are
    // locked then), but a refusal must never leave the window busy.
    if (run_)
        endGeneration();
    messageBox(this, q(suite::refusalText(refusal)), kCheckTitle, MsgIcon::Critical);
}

void Kiertekel::Command3D2_Click() {
    if (busy.isBusy())
        return;
    const MarkingState& m = state_.marking;
    const suite::RandomTestStart test =
        suite::startRandomTest({List1->count() == 0, valueOf(Text4->text()), valueOf(Text5->text()), m.markedCount,
                                m.markedSet(), state_.rowSize});
    if (test.refusal)
        return refuse({*test.refusal});

    List4->clear();
    BusyScope scope(busy);
    draws.reseed();
    suite::RandomTestResult result = suite::runRandomTest(List1->items(), test.setup, draws.draws());
    showRandomTest(*List4, *Label11, *List5, std::move(result));
}

void Kiertekel::Command3D5_Click() {
    if (busy.isBusy())
        return;
    if (const std::optional<QString> path = saveWheelList(this, CMDialog1, *List1, kFileTitle))
        suite::rememberLastPath(programFolder(), path->toStdString());
}

void Kiertekel::Command3D7_Click() {
    if (busy.isBusy() || !loadWheelList(this, CMDialog1, *List1, kFileTitle))
        return;
    const suite::LoadShown shown = markFromWheel(state_, List1->items());
    if (shown.rowSize)
        Text2->setText(q(*shown.rowSize));
    Label6->setText(q(shown.marked));
    Label7->setText(q(shown.rows));
    Text1->setText(q(shown.rows));
}

void Kiertekel::Command3D1_Click() {
    if (busy.isBusy())
        return;
    emit endProgram();
}

void Kiertekel::SSCommand1_Click() { stopFlag = 1; }

void Kiertekel::Check3D1_Click() {
    const bool fileMode = Check3D1->isChecked();
    // File mode makes exactly one run and has no identity limit.
    if (fileMode)
        Check1->setChecked(false);
    for (QWidget* c : std::initializer_list<QWidget*>{Check1, Text3, Text7})
        c->setEnabled(!fileMode);
    for (TextBox* box : {Text3, Text7})
        box->setText(fileMode ? QStringLiteral("0") : QString());
}

void Kiertekel::List1_KeyPress(QChar c) {
    if (c != QLatin1Char('l') && c != QLatin1Char('L'))
        return;
    exportToSpreadsheet(this, List1->items(), kFileTitle);
}

bool Kiertekel::event(QEvent* e) {
    // Whenever the window comes back (after a message box, a dialog or
    // another window) the wheel list takes the keyboard, so "l" exports.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        List1->setFocus();
    return QWidget::event(e);
}

void Kiertekel::closeEvent(QCloseEvent* e) {
    // Closing ends the program, also with hidden secondary windows loaded;
    // a running generation stops at its next poll and the click returns
    // before the window goes.
    stopFlag = 1;
    e->accept();
    emit endProgram();
}

}  // namespace wheelgen
