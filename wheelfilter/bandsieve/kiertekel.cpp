#include "wheelfilter/bandsieve/kiertekel.h"

#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QRadioButton>

#include "common/core/lastpath.h"
#include "common/core/numtext.h"
#include "common/core/textfile.h"
#include "common/ui/hintline.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/seged.h"
#include "common/ui/widgets.h"
#include "wheelfilter/bandfilter.h"
#include "wheelfilter/bandsieve/valaszt.h"
#include "wheelfilter/samefile.h"
#include "wheelfilter/wheelscan.h"

namespace wheelfilter {

using namespace suite::ui;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::filesystem::path fsPath(const QString& p) { return QFile::encodeName(p).toStdString(); }

const QString kFilter = QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt");

Label* label(QWidget* parent, const QString& text, int left, int top, int width) {
    auto* l = new Label(text, parent);
    placeTwips(l, left, top, width, 255);
    return l;
}

Button3D* button(QWidget* parent, const QString& caption, int left, int top, int width) {
    auto* b = new Button3D(caption, Qt::black, parent);
    placeTwips(b, left, top, width, 375);
    return b;
}

}  // namespace

Kiertekel::Kiertekel(BandMarking& state, QWidget* parent) : QWidget(parent), state_(state), busy_(this) {
    setObjectName("kiertekel");
    setWindowTitle(QStringLiteral("  Csoportosított kulcs - szűrés fájból.") + QString(8, ' ') + kTitle);
    setClientSizeTwips(this, 9600, 6840);

    List1 = new ListBox(false, this);
    placeTwips(List1, 120, 120, 4680, 3150);
    List2 = new ListBox(false, this);
    placeTwips(List2, 5760, 120, 3720, 2760);
    List3 = new ListBox(false, this);
    placeTwips(List3, 5760, 3000, 3720, 2760);
    Label9 = label(this, {}, 4920, 3060, 780);
    Label10 = label(this, {}, 4920, 3360, 780);

    Label5 = label(this, QStringLiteral("Szám darab :"), 120, 3390, 1260);
    Label1 = label(this, {}, 1440, 3390, 720);
    Label2 = label(this, QStringLiteral("Játéktípus :"), 120, 3660, 1260);
    Label3 = label(this, {}, 1440, 3660, 720);
    Label4 = label(this, QStringLiteral("Szelvényszám :"), 120, 3930, 1260);
    Label6 = label(this, {}, 1440, 3930, 720);

    const std::array<const char*, 3> games{"kenó", "5", "6"};
    const std::array<int, 3> gameLeft{120, 960, 1560};
    const std::array<int, 3> gameWidth{780, 540, 540};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf8(games[i]), this);
        placeTwips(Option1[i], gameLeft[i], 4290, gameWidth[i], 255);
    }
    Option1[0]->setChecked(true);
    Command3D4 = button(this, QStringLiteral("Kijelöl"), 2280, 4230, 2520);
    Command3D3 = button(this, QStringLiteral("Csoportonkénti szűrés"), 120, 4710, 4680);

    Shape1 = new QFrame(this);
    Shape1->setFrameShape(QFrame::Box);
    placeTwips(Shape1, 120, 5160, 4680, 570);
    Label7 = label(this, QStringLiteral("min.:"), 210, 5310, 420);
    Text1 = new TextBox(this);
    placeTwips(Text1, 630, 5280, 435, 285);
    Label8 = label(this, QStringLiteral("max.:"), 1155, 5310, 420);
    Text2 = new TextBox(this);
    placeTwips(Text2, 1575, 5280, 435, 285);
    Command3D2 = button(this, QStringLiteral("Csoportok száma szerint"), 2130, 5250, 2580);

    Command3D7 = button(this, QStringLiteral("Szűrendő fájl"), 120, 5940, 2280);
    Command3D5 = button(this, QStringLiteral("Szűrt fájl"), 2520, 5940, 2280);
    Command3D1 = button(this, QStringLiteral("Vége"), 5760, 5940, 1200);

    Panel3D1 = new Panel3D(this);
    placeTwips(Panel3D1, 0, 6450, 9600, 375);

    connect(Command3D7, &QPushButton::clicked, this, &Kiertekel::Command3D7_Click);
    connect(Command3D5, &QPushButton::clicked, this, &Kiertekel::Command3D5_Click);
    connect(Command3D4, &QPushButton::clicked, this, &Kiertekel::Command3D4_Click);
    connect(Command3D2, &QPushButton::clicked, this, &Kiertekel::Command3D2_Click);
    connect(Command3D3, &QPushButton::clicked, this, &Kiertekel::Command3D3_Click);
    connect(Command3D1, &QPushButton::clicked, this, &Kiertekel::Command3D1_Click);
    Text1->clearOnDoubleClick();
    Text2->clearOnDoubleClick();

    hints_ = new HintLine(Panel3D1, this);
    hints_->setHint(Command3D1, QStringLiteral("A program befejezése !"));
    hints_->setHint(Command3D2, QStringLiteral("A kijelölt csoportok száma (min,max) szerinti szűrés !"));
    hints_->setHint(Command3D3,
                    QStringLiteral("A kijelölt csoportokon belűli min,max beállítás szerinti szűrés !"));
    hints_->setHint(Command3D4, QStringLiteral("Csoportok megadása !"));
    hints_->setHint(Command3D5, QStringLiteral("A szűrt kulcs megadása !"));
    hints_->setHint(Command3D7, QStringLiteral("A szűrendő kulcs megadása !"));
    hints_->setHint(List1, QStringLiteral("A szűrendő kulcs (max. 32736 sor) !"));
    hints_->setHint(List2, QStringLiteral("A szűrt kulcs (max. 32736 sor) !"));
    hints_->setHint(List3, QStringLiteral("A kihagyott kulcs-sorok (max. 32736 sor) !"));
    hints_->setHint(Text1, QStringLiteral("A kulcs egy-egy sora minimum hány csoportba legyen !"));
    hints_->setHint(Text2, QStringLiteral("A kulcs egy-egy sora maximum hány csoportba legyen !"));
}

