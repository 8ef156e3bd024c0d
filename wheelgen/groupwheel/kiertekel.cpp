#include "wheelgen/groupwheel/kiertekel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <climits>
#include <utility>

#include "common/core/lastpath.h"
#include "common/core/numtext.h"
#include "common/core/randomtest.h"
#include "common/core/textfile.h"
#include "common/ui/hintline.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/seged.h"
#include "common/ui/spreadsheet.h"
#include "common/ui/wheellist.h"
#include "common/ui/widgets.h"
#include "wheelgen/groupwheel/valaszt.h"

namespace wheelgen {

using namespace suite::ui;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

const QString kCheckTitle = QStringLiteral("LOTTO");

// A real number written back as plain text: " 2.5" without its blank.
QString plainReal(double v) {
    std::string s = suite::str(v);
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    return q(s);
}

TextBox* textBox(QWidget* parent, int left, int top, int width) {
    auto* t = new TextBox(parent);
    placeTwips(t, left, top, width, 285);
    return t;
}

Label* label(QWidget* parent, const QString& text, int left, int top, int width) {
    auto* l = new Label(text, parent);
    placeTwips(l, left, top, width, 255);
    return l;
}

Button3D* button(QWidget* parent, const QString& caption, QColor colour, int left, int top,
                 int width) {
    auto* b = new Button3D(caption, colour, parent);
    placeTwips(b, left, top, width, 375);
    return b;
}

}  // namespace

