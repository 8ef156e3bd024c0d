#include "kenowheelgen/spreadwheel/kiertekel.h"

#include <QCloseEvent>
#include <QEvent>

#include "common/core/numtext.h"
#include "common/core/randomtest.h"
#include "common/ui/hintline.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/listhead.h"
#include "common/ui/picture.h"
#include "common/ui/randomtestlists.h"
#include "common/ui/spreadsheet.h"
#include "common/ui/wheellist.h"
#include "common/ui/widgets.h"
#include "kenowheelgen/spreadwheel/valaszt.h"

namespace kenowheelgen {

using namespace suite::ui;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
double valueOf(const QString& text) { return suite::val(text.toStdString()); }

constexpr WindowDesign kWindow{"kiertekel",
                               " Csoportosított (30/90) kulcsgenerálás                     Velmoro-Soft/2012", 7980,
                               6765, colour::FormGrey};

// clang-format off
const Control kControls[] = {
    {"List2", Kind::List, "", {}, {480, 120, 1395, 2010}, "Az egyes számok előfordulása a kulcsban", flag::FixedFont},
    {"Picture1", Kind::Custom, "", {}, {480, 2265, 570, 570}, nullptr, 0, {}, nullptr, newPicture},
    {"Label1", Kind::Label, "", {}, {1320, 2265, 555, 315}},
    {"Label4", Kind::Label, "", {}, {1320, 2655, 555, 315}},
    {"Label5", Kind::Label, "Szám db.   :", {}, {120, 3105, 1140, height::Label}},
    {"Label6", Kind::Label, "", {}, {1320, 3045, 555, 315}},
    {"Command3D4", Kind::Button3D, "Kijelöl", colour::BrightGreen, {495, 3465, 1395, height::Button}, "Itt lehet kiválasztani a számokat"},
    {"Command3D3", Kind::Button3D, "Generálás", colour::Blue, {495, 3935, 1395, height::Button}, "A feltételek JÓ megadása után a kulcs generálása"},
    {"Label12", Kind::Label, "Azonosság :", {}, {120, 4440, 1400, height::TextBox}},
    {"Text7", Kind::TextBox, "", {}, {1560, 4440, 315, height::TextBox}, "Itt kell megadni, hogy a generált kulcs sorai maximum hány elemben egyezhetnek meg !"},
    {"Label2", Kind::Label, "Játéktipus :", {}, {120, 4800, 1240, height::TextBox}},
    {"Text2", Kind::TextBox, "", {}, {1380, 4800, 495, height::TextBox}, "Itt a játéktipust kell megadni 1 - 10 !"},
    {"Label3", Kind::Label, "Szelv. sz.  :", {}, {120, 5160, 1120, height::TextBox}},
    {"Text1", Kind::TextBox, "", {}, {1260, 5160, 615, height::TextBox}, "Itt azt kell megadni, hogy hány szelvényre próbálja a kulcsot előállitani !"},
    {"Label8", Kind::Label, "Max szor", {}, {120, 5520, 940, 315}},
    {"Text3", Kind::TextBox, "", {}, {1080, 5520, 795, 315}, "Itt lehet megadni, hogy a kulcs generálást hányszor futtassa (egyenletesség !)"},
    {"List1", Kind::SortedList, "", {}, {2160, 120, 3375, 5520}},
    {"List3", Kind::List, "", {}, {}, nullptr, flag::Hidden},
    {"Label11", Kind::ListHead, "hiba  0  1  2   3", {}, {5880, 30, 1935, height::Label}, nullptr, flag::FixedFont},
    {"List4", Kind::List, "", {}, {5820, 300, 1995, 3765}, "Részletes TESZT eredmény ! 1.o. ssz., 2.o. telitalálat db, 3.o. egyhibás db...", flag::FixedFont},
    {"List5", Kind::List, "", {}, {5820, 4320, 1995, 645}},
    {"Label9", Kind::Label, "Találat :", {}, {5940, 5220, 1200, height::TextBox}},
    {"Text4", Kind::TextBox, "", {}, {7200, 5220, 435, height::TextBox}, "A kiválasztott számok közül hányat találtam el !"},
    {"Label10", Kind::Label, "Teszt :", {}, {5940, 5580, 1000, height::TextBox}},
    {"Text5", Kind::TextBox, "", {}, {6960, 5580, 675, height::TextBox}, "Hányszor fusson le a teszt !"},
    {"Label7", Kind::Label, "", {}, {120, 5940, 555, 375}},
    {"Command3D1", Kind::Button3D, "Vége", colour::Red, {780, 5940, 1080, height::Button}, "A program befejezése (mentés ?) !"},
    {"SSCommand1", Kind::Button3D, "Állj", colour::Maroon, {1972, 5940, 1080, height::Button}, "Túl hosszú futás leállítása !"},
    {"Command3D5", Kind::Button3D, "Állományba ment", colour::Black, {3164, 5940, 1755, height::Button}, "A generált kulcsot menti el a nyomtatáshoz,fix,stb... !"},
    {"Command3D7", Kind::Button3D, "Betölt", colour::Olive, {5031, 5940, 675, height::Button}, "Egyszer már elkészitett kulcs betöltése ( kézzel módosítható-szerkeszthető !!) "},
    {"Command3D2", Kind::Button3D, "Random teszt indul", colour::Magenta, {5820, 5940, 1995, height::Button}, "A feltételek JÓ megadása után a tesz indítása"},
    // Designed 7995 wide, 15 twips past the window's edge: cut to the window.
    {"Panel3D1", Kind::Panel3D, "", {}, {0, 6360, 7980, height::Panel}},
};
// clang-format on

}  // namespace

