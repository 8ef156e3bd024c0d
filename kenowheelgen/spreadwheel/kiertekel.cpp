#include "kenowheelgen/spreadwheel/kiertekel.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <utility>

#include "common/core/numtext.h"
#include "common/core/randomtest.h"
#include "common/ui/hintline.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/spreadsheet.h"
#include "common/ui/wheellist.h"
#include "common/ui/widgets.h"
#include "kenowheelgen/spreadwheel/picture.h"
#include "kenowheelgen/spreadwheel/valaszt.h"

namespace kenowheelgen {

using namespace suite::ui;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
double valueOf(const QString& text) { return suite::val(text.toStdString()); }

TextBox* textBox(QWidget* parent, int left, int top, int width, int height = 285) {
    auto* t = new TextBox(parent);
    placeTwips(t, left, top, width, height);
    return t;
}

Label* label(QWidget* parent, const QString& text, int left, int top, int width, int height = 285) {
    auto* l = new Label(text, parent);
    placeTwips(l, left, top, width, height);
    return l;
}

Button3D* button(QWidget* parent, const QString& caption, QColor colour, int left, int top, int width) {
    auto* b = new Button3D(caption, colour, parent);
    placeTwips(b, left, top, width, 375);
    return b;
}

}  // namespace

Kiertekel::Kiertekel(SpreadWheelState& state, QWidget* parent) : QWidget(parent), busy(this), state_(state) {
    setObjectName("kiertekel");
    setWindowTitle(QStringLiteral(" Csoportosított (30/90) kulcsgenerálás") + QString(21, ' ') +
                   QStringLiteral("Velmoro-Soft/2012"));
    setClientSizeTwips(this, 7980, 6765);
    setBackground(this, QColor(224, 224, 224));

    List2 = new ListBox(false, this);
    placeTwips(List2, 480, 120, 1395, 2010);
    Picture1 = new QLabel(this);
    placeTwips(Picture1, 480, 2265, 570, 570);
    Picture1->setPixmap(cubePicture(Picture1->width() - 4));
    Picture1->setAlignment(Qt::AlignCenter);
    Label1 = label(this, {}, 1320, 2265, 555, 315);
    Label4 = label(this, {}, 1320, 2655, 555, 315);
    Label5 = label(this, QStringLiteral("Szám db.   :"), 120, 3105, 1140, 255);
    Label6 = label(this, {}, 1320, 3045, 555, 315);
    Command3D4 = button(this, QStringLiteral("Kijelöl"), QColor(0, 192, 0), 495, 3465, 1395);
    Command3D3 = button(this, QStringLiteral("Generálás"), QColor(0, 0, 255), 495, 3935, 1395);

    Label12 = label(this, QStringLiteral("Azonosság :"), 120, 4440, 1400);
    Text7 = textBox(this, 1560, 4440, 315);
    Label2 = label(this, QStringLiteral("Játéktipus :"), 120, 4800, 1240);
    Text2 = textBox(this, 1380, 4800, 495);
    Label3 = label(this, QStringLiteral("Szelv. sz.  :"), 120, 5160, 1120);
    Text1 = textBox(this, 1260, 5160, 615);
    Label8 = label(this, QStringLiteral("Max szor"), 120, 5520, 940, 315);
    Text3 = textBox(this, 1080, 5520, 795, 315);

    List1 = new ListBox(true, this);
    placeTwips(List1, 2160, 120, 3375, 5520);
    List3 = new ListBox(false, this);
    List3->hide();

    Label11 = label(this, QStringLiteral("hiba  0  1  2   3"), 5880, 30, 1935, 255);
    List4 = new ListBox(false, this);
    placeTwips(List4, 5820, 300, 1995, 3765);
    List5 = new ListBox(false, this);
    placeTwips(List5, 5820, 4320, 1995, 645);
    Label9 = label(this, QStringLiteral("Találat :"), 5940, 5220, 1200);
    Text4 = textBox(this, 7200, 5220, 435);
    Label10 = label(this, QStringLiteral("Teszt :"), 5940, 5580, 1000);
    Text5 = textBox(this, 6960, 5580, 675);

    Label7 = label(this, {}, 120, 5940, 555, 375);
    Command3D1 = button(this, QStringLiteral("Vége"), QColor(255, 0, 0), 780, 5940, 1080);
    SSCommand1 = button(this, QStringLiteral("Állj"), QColor(192, 0, 0), 1972, 5940, 1080);
    Command3D5 = button(this, QStringLiteral("Állományba ment"), QColor(0, 0, 0), 3164, 5940, 1755);
    Command3D7 = button(this, QStringLiteral("Betölt"), QColor(128, 128, 0), 5031, 5940, 675);
    Command3D2 = button(this, QStringLiteral("Random teszt indul"), QColor(255, 0, 255), 5820, 5940, 1995);

    Panel3D1 = new Panel3D(this);
    placeTwips(Panel3D1, 0, 6360, 7995, 375);

    busy = BusyState(this, SSCommand1);

    connect(Command3D4, &QPushButton::clicked, this, &Kiertekel::Command3D4_Click);
    connect(Command3D3, &QPushButton::clicked, this, &Kiertekel::Command3D3_Click);
    connect(Command3D2, &QPushButton::clicked, this, &Kiertekel::Command3D2_Click);
    connect(Command3D5, &QPushButton::clicked, this, &Kiertekel::Command3D5_Click);
    connect(Command3D7, &QPushButton::clicked, this, &Kiertekel::Command3D7_Click);
    connect(Command3D1, &QPushButton::clicked, this, &Kiertekel::Command3D1_Click);
    connect(SSCommand1, &QPushButton::clicked, this, &Kiertekel::SSCommand1_Click);
    connect(List1, &ListBox::keyPressed, this, &Kiertekel::List1_KeyPress);
    const auto isBusy = [this] { return busy.isBusy(); };
    for (TextBox* t : {Text1, Text2, Text3, Text4, Text5, Text7}) {
        t->clearOnDoubleClick(isBusy);
        // The key guard: the boxes stay usable during a generation, but
        // typing reaches them only when the window is not busy.
        t->installEventFilter(this);
    }

    hints_ = new HintLine(Panel3D1, this);
    hints_->setHint(Command3D1, QStringLiteral("A program befejezése (mentés ?) !"));
    hints_->setHint(Command3D2, QStringLiteral("A feltételek JÓ megadása után a tesz indítása"));
    hints_->setHint(Command3D3, QStringLiteral("A feltételek JÓ megadása után a kulcs generálása"));
    hints_->setHint(Command3D4, QStringLiteral("Itt lehet kiválasztani a számokat"));
    hints_->setHint(Command3D5, QStringLiteral("A generált kulcsot menti el a nyomtatáshoz,fix,stb... !"));
    hints_->setHint(Command3D7, QStringLiteral("Egyszer már elkészitett kulcs betöltése ( kézzel "
                                               "módosítható-szerkeszthető !!) "));
    hints_->setHint(SSCommand1, QStringLiteral("Túl hosszú futás leállítása !"));
    hints_->setHint(List2, QStringLiteral("Az egyes számok előfordulása a kulcsban"));
    hints_->setHint(List4, QStringLiteral("Részletes TESZT eredmény ! 1.o. ssz., 2.o. telitalálat "
                                          "db, 3.o. egyhibás db..."));
    hints_->setHint(Text1, QStringLiteral("Itt azt kell megadni, hogy hány szelvényre próbálja a "
                                          "kulcsot előállitani !"));
    hints_->setHint(Text2, QStringLiteral("Itt a játéktipust kell megadni 1 - 10 !"));
    hints_->setHint(Text3, QStringLiteral("Itt lehet megadni, hogy a kulcs generálást hányszor "
                                          "futtassa (egyenletesség !)"));
    hints_->setHint(Text4, QStringLiteral("A kiválasztott számok közül hányat találtam el !"));
    hints_->setHint(Text5, QStringLiteral("Hányszor fusson le a teszt !"));
    hints_->setHint(Text7, QStringLiteral("Itt kell megadni, hogy a generált kulcs sorai maximum "
                                          "hány elemben egyezhetnek meg !"));
}