Kiertekel::Kiertekel(GroupWheelState& state, QWidget* parent)
    : QWidget(parent), busy(this), state_(state) {
    setObjectName("kiertekel");
    setWindowTitle(QStringLiteral("  CSOPORTOSÍTOTT LOTTO-KENÓ kulcsgenerálás") + QString(14, ' ') +
                   QStringLiteral("Velmoro-Soft/2006"));
    setClientSizeTwips(this, 7980, 6765);
    setBackground(this, QColor(224, 224, 224));

    List2 = new ListBox(false, this);
    placeTwips(List2, 480, 120, 1395, 2010);
    List1 = new ListBox(true, this);
    placeTwips(List1, 2160, 120, 3375, 5520);
    List3 = new ListBox(false, this);
    List3->hide();
    List8 = new ListBox(true, this);
    List8->hide();
    Label11 = label(this, QStringLiteral("hiba  0  1  2   3"), 5820, 60, 1995);
    List4 = new ListBox(false, this);
    placeTwips(List4, 5820, 300, 1995, 3765);
    List5 = new ListBox(false, this);
    placeTwips(List5, 5820, 4220, 1995, 840);

    Label1 = label(this, {}, 480, 2190, 1395);
    Label4 = label(this, {}, 480, 2460, 1395);
    Label5 = label(this, QStringLiteral("Szám db .:"), 480, 2760, 900);
    Label6 = label(this, {}, 1380, 2760, 495);

    Command3D4 = button(this, QStringLiteral("Kijelöl"), QColor(0, 192, 0), 480, 3540, 1395);
    Command3D3 = button(this, QStringLiteral("Generálás"), QColor(0, 0, 255), 480, 3960, 1395);
    Check3D1 = new CheckBox3D({}, this);
    placeTwips(Check3D1, 210, 4065, 255, 255);

    Label12 = label(this, QStringLiteral("Azonosság :"), 480, 4470, 1080);
    Text7 = textBox(this, 1560, 4440, 315);
    Label2 = label(this, QStringLiteral("Játéktipus :"), 420, 4830, 960);
    Text2 = textBox(this, 1380, 4800, 495);
    Label3 = label(this, QStringLiteral("Szelv. sz.  :"), 105, 5190, 960);
    Text1 = textBox(this, 1065, 5160, 810);
    Label8 = label(this, QStringLiteral("Max szor"), 180, 5580, 795);
    Check1 = new QCheckBox(this);
    placeTwips(Check1, 975, 5595, 255, 225);
    Text3 = textBox(this, 1290, 5520, 585);

    Label9 = label(this, QStringLiteral("Találat :"), 5820, 5230, 1350);
    Text4 = textBox(this, 7200, 5200, 615);
    Label10 = label(this, QStringLiteral("Teszt :"), 5820, 5610, 1110);
    Text5 = textBox(this, 6960, 5580, 855);

    Label7 = label(this, {}, 60, 6000, 870);
    Command3D1 = button(this, QStringLiteral("Vége"), QColor(255, 0, 0), 975, 5940, 945);
    SSCommand1 = button(this, QStringLiteral("Állj"), QColor(255, 0, 0), 2103, 5940, 825);
    Command3D5 =
        button(this, QStringLiteral("Állományba ment"), QColor(0, 0, 0), 3111, 5940, 1605);
    Command3D7 = button(this, QStringLiteral("Betölt"), QColor(255, 255, 0), 4899, 5940, 735);
    Command3D2 =
        button(this, QStringLiteral("Random teszt indul"), QColor(255, 0, 255), 5820, 5940, 1995);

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
    connect(Check3D1, &QCheckBox::toggled, this, &Kiertekel::Check3D1_Click);
    connect(List1, &ListBox::keyPressed, this, &Kiertekel::List1_KeyPress);
    const auto isBusy = [this] { return busy.isBusy(); };
    for (TextBox* t : {Text1, Text2, Text3, Text4, Text5, Text7}) t->clearOnDoubleClick(isBusy);

    hints_ = new HintLine(Panel3D1, this);
    hints_->setHint(Check1, QStringLiteral("Ha bejelölt, akkor feltétel nélkül 'max szor'-szor ujragenerál !"));
    hints_->setHint(Check3D1, QStringLiteral("Ha bejelölt akkor a generálás FILE-ba történik !"));
    hints_->setHint(Command3D1, QStringLiteral("A program befejezése (mentés ?) !"));
    hints_->setHint(Command3D2, QStringLiteral("A feltételek JÓ megadása után a tesz indítása"));
    hints_->setHint(Command3D3, QStringLiteral("A feltételek JÓ megadása után a kulcs generálása"));
    hints_->setHint(Command3D4, QStringLiteral("Itt lehet kiválasztani a számokat"));
    hints_->setHint(Command3D5,
                    QStringLiteral("A generált kulcsot menti el a nyomtatáshoz,fix,stb... !"));
    hints_->setHint(Command3D7, QStringLiteral("Egyszer már elkészitett kulcs betöltése ( kézzel "
                                               "módosítható-szerkeszthető !!) "));
    hints_->setHint(SSCommand1, QStringLiteral("Túl hosszú futás leállítása !"));
    hints_->setHint(List2, QStringLiteral("Az egyes számok előfordulása a kulcsban"));
    hints_->setHint(List4, QStringLiteral("Részletes TESZT eredmény ! 1.o. ssz., 2.o. telitalálat "
                                          "db, 3.o. egyhibás db..."));
    hints_->setHint(Text1, QStringLiteral("Itt azt kell megadni, hogy hány szelvényre próbálja a "
                                          "kulcsot előállitani !"));
    hints_->setHint(Text2, QStringLiteral("Itt a játéktipust kell megadni 1 - 45 !"));
    hints_->setHint(Text3, QStringLiteral("Itt lehet megadni, hogy a kulcs generálást hányszor "
                                          "futtassa (egyenletesség !)"));
    hints_->setHint(Text4, QStringLiteral("A kiválasztott számok közül hányat találtam el !"));
    hints_->setHint(Text5, QStringLiteral("Hányszor fusson le a teszt !"));
    hints_->setHint(Text7, QStringLiteral("Itt kell megadni, hogy a generált kulcs sorai maximum "
                                          "hány elemben egyezhetnek meg !"));
}

void Kiertekel::Form_Load() {
    centreOnScreen(this);
    Label1->setText({});
    stopFlag = 1;
}

Kiertekel::~Kiertekel() { delete valaszt_.data(); }

Valaszt* Kiertekel::markingForm() const { return valaszt_.data(); }

void Kiertekel::Command3D4_Click() {
    if (busy.isBusy()) return;
    if (!valaszt_) {
        // Loaded afresh the first time and after its close box unloaded it.
        valaszt_ = new Valaszt(state_, this, Label6, [this] { showViewer(); });
        valaszt_->Form_Load();
    }
    valaszt_->show();
    valaszt_->raise();
    valaszt_->activateWindow();
    setEnabled(false);
}

void Kiertekel::showViewer() {
    if (!seged_) seged_ = std::make_unique<Seged>();
    seged_->showViewer();
}

// One run seen from the window: rows go into the wheel list (or the output
// file), and the window is brought up to date and lets its event loop run
// once a time slice has passed, not at every draw.
class Kiertekel::Run final : public RunHooks {
public:
    Run(Kiertekel& w, suite::AtomicFileWriter* file) : w_(w), file_(file) {}