// The window adopts the state it made.
Kiertekel::Kiertekel() : Kiertekel(*new SpreadWheelState) { ownState_.reset(&state_); }

Kiertekel::Kiertekel(SpreadWheelState& state, QWidget* parent) : QWidget(parent), busy(this), state_(state) {
    setupWindow(this, kWindow);
    buildControls(this, kControls);
    showCube(control<QWidget>(this, "Picture1"), 4);
    // The controls the handlers use, in the table's order.
    List2 = control<ListBox>(this, "List2");
    Label1 = control<Label>(this, "Label1");
    Label4 = control<Label>(this, "Label4");
    Label6 = control<Label>(this, "Label6");
    Text7 = control<TextBox>(this, "Text7");
    Text2 = control<TextBox>(this, "Text2");
    Text1 = control<TextBox>(this, "Text1");
    Text3 = control<TextBox>(this, "Text3");
    List1 = control<ListBox>(this, "List1");
    List3 = control<ListBox>(this, "List3");
    List4 = control<ListBox>(this, "List4");
    List5 = control<ListBox>(this, "List5");
    Label11 = control<ListHead>(this, "Label11");
    Label11->follow(List4);
    headOverColumns(*Label11, {});
    Text4 = control<TextBox>(this, "Text4");
    Text5 = control<TextBox>(this, "Text5");
    Label7 = control<Label>(this, "Label7");
    SSCommand1 = control<Button3D>(this, "SSCommand1");
    busy = BusyState(this, SSCommand1);

    const std::pair<const char*, void (Kiertekel::*)()> buttons[] = {
        {"Command3D4", &Kiertekel::Command3D4_Click}, {"Command3D3", &Kiertekel::Command3D3_Click},
        {"Command3D2", &Kiertekel::Command3D2_Click}, {"Command3D5", &Kiertekel::Command3D5_Click},
        {"Command3D7", &Kiertekel::Command3D7_Click}, {"Command3D1", &Kiertekel::Command3D1_Click},
        {"SSCommand1", &Kiertekel::SSCommand1_Click},
    };
    for (const auto& [name, handler] : buttons)
        connect(control<Button3D>(this, name), &QPushButton::clicked, this, handler);
    connect(List1, &ListBox::keyPressed, this, &Kiertekel::List1_KeyPress);
    for (TextBox* t : {Text1, Text2, Text3, Text4, Text5, Text7}) {
        t->clearOnDoubleClick([this] { return busy.isBusy(); });
        // The key guard: the boxes stay usable during a generation, but
        // typing reaches them only when the window is not busy.
        t->installEventFilter(this);
    }

    auto* hints = new HintLine(control<Panel3D>(this, "Panel3D1"), this);
    applyHints(this, kControls, *hints);
}

Kiertekel::~Kiertekel() { delete valaszt_.data(); }

void Kiertekel::Form_Load() {
    stopFlag = 1;
    Label1->setText({});
}

Valaszt* Kiertekel::markingForm() const { return valaszt_.data(); }

void Kiertekel::Command3D4_Click() {
    if (busy.isBusy())
        return;
    if (!valaszt_) {
        // Loaded afresh the first time and after its close box unloaded it.
        valaszt_ = new Valaszt(state_);
        connect(valaszt_, &Valaszt::chosen, Label6, &QLabel::setText);
        valaszt_->Form_Load();
    }
    valaszt_->showModal();
}

// A run seen from the window: each accepted row goes into the wheel list at
// once; the slot label follows once a time slice, not at every draw.
class Kiertekel::Run final : public SlicedRun {
public:
    explicit Run(Kiertekel& w) : SlicedRun(w.busy, [&w] { return w.stopFlag == 1; }), w_(w) {}

    void start() { slot_ = 0; }
    void accepted(const std::string& row) override { w_.List1->addItem(row); }
    void progress(std::int64_t slot) override { slot_ = slot; }
    // Shows the slot in progress.
    void refresh() override {
        if (slot_ > 0)
            w_.Label1->setText(q(suite::str(static_cast<long long>(slot_))));
    }

private:
    Kiertekel& w_;
    std::int64_t slot_ = 0;
};

