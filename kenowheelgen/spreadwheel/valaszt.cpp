#include "kenowheelgen/spreadwheel/valaszt.h"

#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <cmath>

#include "common/core/numtext.h"
#include "common/ui/dialogs.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"
#include "kenowheelgen/spreadwheel/picture.h"

namespace kenowheelgen {

using namespace suite::ui;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The pattern of the number buttons (element 0 of Command3D2) and the step
// between their rows and columns.
constexpr int kNumberLeft = -165, kNumberTop = 60, kNumberWidth = 360, kNumberHeight = 345, kStep = 365;
// Element 0 (group 1) and element 15 (group 16) of the group rows.
struct Column {
    int option, min, max, size;
};
constexpr Column kColumns[2] = {{2610, 3360, 3915, 4455}, {5070, 5820, 6375, 6915}};
constexpr int kOptionTop = 375, kBoxTop = 345;

QString numberCaption(int n) { return QLatin1Char(' ') + QString::number(n) + QLatin1Char(' '); }
QString groupTip(int g) { return QLatin1Char(' ') + QString::number(g) + QLatin1Char(' '); }

QColor colourOf(int g) {
    const Rgb c = groupColour(g);
    return QColor(c.red, c.green, c.blue);
}

Label* label(QWidget* parent, const QString& text, int left, int top, int width, int height) {
    auto* l = new Label(text, parent);
    placeTwips(l, left, top, width, height);
    return l;
}

Button3D* button(QWidget* parent, const QString& caption, QColor colour, int left) {
    auto* b = new Button3D(caption, colour, parent);
    placeTwips(b, left, 6045, 1155, 375);
    return b;
}

}  // namespace

Valaszt::Valaszt(SpreadWheelState& state, QLabel* mainLabel6, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), mainLabel6_(mainLabel6) {
    setObjectName("valaszt");
    // The close box unloads the form; the marking state stays.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(" Csoportosított kulcsgenerálás (30/90)") + QString(12, ' ') +
                   QStringLiteral("Velmoro-Soft/2009"));
    setClientSizeTwips(this, 8040, 6675);
    setBackground(this, QColor(236, 233, 216));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    for (int n = 0; n <= kMaxNumber; ++n) {
        auto* b = new Button3D(n == 0 ? QStringLiteral("Command3D2") : QString(), Qt::black, this);
        // Checked is the marked style: the button stays sunken.
        b->setCheckable(true);
        placeTwips(b, kNumberLeft, kNumberTop, kNumberWidth, kNumberHeight);
        b->hide();
        Command3D2[n] = b;
        if (n > 0) connect(b, &QPushButton::clicked, this, [this, n] { Command3D2_Click(n); });
    }

    // The option captions are drawn larger than the rest, as far as the
    // narrow option buttons let them.
    QFont optionFont = bold;
    optionFont.setPixelSize(twipsToPixels(255) - 3);
    for (int k = 0; k < kGroups; ++k) {
        const Column& col = kColumns[k / 15];
        Option3D1[k] = new Option3D(QLatin1Char(' ') + QString::number(k + 1), colourOf(k + 1), this);
        Option3D1[k]->setFont(optionFont);
        placeTwips(Option3D1[k], col.option, kOptionTop, 675, 255);
        Text1[k] = new TextBox(this);
        placeTwips(Text1[k], col.min, kBoxTop, 375, 315);
        Text2[k] = new TextBox(this);
        placeTwips(Text2[k], col.max, kBoxTop, 375, 315);
        Label4[k] = label(this, {}, col.size, kBoxTop, 375, 315);
        Label4[k]->setAlignment(Qt::AlignCenter);
        Text1[k]->clearOnDoubleClick();
        Text2[k]->clearOnDoubleClick();
        // Only elements 0 and 15 exist before the load step.
        if (k % 15 != 0) {
            Option3D1[k]->hide();
            Text1[k]->hide();
            Text2[k]->hide();
            Label4[k]->hide();
        }
    }
    for (int c = 0; c < 2; ++c) {
        Label2[c] = label(this, QStringLiteral("MIN   MAX"), c ? 5760 : 3300, 60, 1095, 255);
        Label3[c] = label(this, QStringLiteral("DB"), c ? 6960 : 4500, 60, 375, 240);
        QPalette p = Label3[c]->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        Label3[c]->setPalette(p);
    }

    Command3D4 = button(this, QStringLiteral("Kiválaszt"), QColor(0, 0, 255), 2445);
    Command3D3 = button(this, QStringLiteral("Töröl"), Qt::black, 3900);
    Label1 = label(this, {}, 5310, 6075, 435, 315);
    Picture1 = new QLabel(this);
    placeTwips(Picture1, 5865, 5940, 525, 540);
    Picture1->setPixmap(cubePicture(std::min(Picture1->width(), Picture1->height()) - 2));
    Picture1->setAlignment(Qt::AlignCenter);
    Command3D1 = button(this, QStringLiteral("Mégsem"), QColor(255, 0, 0), 6690);

    connect(Command3D4, &QPushButton::clicked, this, &Valaszt::Command3D4_Click);
    connect(Command3D3, &QPushButton::clicked, this, &Valaszt::Command3D3_Click);
    connect(Command3D1, &QPushButton::clicked, this, &Valaszt::Command3D1_Click);
}