    bool stopRequested() override {
        if (slice_.due()) {
            show();
            slice_.yieldNow();
        }
        return w_.stopFlag == 1;
    }
    void accepted(const std::string& row) override {
        if (file_) {
            file_->write(row);
            file_->write("\r\n");
        } else {
            pending_.push_back(row);
        }
    }
    void slotFinished(std::int64_t slot, std::int64_t rows) override {
        slot_ = slot;
        rows_ = rows;
    }
    // Shows what the run has done so far.
    void show() {
        if (!pending_.empty()) w_.List1->addItems(std::exchange(pending_, {}));
        if (slot_ > 0) {
            w_.Label1->setText(q(suite::str(static_cast<long long>(rows_))));
            w_.Label7->setText(q(suite::str(static_cast<long long>(slot_))));
        }
    }

private:
    Kiertekel& w_;
    suite::AtomicFileWriter* file_;
    suite::ui::TimeSlice slice_;
    std::vector<std::string> pending_;
    std::int64_t slot_ = 0;
    std::int64_t rows_ = 0;
};

void Kiertekel::fail(const QString& text) {
    // The checks pass again at every later run of a click (the boxes are
    // locked then), but a refusal must never leave the window busy.
    if (busy.isBusy()) endGeneration();
    messageBox(this, text, kCheckTitle, MsgIcon::Critical);
}

void Kiertekel::reseed() {
    if (random_ == &clock_) clock_.reseedFromClock();
}

void Kiertekel::setSettingsEnabled(bool enabled) {
    for (QWidget* c : std::initializer_list<QWidget*>{Text1, Text2, Text3, Text4, Text5, Text7, Check1, Check3D1})
        c->setEnabled(enabled);
}

void Kiertekel::endGeneration() {
    stopFlag = 1;
    setSettingsEnabled(true);
    busy.end();
}

void Kiertekel::Command3D3_Click() {
    if (busy.isBusy()) return;
    if (suite::val(Label6->text().toStdString()) == 0) {
        fail(QStringLiteral("Először a *kijelöl* gombot válassza !"));
        return;
    }
    double runs = suite::val(Text3->text().toStdString());
    std::int64_t runsDone = 0;
    List3->clear();
    bestCounts_ = {};
    const MarkingState& m = state_.marking;

    for (;;) {
        List1->clear();
        const double ticketValue = suite::val(Text1->text().toStdString());
        const std::optional<std::int32_t> tickets = suite::toInt32(ticketValue);
        // A count past 32 bits: far too many for the list (refused below), no
        // slot at all when negative; file mode refuses it.
        const std::int32_t T = tickets.value_or(ticketValue < 0 ? INT32_MIN : INT32_MAX);
        const std::optional<std::int16_t> k = suite::toInt16(suite::val(Text2->text().toStdString()));
        // Recorded as read, before any check: the random draw test works
        // with the row size of the last click, refused or not.
        if (k) state_.rowSize = *k;
        if (!k || *k < 1 || *k > 45) return fail(QStringLiteral("A játéktipus 1-45 közötti lehet !"));
        if (m.markedCount == 0) return fail(QStringLiteral("Nincs szám kiválasztva !"));
        if (*k > m.markedCount) return fail(QStringLiteral("Játéktipus, kiválasztott számsor hiba !"));
        if (T == 0) return fail(QStringLiteral("Nincs szelvényszám megadva !"));
        const std::optional<std::int16_t> a = suite::toInt16(suite::val(Text7->text().toStdString()));
        if (!a || *a > 44 || (!Check3D1->isChecked() && *a < 1))
            return fail(QStringLiteral("A kulcs sorai közötti maximális azonosság 1 <-> 44 !"));
        state_.identityLimit = *a;
        if (*k <= *a) return fail(QStringLiteral("A játéktipus és az  azonosság különbsége minimum 1 !"));

        const bool fileMode = Check3D1->isChecked();
        suite::AtomicFileWriter file;
        QString filePath;
        if (fileMode) {
            // Beyond 32 bits no count of slots could be kept.
            if (!tickets) return fail(QStringLiteral("Maximum 2147483647 sor adható meg !"));
            CMDialog1.presetSave(QStringLiteral("cskulcs.txt"));
            const std::optional<QString> chosen = CMDialog1.showSave(this);
            if (!chosen) return;
            filePath = *chosen;
            if (!file.open(filePath.toStdString())) {
                showSaveFailure(this, filePath, kFileTitle);
                return;
            }
            runs = 0;
        } else if (ticketValue > kListCapacity) {
            return fail(QStringLiteral("Maximum 32736 sor adható meg !"));
        }

        busy.begin();
        stopFlag = 0;
        setSettingsEnabled(false);
        SSCommand1->setFocus();
        Label4->setText(q(suite::str(static_cast<long long>(*k) * T / m.markedCount)));
        reseed();

        GroupRun run(m, RunSettings{T, *k, *a, fileMode}, *random_);
        Run view(*this, fileMode ? &file : nullptr);
        const RunEnd end = run.run(view);
        view.show();
        if (end == RunEnd::Stopped) runs = 0;

        if (fileMode && !file.commit()) showSaveFailure(this, filePath, kFileTitle);
        List2->clear();
        std::vector<std::string> occurrences = suite::occurrenceLines(run.occurrences());
        List2->addItems(occurrences);
        Label7->setText(q(suite::str(static_cast<long long>(fileMode ? run.rows() : List1->count()))));
        if (runs == 0) return endGeneration();

        ++runsDone;
        Text3->setText(q(suite::plain(runsDone)));
        if (runsDone < runs && (List1->count() < T || Check1->isChecked())) {
            if (List1->count() > 0 && List1->count() >= List3->count() &&
                suite::becomesBest(List1->count(), List3->count(), suite::evenness(run.occurrences()), suite::evenness(bestCounts_))) {
                List3->clear();
                List3->addItems(List1->items());
                bestCounts_ = run.occurrences();
            }
            continue;
        }

        if (List3->count() > List1->count()) {
            List1->clear();
            List1->addItems(List3->items());
            List2->clear();
            List2->addItems(suite::occurrenceLines(bestCounts_));
        }
        Text3->setText(plainReal(runs));
        Label7->setText(q(suite::str(List1->count())));
        return endGeneration();
    }
}

