#include "drawreplay/quinteval/fokep.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "common/core/drawline.h"
#include "common/core/numtext.h"
#include "common/core/wheelfile.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"
#include "drawreplay/quinteval/info.h"
#include "drawreplay/quinteval/kenorogz.h"
#include "drawreplay/quinteval/nyeroszam.h"
#include "drawreplay/quinteval/rogz5.h"
#include "drawreplay/quinteval/waitcursor.h"
#include "drawreplay/replay5.h"

namespace drawreplay {

using namespace suite::ui;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

Label* label(QWidget* parent, const QString& text, int left, int top, int width) {
    auto* l = new Label(text, parent);
    placeTwips(l, left, top, width, 255);
    return l;
}

Button3D* button(QWidget* parent, const QString& caption, QColor colour, int left, int top) {
    auto* b = new Button3D(caption, colour, parent);
    placeTwips(b, left, top, 1695, 375);
    return b;
}

// The 32 by 32 picture of the window: a lottery ball.
QPixmap ballIcon() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(12, 10, 20);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(200, 0, 0));
    p.setBrush(g);
    p.setPen(QColor(120, 0, 0));
    p.drawEllipse(1, 1, 30, 30);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(8, 8, 16, 16);
    p.setPen(Qt::black);
    QFont f = p.font();
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(8, 8, 16, 16), Qt::AlignCenter, QStringLiteral("5"));
    return pm;
}

}  // namespace

Fokep::Fokep(QWidget* parent) : QWidget(parent), nyeroszam_(std::make_unique<Nyeroszam>()) {
    setObjectName("FOKEP");
    setWindowTitle(QStringLiteral(" 5-s LOTTÓ kiértékelés, kulcsrögzítés.   Velmoro-Soft/2014"));
    setClientSizeTwips(this, 9000, 5820);
    setBackground(this, QColor(192, 192, 192));

    List1 = new ListBox(false, this);
    placeTwips(List1, 120, 120, 2655, 4815);
    Label2 = label(this, {}, 120, 5010, 1215);
    Label1 = label(this, {}, 1560, 5010, 1215);
    List2 = new ListBox(false, this);
    placeTwips(List2, 2955, 120, 1935, 1620);
    List3 = new ListBox(false, this);
    placeTwips(List3, 2955, 1860, 1935, 3075);
    Label11 = label(this, {}, 2955, 5010, 1935);

    Label3 = label(this, QStringLiteral("Tól:"), 5100, 150, 495);
    Text3 = new TextBox(this);
    placeTwips(Text3, 5640, 120, 855, 285);
    Label4 = label(this, QStringLiteral("Ig:"), 6660, 150, 375);
    Text2 = new TextBox(this);
    placeTwips(Text2, 7080, 120, 855, 285);
    Picture1 = new QLabel(this);
    Picture1->setPixmap(ballIcon());
    placeTwips(Picture1, 8280, 60, 480, 480);

    Label9 = label(this, QStringLiteral("Húzott számok:"), 5100, 630, 1335);
    Label10 = label(this, {}, 6480, 630, 2400);
    Label6 = label(this, QStringLiteral("Össz találat :"), 5100, 960, 1335);
    Label5 = label(this, {}, 6480, 960, 2400);
    Label7 = label(this, {}, 6480, 1290, 2400);

    Command3D1 = button(this, QStringLiteral("Kezdés"), QColor(0, 0, 255), 5100, 2520);
    Command3D3 = button(this, QStringLiteral("Kulcs választás"), QColor(0, 0, 0), 7020, 2520);
    Command3D4 = button(this, QStringLiteral("Nyerőszámok"), QColor(0, 128, 0), 5100, 3000);
    Command3D5 = button(this, QStringLiteral("Saját kulcs"), QColor(128, 0, 128), 7020, 3000);
    Command3D6 = button(this, QStringLiteral("Info"), QColor(0, 128, 128), 5100, 3480);
    Command3D2 = button(this, QStringLiteral("Vége"), QColor(255, 0, 0), 7020, 3480);

    Label8 = label(this, {}, 120, 5400, 8760);

    connect(Command3D1, &QPushButton::clicked, this, &Fokep::Command3D1_Click);
    connect(Command3D3, &QPushButton::clicked, this, &Fokep::Command3D3_Click);
    connect(Command3D4, &QPushButton::clicked, this, &Fokep::Command3D4_Click);
    connect(Command3D5, &QPushButton::clicked, this, &Fokep::Command3D5_Click);
    connect(Command3D6, &QPushButton::clicked, this, &Fokep::Command3D6_Click);
    connect(Command3D2, &QPushButton::clicked, this, &Fokep::Command3D2_Click);
    connect(List1, &QAbstractItemView::clicked, this, &Fokep::List1_Click);
    Text2->clearOnDoubleClick();
    Text3->clearOnDoubleClick();
}

Fokep::~Fokep() = default;

Rogz5* Fokep::drawEntry() const { return rogz5_.data(); }
Kenorogz* Fokep::wheelEditor() const { return kenorogz_.data(); }
Info* Fokep::about() const { return info_.data(); }