void Kiertekel::Command3D3_Click() {
    if (busy.isBusy())
        return;
    suite::BestOfRuns runs(kRules, {&state_.rowSize, &state_.identityLimit});
    const suite::ClickEnd end = runs.click(*this, valueOf(Label6->text()), valueOf(Text3->text()));
    if (end.refusal)
        return refuse(*end.refusal);
    if (end.runs) {
        Text3->setText(q(suite::format(*end.runs, "@")));
        Label7->setText(q(suite::str(List1->count())));
    }
    run_.reset();
}

suite::RunInput Kiertekel::startRun() {
    // The window stays busy between the runs of a click: no event is
    // handled there anyway.
    if (!run_)
        run_ = std::make_unique<Run>(*this);
    List1->clear();
    return {valueOf(Text1->text()), valueOf(Text2->text()), valueOf(Text7->text()), state_.marking.markedCount};
}

std::optional<suite::RunResult> Kiertekel::makeRun(const suite::RunInput& input, const suite::RunCheck& check) {
    stopFlag = 0;
    SSCommand1->setFocus();
    const MarkingState& m = state_.marking;
    const double cap = occurrenceCap(input.tickets, *check.rowSize, m.markedCount);
    Label4->setText(q(suite::str(cap)));
    draws.reseed();

    SpreadRun run(m, RunSettings{check.tickets, *check.rowSize, *check.identityLimit, cap}, draws.draws());
    run_->start();
    const RunEnd end = run.run(*run_);
    run_->refresh();

    stopFlag = 1;
    Label7->setText(q(suite::str(List1->count())));
    return suite::RunResult{List1->items(), run.occurrences(), end == RunEnd::Stopped};
}

void Kiertekel::showList(suite::RunsList which, const std::vector<std::string>& lines) {
    ListBox* list = which == suite::RunsList::Wheel ? List1 : which == suite::RunsList::Kept ? List3 : List2;
    list->clear();
    list->addItems(lines);
}

void Kiertekel::showRunsDone(std::int64_t done) { Text3->setText(q(suite::plain(done))); }

void Kiertekel::refuse(suite::GenRefused refusal) {
    stopFlag = 1;
    run_.reset();
    messageBox(this, q(suite::refusalText(refusal)), kTitle, MsgIcon::Critical);
}

void Kiertekel::Command3D2_Click() {
    if (busy.isBusy())
        return;
    const MarkingState& m = state_.marking;
    // The test counter is 16 bits wide.
    const suite::RandomTestStart test =
        suite::startRandomTest({List1->count() == 0, valueOf(Text4->text()), valueOf(Text5->text()), m.markedCount,
                                m.markedSet(), state_.rowSize, true});
    if (test.refusal)
        return refuse({*test.refusal});

    List4->clear();
    BusyScope scope(busy);
    // Every test starts from a fresh clock reseed; mixed into the state, so
    // tests within one second still draw differently.
    suite::RandomTestResult result =
        suite::runRandomTest(List1->items(), test.setup, draws.draws(), [this] { draws.reseed(); });
    showRandomTest(*List4, *Label11, *List5, std::move(result));
}

void Kiertekel::Command3D5_Click() {
    if (busy.isBusy())
        return;
    // This program keeps no last path.
    saveWheelList(this, CMDialog1, *List1, kTitle);
}

void Kiertekel::Command3D7_Click() {
    if (busy.isBusy() || !loadWheelList(this, CMDialog1, *List1, kTitle))
        return;
    const suite::LoadShown shown = markFromWheel(state_, List1->items());
    if (shown.rowSize)
        Text2->setText(q(*shown.rowSize));
    Label6->setText(q(shown.marked));
    Label7->setText(q(shown.rows));
    Text1->setText(q(shown.rows));
}

void Kiertekel::List1_KeyPress(QChar c) {
    if (c != QLatin1Char('l') && c != QLatin1Char('L'))
        return;
    exportToSpreadsheet(this, List1->items(), kTitle);
}

bool Kiertekel::eventFilter(QObject* watched, QEvent* e) {
    if (busy.isBusy() && (e->type() == QEvent::KeyPress || e->type() == QEvent::InputMethod))
        return true;
    return QWidget::eventFilter(watched, e);
}

void Kiertekel::Command3D1_Click() {
    if (busy.isBusy())
        return;
    emit endProgram();
}

void Kiertekel::SSCommand1_Click() { stopFlag = 1; }

void Kiertekel::closeEvent(QCloseEvent* e) {
    // Closing ends the program, also with the marking form loaded and
    // hidden; a running generation stops at its next poll and the click
    // returns before the window goes.
    stopFlag = 1;
    e->accept();
    emit endProgram();
}

}  // namespace kenowheelgen
