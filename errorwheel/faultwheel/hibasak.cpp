#include "errorwheel/faultwheel/hibasak.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFrame>
#include <QMouseEvent>
#include <cmath>

#include "common/core/binomial.h"
#include "common/core/numtext.h"
#include "common/core/textfile.h"
#include "common/core/wheelfile.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/progressbar.h"
#include "common/ui/widgets.h"
#include "errorwheel/faultwheel/gyari.h"
#include "errorwheel/faultwheel/spinbutton.h"
#include "errorwheel/wheelio.h"

namespace errorwheel {

using namespace suite::ui;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

Button3D* button(QWidget* parent, const QString& caption, QColor colour, int left, int top, int width) {
    auto* b = new Button3D(caption, colour, parent);
    placeTwips(b, left, top, width, 375);
    return b;
}

Label* label(QWidget* parent, const QString& text, int left, int top, int width) {
    auto* l = new Label(text, parent);
    placeTwips(l, left, top, width, 255);
    return l;
}

QFrame* frame(QWidget* parent, int left, int top, int width, int height) {
    auto* f = new QFrame(parent);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    placeTwips(f, left, top, width, height);
    return f;
}

template <std::size_t N>
int selected(const std::array<Option3D*, N>& options) {
    for (std::size_t i = 0; i < N; ++i)
        if (options[i]->isChecked()) return static_cast<int>(i);
    return 0;
}

const QColor kGenerate(0, 0, 255);

}  // namespace

// A generation seen from the window: the bar and the row counter follow it,
// and outside quick mode the window's events run, once a time slice has
// passed, never per candidate.
class Hibasak::Run final : public GenerationHooks {
public:
    explicit Run(Hibasak& w) : w_(w) { slice_.start(); }

    void passStarted(int) override {
        w_.Label1->clear();
        w_.Label2->clear();
    }
    bool tick(std::int64_t counter) override {
        if (w_.timeSliceMs <= 0 || slice_.hasExpired(w_.timeSliceMs)) {
            w_.DrawProgress(counter);
            if (w_.quickMode == 0) QCoreApplication::processEvents();
            slice_.restart();
        }
        return w_.stopFlag == 1;
    }

private:
    Hibasak& w_;
    QElapsedTimer slice_;
};