Kiertekel::~Kiertekel() = default;

void Kiertekel::Form_Load() {
    centreOnScreen(this);
    state_.groupsMarked = 0;
}

Valaszt* Kiertekel::markingForm(FormKind kind) const { return forms_.at(static_cast<std::size_t>(kind)).get(); }

void Kiertekel::showViewer() {
    if (!seged_) {
        seged_ = std::make_unique<Seged>();
        seged_->setWindowTitle(QStringLiteral(" Segéd lista megjelenítése") + QString(12, ' ') + kTitle);
        seged_->setOpenFilter(QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt"), QStringLiteral("txt"));
    }
    seged_->showViewer();
}

void Kiertekel::fail(const QString& text) { messageBox(this, text, kTitle, MsgIcon::Critical); }

void Kiertekel::Command3D7_Click() {
    CMDialog1.presetOpen();
    CMDialog1.setFilter(kFilter);
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
    CMDialog1.recallLastPath();
    const std::optional<QString> path = CMDialog1.showOpen(this);
    if (!path) return;
    std::optional<WheelScan> scan;
    {
        BusyScope busy(busy_);
        scan = scanWheel(fsPath(*path));
        if (!scan) return;
        List1->clear();
        List2->clear();
        List3->clear();
        List1->addItems(std::move(scan->rows));
    }
    state_.used = scan->used;
    if (scan->rowSize) loadedRowSize_ = *scan->rowSize;
    state_.groupsMarked = 0;
    Label3->setText(q(suite::plain(loadedRowSize_)));
    Label1->setText(q(suite::plain(scan->numberCount)));
    Label6->setText(q(suite::plain(scan->rowCount)));
    Label9->clear();
    Label10->clear();
    inputPath_ = *path;
}

void Kiertekel::Command3D5_Click() {
    filteredPath_.clear();
    CMDialog1.presetSave(QStringLiteral("cskulcs.txt"));
    CMDialog1.setFilter(kFilter);
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
    const std::optional<QString> path = CMDialog1.showSave(this);
    if (!path) return;
    // Emptying the chosen file must never empty the wheel to be filtered.
    if (!inputPath_.isEmpty() && sameFile(fsPath(inputPath_), fsPath(*path))) {
        fail(QStringLiteral("A szűrt fájl nem lehet azonos a szűrendő fájllal !"));
        return;
    }
    if (!suite::writeFileAtomic(fsPath(*path), {})) {
        fail(QStringLiteral("Hiba a ") + *path + QStringLiteral(" megadásakor !"));
        return;
    }
    suite::rememberLastPath(programFolder(), path->toStdString());
    filteredPath_ = *path;
}

void Kiertekel::Command3D4_Click() {
    if (List1->count() == 0) {
        fail(QStringLiteral("Nincs *szürendő* fájl megadva !"));
        return;
    }
    const double rowSize = suite::val(Label3->text().toStdString());
    int highest = 0;
    for (int n = kMaxNumber; n >= 1 && highest == 0; --n)
        if (state_.used[n] == 1) highest = n;
    int option = 0;
    for (int i = 0; i < 3; ++i)
        if (Option1[i]->isChecked()) option = i;
    const std::optional<FormKind> kind = chooseForm(option, rowSize, highest);
    if (!kind) {
        fail(QStringLiteral("Hibás típus beállítás !"));
        return;
    }
    std::unique_ptr<Valaszt>& form = forms_.at(static_cast<std::size_t>(*kind));
    if (!form) form = std::make_unique<Valaszt>(state_, *kind, this, [this] { showViewer(); });
    if (!form->built()) form->Form_Load();
    form->show();
    form->raise();
    form->activateWindow();
    setEnabled(false);
}

void Kiertekel::runFilter(const RowTest& test) {
    FilterResult result;
    {
        BusyScope busy(busy_);
        result = wheelfilter::runFilter(fsPath(inputPath_), fsPath(filteredPath_), loadedRowSize_, test);
        if (result.status != RunStatus::SameFile) {
            List2->clear();
            List3->clear();
        }
    }
    switch (result.status) {
    case RunStatus::SameFile:
        fail(QStringLiteral("A szűrt fájl nem lehet azonos a szűrendő fájllal !"));
        return;
    case RunStatus::InputUnreadable:
        return;
    case RunStatus::OutputUnwritable:
    case RunStatus::WriteFailed:
        // The filtered wheel file still holds what it held: the counts of
        // the last good run stay with it.
        showSaveFailure(this, filteredPath_, kTitle);
        return;
    case RunStatus::Done:
        break;
    }
    List2->addItems(std::move(result.kept));
    List3->addItems(std::move(result.removed));
    Label9->setText(q(suite::plain(result.keptCount)));
    Label10->setText(q(suite::plain(result.removedCount)));
}

void Kiertekel::Command3D2_Click() {
    const FilterSettings settings{List1->count() > 0, !filteredPath_.isEmpty()};
    const std::string least = Text1->text().toStdString();
    const std::string most = Text2->text().toStdString();
    if (const auto failed = checkGroupCount(settings, state_, least, most)) {
        fail(q(*failed));
        return;
    }
    runFilter(GroupCountTest(state_, suite::val(least), suite::val(most)));
}

void Kiertekel::Command3D3_Click() {
    const FilterSettings settings{List1->count() > 0, !filteredPath_.isEmpty()};
    if (const auto failed = checkPerGroup(settings, state_, Label3->text().toStdString())) {
        fail(q(*failed));
        return;
    }
    runFilter(PerGroupTest(state_, loadedRowSize_));
}

void Kiertekel::Command3D1_Click() { emit endProgram(); }

void Kiertekel::closeEvent(QCloseEvent* e) {
    // Closing ends the program, hidden marking forms and viewer with it.
    e->accept();
    emit endProgram();
}

}  // namespace wheelfilter