bool Fokep::Form_Load() {
    centreOnScreen(this);
    const auto history = suite::readDrawHistory(programFolder(), suite::kLotto5CopyName);
    if (!history) {
        messageBox(this,
                   QStringLiteral("Nincsenek rögzítve a nyerőszámok !\rTöltse le a ") + kDrawResultsPage +
                       QStringLiteral(" oldalról, vagy rögzítse!"),
                   kTitle, MsgIcon::Critical);
        return false;
    }
    std::vector<std::string> lines = history->lines;
    if (lines.empty()) lines.emplace_back();  // an empty file still gives one line
    // The first four characters of the newest line, and a blank.
    const QString newest = q(lines.back()).left(4) + QLatin1Char(' ');
    Text2->setText(newest);
    Text3->setText(newest);
    newest_ = static_cast<int>(wholeValue(newest.toStdString()));
    nyeroszam_->setDraws(std::move(lines));
    return true;
}

void Fokep::Command3D3_Click() {
    CMDialog1.presetOpen();
    CMDialog1.recallLastPath();
    CMDialog1.setFilter(QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt"));
    CMDialog1.setFilterIndex(1);
    const auto path = CMDialog1.showOpen(this);
    if (!path) return;
    Label8->setText(*path);
    const auto rows = suite::readWheelFile(QFile::encodeName(*path).toStdString());
    if (!rows) return;
    List1->clear();
    List1->addItems(*rows);
    Label2->setText(QString::number(rows->size()));
}

void Fokep::Command3D1_Click() {
    List1->clear();
    List2->clear();
    List3->clear();
    const ReplayBounds b =
        replayBounds(wholeValue(Text3->text().toStdString()), wholeValue(Text2->text().toStdString()), newest_);
    if (b.toReset) Text2->setText(QString::number(b.to));
    if (b.nothing) return;
    if (b.fromReset) Text3->setText(QStringLiteral("1"));

    const WaitCursor wait;
    const auto history = suite::readDrawHistory(programFolder(), suite::kLotto5CopyName);
    if (!history || !history->findSerial(b.from)) {
        messageBox(this,
                   QStringLiteral("A ") + QString::number(b.from) +
                       QStringLiteral(". húzás nincs a rögzített nyerőszámok között !"),
                   kTitle, MsgIcon::Critical);
        return;
    }
    Text3->setText(q(suite::str(b.from)));
    const auto rows = suite::readWheelFile(QFile::encodeName(Label8->text()).toStdString());
    if (!rows) return;

    QElapsedTimer shown;
    shown.start();
    const ReplayResult r = replayWheel(*history, Wheel5(*rows), b.from, b.to, [&](long long k) {
        // The from box counts the draws; repainted now and then, not per draw.
        if (shown.elapsed() < 50) return;
        shown.restart();
        Text3->setText(q(suite::str(k)));
        Text3->repaint();
    });
    Text3->setText(q(suite::str(r.lastDraw)));
    List1->addItems(r.wheelLines);
    List3->addItems(r.hitLines);
    if (r.outcome == ReplayOutcome::MalformedRow) {
        messageBox(this, QStringLiteral("Hibás kulcsformátum !"), kTitle, MsgIcon::Critical);
        return;
    }
    List2->addItems(distributionLines(r.distribution));
    Label1->setText(q(suite::str(List1->count())));
    Label11->setText(QString::number(r.wheelNumberCount));
    if (r.singleDraw) {
        Label5->setText(q(suite::str(r.commonCount)));
        Label7->setText(q(r.commonNumbers));
        Label10->setText(q(r.drawnText));
    } else {
        Label5->clear();
        Label7->clear();
        Label10->clear();
    }
}

template <class W>
W* Fokep::openModal(QPointer<W>& slot) {
    if (slot) return slot.data();
    auto* w = new W(this);
    w->setWindowFlag(Qt::Dialog);
    w->setWindowModality(Qt::ApplicationModal);
    w->setAttribute(Qt::WA_DeleteOnClose);
    slot = w;
    return w;
}

void Fokep::Command3D4_Click() {
    Rogz5* w = openModal(rogz5_);
    w->Form_Load();
    centreOnScreen(w);
    w->show();
}

void Fokep::Command3D5_Click() {
    Kenorogz* w = openModal(kenorogz_);
    w->Form_Load();
    centreOnScreen(w);
    w->show();
}

void Fokep::Command3D6_Click() {
    Info* w = openModal(info_);
    centreOnScreen(w);
    w->show();
}

void Fokep::Command3D2_Click() { emit endProgram(); }

void Fokep::Form_DblClick() {
    nyeroszam_->show();
    nyeroszam_->raise();
}

void Fokep::mouseDoubleClickEvent(QMouseEvent* e) {
    QWidget::mouseDoubleClickEvent(e);
    Form_DblClick();
}

void Fokep::List1_Click() {
    const int row = List1->currentIndexRow();
    if (row >= 0) Label2->setText(QString::number(row + 1));
}

void Fokep::closeEvent(QCloseEvent* e) {
    e->accept();
    emit endProgram();
}

}  // namespace drawreplay