Hibasak::Hibasak(QWidget* parent) : QWidget(parent), busy(this) {
    setObjectName("hibasak");
    setWindowTitle(QStringLiteral(" 1,2,3,4 hibás kulcsok generálása  - betöltéssel         Velmoro-Soft/2014"));
    setClientSizeTwips(this, 8295, 5655);
    setBackground(this, QColor(224, 224, 224));
    setMouseTracking(true);

    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    List1 = new ListBox(false, this);
    placeTwips(List1, 120, 120, 3360, 5415);
    List2 = new ListBox(false, this);
    placeTwips(List2, 120, 120, 3360, 5415);
    for (ListBox* l : {List1, List2}) l->setFont(fixed);
    List2->hide();

    Label3 = label(this, QStringLiteral("Ennyi számra generál :"), 3600, 165, 2040);
    Text1 = new TextBox(this);
    placeTwips(Text1, 5640, 120, 615, 315);
    Spin1 = new SpinButton(this);
    placeTwips(Spin1, 6255, 90, 255, 375);

    Frame3D1 = frame(this, 3600, 540, 2040, 1335);
    const QStringList errors{QStringLiteral("1 hiba"), QStringLiteral("2 hiba"), QStringLiteral("3 hiba"),
                             QStringLiteral("4 hiba")};
    for (int i = 0; i < 4; ++i) {
        Option3D1[static_cast<std::size_t>(i)] = new Option3D(errors[i], QColor(0, 0, 128), Frame3D1);
        placeTwips(Option3D1[static_cast<std::size_t>(i)], 180, 90 + i * 300, 1695, 255);
    }
    Label5 = label(this, QStringLiteral("Ennyi menetben generál :"), 5760, 540, 2415);
    Frame3D2 = frame(this, 5760, 840, 1335, 1035);
    const QStringList passes{QStringLiteral("1 m."), QStringLiteral("2 m."), QStringLiteral("3 m.")};
    for (int i = 0; i < 3; ++i) {
        Option3D2[static_cast<std::size_t>(i)] = new Option3D(passes[i], QColor(0, 0, 128), Frame3D2);
        placeTwips(Option3D2[static_cast<std::size_t>(i)], 180, 90 + i * 300, 1035, 255);
    }

    Command3D4 = button(this, QStringLiteral("3"), kGenerate, 3600, 2040, 540);
    Command3D5 = button(this, QStringLiteral("4"), kGenerate, 4170, 2040, 540);
    Command3D3 = button(this, QStringLiteral("5"), kGenerate, 4740, 2040, 540);
    Command3D6 = button(this, QStringLiteral("6"), kGenerate, 5310, 2040, 540);
    Command3D7 = button(this, QStringLiteral("7"), kGenerate, 5880, 2040, 540);
    Command3D8 = button(this, QStringLiteral("8"), kGenerate, 6450, 2040, 540);
    Command3D9 = button(this, QStringLiteral("9"), kGenerate, 7020, 2040, 540);
    Command3D10 = button(this, QStringLiteral("10"), kGenerate, 7590, 2040, 585);

    Command3D1 = button(this, QStringLiteral("Állj !"), QColor(255, 0, 0), 3600, 2580, 2220);
    Check3D1 = new CheckBox3D(QStringLiteral("Gyors mód"), this);
    placeTwips(Check3D1, 5955, 2640, 2220, 255);

    Command3D11 = button(this, QStringLiteral("Állományba ment"), QColor(0, 0, 0), 3600, 3120, 2220);
    Command3D12 = button(this, QStringLiteral("Eloszlás"), QColor(0, 128, 0), 5955, 3120, 2220);
    Command3D14 = button(this, QStringLiteral("Kulcs betölt"), QColor(128, 0, 128), 3600, 3600, 2220);
    Command3D13 = button(this, QStringLiteral("Meglévő k."), QColor(0, 128, 128), 5955, 3600, 2220);
    Command3D15 = button(this, QStringLiteral("Töröl"), QColor(128, 0, 0), 3600, 4080, 2220);
    Command3D2 = button(this, QStringLiteral("Vége"), QColor(255, 0, 0), 5955, 4080, 2220);

    Picture2 = new ProgressBar(this);
    placeTwips(Picture2, 3600, 4680, 4575, 255);
    Label1 = label(this, {}, 3600, 5100, 2220);
    Label2 = label(this, {}, 5955, 5100, 2220);

    busy = BusyState(this, Command3D1);

    const std::pair<Button3D*, void (Hibasak::*)()> handlers[] = {
        {Command3D4, &Hibasak::Command3D4_Click},   {Command3D5, &Hibasak::Command3D5_Click},
        {Command3D3, &Hibasak::Command3D3_Click},   {Command3D6, &Hibasak::Command3D6_Click},
        {Command3D7, &Hibasak::Command3D7_Click},   {Command3D8, &Hibasak::Command3D8_Click},
        {Command3D9, &Hibasak::Command3D9_Click},   {Command3D10, &Hibasak::Command3D10_Click},
        {Command3D1, &Hibasak::Command3D1_Click},   {Command3D11, &Hibasak::Command3D11_Click},
        {Command3D12, &Hibasak::Command3D12_Click}, {Command3D13, &Hibasak::Command3D13_Click},
        {Command3D14, &Hibasak::Command3D14_Click}, {Command3D15, &Hibasak::Command3D15_Click},
        {Command3D2, &Hibasak::Command3D2_Click}};
    for (const auto& [b, handler] : handlers) connect(b, &QPushButton::clicked, this, handler);
    connect(Check3D1, &QCheckBox::clicked, this, &Hibasak::Check3D1_Click);
    connect(List1, &QAbstractItemView::doubleClicked, this, &Hibasak::List1_DblClick);
    connect(List2, &QAbstractItemView::doubleClicked, this, &Hibasak::List2_DblClick);
    connect(Spin1, &SpinButton::spinUp, this, &Hibasak::Spin1_SpinUp);
    connect(Spin1, &SpinButton::spinDown, this, &Hibasak::Spin1_SpinDown);
    Text1->clearOnDoubleClick();
}

Hibasak::~Hibasak() = default;

void Hibasak::Form_Load() {
    store.clear();
    quickMode = 0;
    stopFlag = 1;
    Command3D1->setEnabled(true);
    Check3D1->setChecked(false);
    Option3D1[0]->setChecked(true);
    Option3D2[0]->setChecked(true);
    List1->clear();
    List2->clear();
    List1->show();
    List2->hide();
    Text1->clear();
    Label1->clear();
    Label2->clear();
    CMDialog1.setFileName({});
}

void Hibasak::DrawProgress(std::int64_t counter) {
    if (!Picture2->DrawProgress(counter)) return;
    Label1->setText(q(suite::plain(store.rowCounter())));
    // At once: in quick mode no event is handled until the generation ends.
    Label1->repaint();
}