void Kiertekel::Command3D2_Click() {
    if (busy.isBusy()) return;
    const double hits = suite::val(Text4->text().toStdString());
    const double tests = suite::val(Text5->text().toStdString());
    if (const auto refusal = suite::randomTestRefusal(List1->count() == 0, hits, state_.marking.markedCount, tests))
        return fail(q(*refusal));

    List4->clear();
    BusyScope scope(busy);
    reseed();
    suite::RandomTestSetup setup;
    setup.rowSize = state_.rowSize;
    for (int n = 1; n <= kMaxNumber; ++n)
        if (state_.marking.marked[n] == 1) setup.marked.set(n);
    setup.hits = hits;
    // The test counter is 32 bits wide: a larger count is cut to its top.
    setup.tests = suite::toInt32(tests).value_or(tests > 0 ? INT32_MAX : 0);
    setup.maxLines = kListCapacity;
    suite::RandomTestResult result = suite::runRandomTest(List1->items(), setup, *random_);
    List4->addItems(std::move(result.lines));
    List5->clear();
    List5->addItems(suite::randomTestSummary(result.tally));
}

void Kiertekel::Command3D5_Click() {
    if (busy.isBusy()) return;
    if (const std::optional<QString> path = saveWheelList(this, CMDialog1, *List1, kFileTitle))
        suite::rememberLastPath(programFolder(), path->toStdString());
}

void Kiertekel::Command3D7_Click() {
    if (busy.isBusy()) return;
    if (!loadWheelList(this, CMDialog1, *List1, kFileTitle)) return;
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

void Kiertekel::Check3D1_Click() {
    if (Check3D1->isChecked()) {
        Check1->setChecked(false);
        Check1->setEnabled(false);
        Text3->setText(QStringLiteral("0"));
        Text3->setEnabled(false);
        Text7->setText(QStringLiteral("0"));
        Text7->setEnabled(false);
    } else {
        Check1->setEnabled(true);
        Text3->setEnabled(true);
        Text7->setEnabled(true);
        Text3->clear();
        Text7->clear();
    }
}

void Kiertekel::List1_KeyPress(QChar c) {
    if (c != QLatin1Char('l') && c != QLatin1Char('L')) return;
    exportToSpreadsheet(this, List1->items(), kFileTitle);
}

bool Kiertekel::event(QEvent* e) {
    // Whenever the window comes back (after a message box, a dialog or
    // another window) the wheel list takes the keyboard, so "l" exports.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) List1->setFocus();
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