Kiertekel::~Kiertekel() { delete valaszt_.data(); }

void Kiertekel::Form_Load() {
    stopFlag = 1;
    centreOnScreen(this);
    Label1->setText({});
}

Valaszt* Kiertekel::markingForm() const { return valaszt_.data(); }

void Kiertekel::Command3D4_Click() {
    if (busy.isBusy()) return;
    if (!valaszt_) {
        // Loaded afresh the first time and after its close box unloaded it.
        valaszt_ = new Valaszt(state_, Label6);
        valaszt_->Form_Load();
    }
    valaszt_->showModal();
}

// One run seen from the window: rows go into the wheel list, and the
// window is brought up to date and lets its event loop run once a time
// slice has passed, not at every draw.
class Kiertekel::Run final : public RunHooks {
public:
    explicit Run(Kiertekel& w) : w_(w) {}

    bool stopRequested() override {
        if (slice_.due()) {
            show();
            slice_.yieldNow();
        }
        return w_.stopFlag == 1;
    }
    void candidateStarted(std::int32_t slot) override { slot_ = slot; }
    void accepted(const std::string& row) override { pending_.push_back(row); }
    // Shows what the run has done so far.
    void show() {
        if (!pending_.empty()) w_.List1->addItems(std::exchange(pending_, {}));
        if (slot_ > 0) w_.Label1->setText(q(suite::str(static_cast<long long>(slot_))));
    }

private:
    Kiertekel& w_;
    suite::ui::TimeSlice slice_;
    std::vector<std::string> pending_;
    std::int32_t slot_ = 0;
};

void Kiertekel::fail(const QString& text) {
    stopFlag = 1;
    busy.end();
    messageBox(this, text, kTitle, MsgIcon::Critical);
}

void Kiertekel::reseed() {
    if (random_ == &clock_) clock_.reseedFromClock();
}