void Hibasak::generate(int k) {
    if (busy.isBusy()) return;
    const QDateTime start = QDateTime::currentDateTime();
    const std::optional<std::int16_t> n = suite::toInt16(suite::val(Text1->text().toStdString()));
    const int errors = selected(Option3D1) + 1;
    switch (checkInput(n, k, errors)) {
    case InputCheck::BadNumber:
        messageBox(this, QStringLiteral("Hibás SZÁM megadás !"), kGenerationTitle, MsgIcon::Critical);
        Text1->clear();
        return;
    case InputCheck::BadRowSize:
        messageBox(this, QStringLiteral("Hibás SZÁM-TIPUS megadás !"), kGenerationTitle, MsgIcon::Critical);
        Text1->clear();
        return;
    case InputCheck::NothingToDo: return;
    case InputCheck::Ok: break;
    }
    CMDialog1.setFileName(q(suggestedFileName(*n, k, errors)));
    const int passes = selected(Option3D2) + 1;
    suite::Binomial(*n, k, Picture2->total);

    stopFlag = 0;
    busy.begin();
    if (Command3D1->isEnabled()) Command3D1->setFocus();
    List1->clear();
    Picture2->clear();

    Run run(*this);
    const GenerationResult result = errorwheel::generate(store, GenerationSettings{*n, k, errors, passes}, run);
    if (result.end == GenerationEnd::StoreFull)
        messageBox(this, QStringLiteral("Tömb betelt !"), kGenerationTitle, MsgIcon::Critical);

    std::vector<std::string> lines = listingLines(store, k);
    const std::size_t wanted = lines.size();
    if (static_cast<std::size_t>(List1->addItems(std::move(lines))) < wanted)
        messageBox(this, QStringLiteral("Lista betelt !"), kGenerationTitle, MsgIcon::Critical);
    DrawProgress(result.counter);
    Label1->setText(q(suite::plain(List1->count())));
    Label2->setText(q(suite::formatHms(start.secsTo(QDateTime::currentDateTime()))));
    stopFlag = 1;
    busy.end();
}

void Hibasak::Command3D1_Click() { stopFlag = 1; }

void Hibasak::Check3D1_Click() {
    if (busy.isBusy()) return;
    const bool quick = Check3D1->isChecked();
    Command3D1->setEnabled(!quick);
    quickMode = quick ? 1 : 0;
}

void Hibasak::Command3D11_Click() {
    if (busy.isBusy()) return;
    if (List1->count() == 0) return;
    CMDialog1.presetSave(CMDialog1.fileName());
    const std::optional<QString> path = CMDialog1.showSave(this);
    if (!path) return;
    if (!suite::writeLinesAtomic(path->toStdString(), savedLines(List1->items())))
        showSaveFailure(this, *path, kFileTitle);
}

void Hibasak::Command3D12_Click() {
    if (busy.isBusy()) return;
    if (List1->count() == 0) return;
    List2->clear();
    List2->show();
    List1->hide();
    List2->addItems(distributionLines(List1->items()));
}

void Hibasak::Command3D13_Click() {
    Gyari window(CMDialog1, this);
    gyari_ = &window;
    window.Form_Load();
    window.exec();
    gyari_ = nullptr;
}

void Hibasak::Command3D14_Click() {
    if (busy.isBusy()) return;
    CMDialog1.presetOpen();
    const std::optional<QString> path = CMDialog1.showOpen(this);
    if (!path) return;
    std::optional<std::vector<std::string>> fields = suite::readWheelFile(path->toStdString());
    if (!fields) return;
    Command3D15_Click();
    BusyScope scope(busy);
    LoadResult result = loadWheel(*fields, store);
    List1->addItems(std::move(result.lines));
    switch (result.end) {
    case LoadEnd::Faulty:
        messageBox(this, QStringLiteral("Hibás kulcsformátum !"), kFileTitle, MsgIcon::Critical);
        break;
    case LoadEnd::Overflow:
        messageBox(this, QStringLiteral("Tömb betelt !"), kGenerationTitle, MsgIcon::Critical);
        break;
    case LoadEnd::Complete:
        Text1->setText(q(suite::plain(result.numberCount)));
        Label1->setText(q(suite::plain(List1->count())));
        break;
    }
}

void Hibasak::Command3D15_Click() {
    store.clear();
    List1->clear();
    List2->clear();
    Picture2->clear();
    Label1->clear();
    Label2->clear();
    Text1->clear();
}

void Hibasak::Command3D2_Click() {
    if (busy.isBusy()) return;
    emit endProgram();
}

void Hibasak::List1_DblClick() {
    if (List2->count() == 0) return;
    List1->hide();
    List2->show();
}

void Hibasak::List2_DblClick() {
    List2->hide();
    List1->show();
}

void Hibasak::spin(int step) {
    // A value past 16 bits counts as the nearest 16-bit bound.
    const double v = suite::val(Text1->text().toStdString());
    const std::optional<std::int16_t> read = suite::toInt16(v);
    int n = read ? *read : (v > 0 ? INT16_MAX : INT16_MIN);
    n += step;
    if (step > 0 && n > kMaxNumber) n = kMaxNumber;
    if (step < 0 && n < 0) n = 0;
    Text1->setText(q(suite::plain(n)));
}

void Hibasak::Spin1_SpinUp() { spin(1); }
void Hibasak::Spin1_SpinDown() { spin(-1); }

void Hibasak::mouseMoveEvent(QMouseEvent* e) {
    // The hourglass over the background for as long as a generation runs.
    if (stopFlag == 0) setCursor(Qt::WaitCursor);
    QWidget::mouseMoveEvent(e);
}

void Hibasak::closeEvent(QCloseEvent* e) {
    // Closing ends the program; a running generation stops at its next
    // hand-over and its click returns before the program goes.
    stopFlag = 1;
    e->accept();
    emit endProgram();
}

}  // namespace errorwheel
