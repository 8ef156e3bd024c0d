#include "wheelgen/groupwheel/kiertekel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>

#include "common/core/lastpath.h"
#include "common/core/numtext.h"
#include "common/core/wheelfile.h"
#include "common/ui/hintline.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/spreadsheet.h"
#include "common/ui/widgets.h"

namespace wheelgen {

using namespace suite::ui;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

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

void Kiertekel::Command3D4_Click() {
    if (busy.isBusy()) return;
}

void Kiertekel::Command3D3_Click() {
    if (busy.isBusy()) return;
}

void Kiertekel::Command3D2_Click() {
    if (busy.isBusy()) return;
}

void Kiertekel::Command3D5_Click() {
    if (busy.isBusy()) return;
    if (List1->count() == 0) return;
    CMDialog1.presetSave(QStringLiteral("kulcs.txt"));
    const std::optional<QString> path = CMDialog1.showSave(this);
    if (!path) return;
    if (!suite::writeWheelFile(path->toStdString(), List1->items())) {
        showSaveFailure(this, *path, kFileTitle);
        return;
    }
    suite::rememberLastPath(programFolder(), path->toStdString());
}

void Kiertekel::Command3D7_Click() {
    if (busy.isBusy()) return;
    CMDialog1.presetOpen();
    const std::optional<QString> path = CMDialog1.showOpen(this);
    if (!path) return;
    std::optional<std::vector<std::string>> rows = suite::readWheelFile(path->toStdString());
    if (!rows) return;
    // The wheel on show goes only now that another one has been read.
    List1->clear();
    const std::size_t read = rows->size();
    List1->addItems(std::move(*rows));
    markFromWheel(state_, List1->items());
    if (List1->count() > 0) Text2->setText(q(suite::plain(state_.rowSize)));
    Label6->setText(q(suite::str(state_.marking.markedCount)));
    Label7->setText(q(suite::str(List1->count())));
    Text1->setText(q(suite::str(List1->count())));
    if (read > static_cast<std::size_t>(List1->count())) {
        // Only the rows that fit were taken: say so, or a later save would
        // silently drop the rest of the user's wheel.
        messageBox(this, QStringLiteral("Lista betelt, maximum %1 sor tölthető be !").arg(kListCapacity),
                   kFileTitle, MsgIcon::Exclamation);
    }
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
    // Closing ends the program, also with hidden secondary windows loaded.
    e->accept();
    emit endProgram();
}

}  // namespace wheelgen