void Valaszt::Form_Load() {
    centreOnScreen(this);
    Option3D1[0]->setChecked(true);
    MarkingState& m = state_.marking;
    m.markedCount = 0;
    Label1->clear();
    for (int n = 1; n <= kMaxNumber; ++n) {
        m.marked[n] = 0;
        for (int g = 1; g <= kGroups; ++g) m.member[g][n] = 0;
        const int r = (n - 1) / 5;
        const int c = n - 5 * r;
        Button3D* b = Command3D2[n];
        placeTwips(b, kNumberLeft + kStep * c, kNumberTop + kStep * r, kNumberWidth, kNumberHeight);
        b->setText(numberCaption(n));
        b->show();
        setMarkedStyle(n, 0);
    }
    // Each column grows down from its element: groups 1..15, then 16..30.
    for (int k = 0; k < kGroups; ++k) {
        const Column& col = kColumns[k / 15];
        const int j = k % 15;
        moveTwips(Option3D1[k], col.option, kOptionTop + kStep * j);
        moveTwips(Text1[k], col.min, kBoxTop + kStep * j);
        moveTwips(Text2[k], col.max, kBoxTop + kStep * j);
        moveTwips(Label4[k], col.size, kBoxTop + kStep * j);
        for (QWidget* w : std::initializer_list<QWidget*>{Option3D1[k], Text1[k], Text2[k], Label4[k]}) w->show();
    }
}

void Valaszt::showModal() {
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &Valaszt::hidden, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    loop.exec();
}

void Valaszt::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    emit hidden();
}

int Valaszt::activeGroup() const {
    for (int k = 0; k < kGroups; ++k)
        if (Option3D1[k]->isChecked()) return k + 1;
    return 0;
}

int Valaszt::markedStyle(int i) const { return Command3D2[i]->isChecked() ? 2 : 0; }

void Valaszt::setMarkedStyle(int i, int style) { Command3D2[i]->setChecked(style == 2); }

void Valaszt::addToSize(int g, int delta) {
    Label* size = Label4[g - 1];
    const double now = suite::val(size->text().toStdString());
    size->setText(q(suite::plain(std::llround(now) + delta)));
}

void Valaszt::Command3D2_Click(int i) {
    if (i < 1 || i > kMaxNumber) return;
    MarkingState& m = state_.marking;
    Button3D* b = Command3D2[i];
    if (m.marked[i] == 1) {
        setMarkedStyle(i, 0);
        b->setTextColor(Qt::black);
        b->setText(numberCaption(i));
        b->setToolTip({});
        m.marked[i] = 0;
        --m.markedCount;
        Label1->setText(q(suite::str(m.markedCount)));
        for (int g = 1; g <= kGroups; ++g) {
            if (m.member[g][i] == 1) {
                m.member[g][i] = 0;
                addToSize(g, -1);
                break;
            }
        }
        return;
    }
    setMarkedStyle(i, 2);
    ++m.markedCount;
    if (const int g = activeGroup(); g != 0) {
        b->setTextColor(Option3D1[g - 1]->textColor());
        b->setToolTip(groupTip(g));
        // Raised, not set: a number that a wheel load unmarked while it was
        // still in this group gets 2, which counts as no membership.
        ++m.member[g][i];
        addToSize(g, +1);
    }
    m.marked[i] = 1;
    Label1->setText(q(suite::str(m.markedCount)));
}

void Valaszt::Command3D3_Click() {
    MarkingState& m = state_.marking;
    m.markedCount = 0;
    for (int k = 0; k < kGroups; ++k) {
        Text1[k]->clear();
        Text2[k]->clear();
        Label4[k]->clear();
    }
    Label1->clear();
    for (int n = 1; n <= kMaxNumber; ++n) {
        m.marked[n] = 0;
        for (int g = 1; g <= kGroups; ++g) m.member[g][n] = 0;
        setMarkedStyle(n, 0);
        Command3D2[n]->setTextColor(Qt::black);
        Command3D2[n]->setToolTip({});
    }
}

void Valaszt::Command3D4_Click() {
    LimitBoxes boxes;
    for (int k = 0; k < kGroups; ++k) {
        boxes.min[k] = Text1[k]->text().toStdString();
        boxes.max[k] = Text2[k]->text().toStdString();
        boxes.size[k] = Label4[k]->text().toStdString();
    }
    const int failed = applyLimits(boxes, state_.marking);
    // The boxes show their tidied texts up to the failing group; the later
    // ones are untouched.
    const int shown = failed ? failed : kGroups;
    for (int k = 0; k < shown; ++k) {
        Text1[k]->setText(q(boxes.min[k]));
        Text2[k]->setText(q(boxes.max[k]));
    }
    if (failed) {
        messageBox(this,
                   QStringLiteral("Hibás adat összefüggés az") + q(suite::str(failed)) +
                       QStringLiteral(". csoportban !"),
                   kTitle, MsgIcon::Critical);
        return;
    }
    if (mainLabel6_) mainLabel6_->setText(q(suite::str(state_.marking.markedCount)));
    hide();
}

void Valaszt::Command3D1_Click() { hide(); }

}  // namespace kenowheelgen