void Kiertekel::Command3D3_Click() {
    if (busy.isBusy()) return;
    if (valueOf(Label6->text()) == 0) return fail(QStringLiteral("Először a *kijelöl* gombot válassza !"));
    double runs = valueOf(Text3->text());
    std::int64_t runsDone = 0;
    List3->clear();
    bestCounts_ = {};
    const MarkingState& m = state_.marking;

    for (;;) {
        // The window stays busy between the runs of a click: no event is
        // handled there anyway.
        busy.begin();
        List1->clear();
        const double tickets = valueOf(Text1->text());
        const RunCheck check = checkRun({tickets, valueOf(Text2->text()), valueOf(Text7->text()), m.markedCount});
        if (check.rowSize) state_.rowSize = *check.rowSize;
        if (check.identityLimit) state_.identityLimit = *check.identityLimit;
        if (!check.refusal.empty()) return fail(q(check.refusal));

        stopFlag = 0;
        SSCommand1->setFocus();
        const double cap = occurrenceCap(tickets, *check.rowSize, m.markedCount);
        Label4->setText(q(suite::str(cap)));
        reseed();

        SpreadRun run(m, RunSettings{check.slotCount, *check.rowSize, *check.identityLimit, cap}, *random_);
        Run view(*this);
        const RunEnd end = run.run(view);
        view.show();
        if (end == RunEnd::Stopped) runs = 0;

        stopFlag = 1;
        List2->clear();
        List2->addItems(suite::occurrenceLines(run.occurrences()));
        Label7->setText(q(suite::str(List1->count())));
        if (runs == 0) return busy.end();

        ++runsDone;
        Text3->setText(q(suite::plain(runsDone)));
        if (List1->count() < tickets && runsDone < runs) {
            if (List1->count() >= List3->count() &&
                suite::becomesBest(List1->count(), List3->count(), suite::evenness(run.occurrences()),
                                   suite::evenness(bestCounts_))) {
                List3->clear();
                List3->addItems(List1->items());
                bestCounts_ = run.occurrences();
            }
            continue;
        }

        // The kept wheel wins also with as many rows: the last run is not
        // measured by evenness.
        if (List3->count() >= List1->count()) {
            List1->clear();
            List1->addItems(List3->items());
            List2->clear();
            List2->addItems(suite::occurrenceLines(bestCounts_));
        }
        Text3->setText(q(suite::format(runs, "@")));
        Label7->setText(q(suite::str(List1->count())));
        return busy.end();
    }
}

void Kiertekel::Command3D2_Click() {
    if (busy.isBusy()) return;
    const double hits = valueOf(Text4->text());
    const double tests = valueOf(Text5->text());
    const MarkingState& m = state_.marking;
    if (const auto refusal = suite::randomTestRefusal(List1->count() == 0, hits, m.markedCount, tests))
        return fail(q(*refusal));

    List4->clear();
    BusyScope scope(busy);
    suite::RandomTestSetup setup;
    setup.rowSize = state_.rowSize;
    for (int n = 1; n <= kMaxNumber; ++n)
        if (m.marked[n] == 1) setup.marked.set(n);
    setup.hits = hits;
    // The test counter is 16 bits wide: a larger count runs as many tests
    // as it holds.
    setup.tests = suite::toInt16(tests).value_or(tests > 0 ? INT16_MAX : 0);
    setup.maxLines = kListCapacity;
    // Every test starts from a fresh clock reseed; mixed into the state, so
    // tests within one second still draw differently.
    suite::RandomTestResult result =
        suite::runRandomTest(List1->items(), setup, *random_, [this] { reseed(); });
    List4->addItems(std::move(result.lines));
    List5->clear();
    List5->addItems(suite::randomTestSummary(result.tally));
}

void Kiertekel::Command3D5_Click() {
    if (busy.isBusy()) return;
    // This program keeps no last path.
    saveWheelList(this, CMDialog1, *List1, kTitle);
}

void Kiertekel::Command3D7_Click() {
    if (busy.isBusy()) return;
    if (!loadWheelList(this, CMDialog1, *List1, kTitle)) return;
    markFromWheel(state_, List1->items());
    if (List1->count() > 0) Text2->setText(q(suite::plain(state_.rowSize)));
    Label6->setText(q(suite::str(state_.marking.markedCount)));
    Label7->setText(q(suite::str(List1->count())));
    Text1->setText(q(suite::str(List1->count())));
}

void Kiertekel::Command3D1_Click() {
    if (busy.isBusy()) return;
    emit endProgram();
}

void Kiertekel::SSCommand1_Click() { stopFlag = 1; }

void Kiertekel::List1_KeyPress(QChar c) {
    if (c != QLatin1Char('l') && c != QLatin1Char('L')) return;
    exportToSpreadsheet(this, List1->items(), kTitle);
}

bool Kiertekel::eventFilter(QObject* watched, QEvent* e) {
    if (busy.isBusy() && (e->type() == QEvent::KeyPress || e->type() == QEvent::InputMethod)) return true;
    return QWidget::eventFilter(watched, e);
}

void Kiertekel::closeEvent(QCloseEvent* e) {
    // Closing ends the program, also with the marking form loaded and
    // hidden; a running generation stops at its next poll and the click
    // returns before the window goes.
    stopFlag = 1;
    e->accept();
    emit endProgram();
}

}  // namespace kenowheelgen
