#include "wheelgen/groupwheel/valaszt.h"

#include <QCloseEvent>
#include <QLabel>
#include <cmath>

#include "common/core/numtext.h"
#include "common/core/textfile.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"

namespace wheelgen {

using namespace suite::ui;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
double valueOf(const QString& text) { return suite::val(text.toStdString()); }

struct Group {
    const char* caption;
    QColor colour;
};

const std::array<Group, kGroups> kGroupLook{{
    {"első", QColor(0, 0, 255)},
    {"második", QColor(255, 224, 192)},
    {"harmadik", QColor(255, 0, 0)},
    {"negyedik", QColor(255, 0, 255)},
    {"ötödik", QColor(255, 255, 0)},
    {"hatodik", QColor(0, 255, 0)},
    {"hetedik", QColor(0, 255, 255)},
    {"nyolcadik", QColor(192, 192, 255)},
    {"kilencedik", QColor(255, 128, 0)},
    {"tizedik", QColor(0, 128, 0)},
}};

// Template of the number buttons (element 0 of Command3D2).
constexpr int kTemplateLeft = 120, kTemplateTop = 105, kNumberWidth = 360, kNumberHeight = 345;
constexpr int kNumberStep = 365;

// Group rows: element 0 of each array, the rest follow in the load step.
constexpr int kOptionTop = 735, kOptionHeight = 255, kOptionGap = 165;
constexpr int kBoxTop = 705, kBoxWidth = 375, kBoxHeight = 315, kBoxGap = 105;
constexpr int kMinLeft = 4185, kMaxLeft = 4740, kSizeLeft = 5280;
constexpr int kAzonLeft = 5865, kAzonLastLeft = 5850, kTapadLeft = 6420;

QString numberCaption(int i) { return QLatin1Char(' ') + QString::number(i) + QLatin1Char(' '); }

Button3D* button(QWidget* parent, const QString& caption, int left, int top) {
    auto* b = new Button3D(caption, Qt::black, parent);
    placeTwips(b, left, top, 1455, 375);
    return b;
}

Label* label(QWidget* parent, const QString& text, int left, int top, int width, int height) {
    auto* l = new Label(text, parent);
    placeTwips(l, left, top, width, height);
    return l;
}

}  // namespace

Valaszt::Valaszt(GroupWheelState& state, QWidget* mainWindow, QLabel* mainLabel6, std::function<void()> showViewer,
                 QWidget* parent)
    : QWidget(parent, Qt::Window),
      state_(state),
      mainWindow_(mainWindow),
      mainLabel6_(mainLabel6),
      showViewer_(std::move(showViewer)) {
    setObjectName("valaszt");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("  LOTTO - KENÓ kulcsgenerálás.") + QString(20, ' ') +
                   QStringLiteral("Velmoro-Soft/2006"));
    setClientSizeTwips(this, 6960, 6780);

    // The number buttons exist with the window, so the array never holds a
    // null; the load step places, captions and shows them.
    for (int i = 0; i <= kMaxNumber; ++i) {
        auto* b = new Button3D({}, Qt::black, this);
        // Checked is the marked style: the button stays sunken.
        b->setCheckable(true);
        placeTwips(b, kTemplateLeft, kTemplateTop, kNumberWidth, kNumberHeight);
        b->hide();
        Command3D2[i] = b;
        if (i > 0) connect(b, &QPushButton::clicked, this, [this, i] { Command3D2_Click(i); });
    }

    Label1 = label(this, {}, 2985, 255, 435, 315);
    Label2 = label(this, QStringLiteral("MIN   MAX"), 4125, 345, 1095, 255);
    Label3 = label(this, QStringLiteral("DB"), 5325, 345, 375, 315);
    Label5 = label(this, QStringLiteral("Azon  Tapad."), 5730, 345, 1170, 255);

    for (int k = 0; k < kGroups; ++k) {
        Option3D1[k] = new Option3D(QString::fromUtf8(kGroupLook[k].caption), kGroupLook[k].colour, this);
        placeTwips(Option3D1[k], 2760, kOptionTop, 1275, kOptionHeight);
        Label4[k] = label(this, {}, kSizeLeft, kBoxTop, kBoxWidth, kBoxHeight);
    }
    for (int k = 0; k < kLimitBoxes; ++k) {
        Text1[k] = new TextBox(this);
        Text2[k] = new TextBox(this);
        const bool row = k < kGroups;
        placeTwips(Text1[k], row ? kMinLeft : (k == 19 ? kAzonLastLeft : kAzonLeft), kBoxTop, kBoxWidth, kBoxHeight);
        placeTwips(Text2[k], row ? kMaxLeft : kTapadLeft, kBoxTop, kBoxWidth, kBoxHeight);
        Text1[k]->clearOnDoubleClick();
        Text2[k]->clearOnDoubleClick();
    }

    Command3D4 = button(this, QStringLiteral("Kiválaszt"), 3390, 5190);
    Command3D3 = button(this, QStringLiteral("Töröl"), 5280, 5190);
    SSCommand1 = button(this, QStringLiteral("Jelölés ment"), 3390, 5692);
    SSCommand2 = button(this, QStringLiteral("Jelölés vissza"), 5280, 5700);
    Command3D5 = button(this, QStringLiteral("Segít"), 3390, 6195);
    Command3D1 = button(this, QStringLiteral("Mégsem"), 5280, 6195);

    connect(Command3D4, &QPushButton::clicked, this, &Valaszt::Command3D4_Click);
    connect(Command3D3, &QPushButton::clicked, this, &Valaszt::Command3D3_Click);
    connect(SSCommand1, &QPushButton::clicked, this, &Valaszt::SSCommand1_Click);
    connect(SSCommand2, &QPushButton::clicked, this, &Valaszt::SSCommand2_Click);
    connect(Command3D5, &QPushButton::clicked, this, &Valaszt::Command3D5_Click);
    connect(Command3D1, &QPushButton::clicked, this, &Valaszt::Command3D1_Click);
}

void Valaszt::Form_Load() {
    centreOnScreen(this);
    Option3D1[0]->setChecked(true);
    MarkingState& m = state_.marking;
    m.markedCount = 0;
    Label1->clear();
    m.groupIdentity.fill(0);
    m.adjacency.fill(0);
    for (int i = 1; i <= kMaxNumber; ++i) {
        m.marked[i] = 0;
        for (int g = 1; g <= kGroups; ++g) m.member[g][i] = 0;
        const int r = (i - 1) / 5;
        const int c = i - 5 * r;
        Button3D* b = Command3D2[i];
        placeTwips(b, kTemplateLeft + kNumberStep * c, kTemplateTop + kNumberStep * r, kNumberWidth, kNumberHeight);
        b->setText(numberCaption(i));
        b->show();
        setMarkedStyle(i, 0);
    }
    for (int k = 0; k < kGroups; ++k) {
        const int boxTop = kBoxTop + k * (kBoxHeight + kBoxGap);
        moveTwips(Option3D1[k], 2760, kOptionTop + k * (kOptionHeight + kOptionGap));
        moveTwips(Text1[k], kMinLeft, boxTop);
        moveTwips(Text2[k], kMaxLeft, boxTop);
        moveTwips(Label4[k], kSizeLeft, boxTop);
    }
    // The Azon and Tapad. boxes of group g stand in the row of group g.
    for (int k = kGroups; k < kLimitBoxes; ++k) {
        Text1[k]->move(Text1[k]->x(), Text1[19 - k]->y());
        Text2[k]->move(Text2[k]->x(), Text2[19 - k]->y());
    }
}

int Valaszt::activeGroup() const {
    for (int k = 0; k < kGroups; ++k)
        if (Option3D1[k]->isChecked()) return k + 1;
    return 0;
}

int Valaszt::markedStyle(int i) const { return Command3D2[i]->isChecked() ? 2 : 0; }

void Valaszt::setMarkedStyle(int i, int style) {
    Button3D* b = Command3D2[i];
    b->setChecked(style == 2);
    QFont f = b->font();
    f.setBold(style == 2);
    b->setFont(f);
}

void Valaszt::addToSize(int g, int delta) {
    Label* size = Label4[g - 1];
    size->setText(q(suite::plain(std::llround(valueOf(size->text())) + delta)));
}

void Valaszt::Command3D2_Click(int i) {
    if (i < 1 || i > kMaxNumber) return;
    MarkingState& m = state_.marking;
    Button3D* b = Command3D2[i];
    if (m.marked[i] == 1) {
        setMarkedStyle(i, 0);
        b->setTextColor(Qt::black);
        b->setText(numberCaption(i));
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
    m.groupIdentity.fill(0);
    m.adjacency.fill(0);
    for (int k = 0; k < kLimitBoxes; ++k) {
        Text1[k]->clear();
        Text2[k]->clear();
    }
    Label1->clear();
    for (Label* size : Label4) size->clear();
    for (int i = 1; i <= kMaxNumber; ++i) {
        m.marked[i] = 0;
        for (int g = 1; g <= kGroups; ++g) m.member[g][i] = 0;
        setMarkedStyle(i, 0);
        Command3D2[i]->setTextColor(Qt::black);
    }
}

void Valaszt::relationError(int g) {
    messageBox(this,
               QStringLiteral("Hibás adat összefüggés az") + q(suite::str(g)) + QStringLiteral(". csoportban !"),
               kTitle, MsgIcon::Critical);
}

void Valaszt::Command3D4_Click() {
    MarkingState& m = state_.marking;
    std::array<double, kGroups + 1> size{};
    for (int g = 1; g <= kGroups; ++g) size[g] = valueOf(Label4[g - 1]->text());

    for (int g = 1; g < kGroups; ++g) {
        if (size[g] == 0 && size[g + 1] != 0) {
            messageBox(this,
                       QStringLiteral("Csoport kijelölés kimaradás, a") + q(suite::str(g)) +
                           QStringLiteral(". csoportban !"),
                       kTitle, MsgIcon::Critical);
            return;
        }
    }

    // A value the 16-bit limits cannot hold fails its group's relation
    // check rather than being stored cut.
    const auto fits = [](double v) { return suite::toInt16(v).has_value(); };
    const auto rounded = [](double v) { return *suite::toInt16(v); };

    std::array<double, kGroups + 1> min{};
    std::array<double, kGroups + 1> max{};
    for (int g = 1; g <= kGroups; ++g) {
        min[g] = valueOf(Text1[g - 1]->text());
        max[g] = valueOf(Text2[g - 1]->text());
        Text1[g - 1]->setText(q(suite::str(min[g])));
        Text2[g - 1]->setText(q(suite::str(max[g])));
        if (max[g] < min[g] || size[g] < max[g] || !fits(min[g]) || !fits(max[g]) || !fits(size[g])) {
            relationError(g);
            return;
        }
    }

    // Blank (0) MAX means the whole group.
    const auto effectiveMax = [&](int g) {
        const std::int16_t mx = rounded(max[g]);
        return mx != 0 ? mx : rounded(size[g]);
    };
    // Azon and Tapad. boxes: 0 means no limit beyond the group's maximum.
    const auto storeLimits = [&](const std::array<TextBox*, kLimitBoxes>& boxes,
                                 std::array<std::int16_t, kGroups + 1>& limit) {
        for (int g = 1; g <= kGroups; ++g) {
            const double v = valueOf(boxes[kLimitBoxes - g]->text());
            if (max[g] < v || !fits(v)) {
                relationError(g);
                return false;
            }
            const std::int16_t x = rounded(v);
            limit[g] = x != 0 ? x : effectiveMax(g);
        }
        return true;
    };
    if (!storeLimits(Text1, m.groupIdentity)) return;
    if (!storeLimits(Text2, m.adjacency)) return;

    m.groupSize.fill(0);
    for (int g = 1; g <= kGroups; ++g) {
        m.groupMin[g] = rounded(min[g]);
        m.groupMax[g] = effectiveMax(g);
        m.groupSize[g] = rounded(size[g]);
    }

    mainWindow_->setEnabled(true);
    mainLabel6_->setText(q(suite::str(m.markedCount)));
    hide();
}

void Valaszt::Command3D1_Click() {
    mainWindow_->setEnabled(true);
    hide();
}

void Valaszt::Command3D5_Click() {
    if (showViewer_) showViewer_();
}

void Valaszt::SSCommand1_Click() {
    CMDialog1.presetSave(QStringLiteral("jeloles.txt"));
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
    const std::optional<QString> path = CMDialog1.showSave(this);
    if (!path) return;
    MarkingBoxes boxes;
    for (int k = 0; k < kLimitBoxes; ++k) {
        boxes.text1[k] = valueOf(Text1[k]->text());
        boxes.text2[k] = valueOf(Text2[k]->text());
    }
    for (int k = 0; k < kGroups; ++k) boxes.size[k] = valueOf(Label4[k]->text());
    if (!suite::writeLinesAtomic(path->toStdString(), markingFileLines(state_.marking, boxes)))
        showSaveFailure(this, *path, kFileTitle);
}

void Valaszt::SSCommand2_Click() {
    CMDialog1.presetOpen();
    CMDialog1.setFileName(QStringLiteral("jeloles.txt"));
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
    const std::optional<QString> path = CMDialog1.showOpen(this);
    if (!path) return;
    const std::optional<std::string> text = suite::readTextFile(path->toStdString());
    if (!text) {
        showSaveFailure(this, *path, kFileTitle);
        return;
    }
    Command3D3_Click();
    const std::optional<MarkingRestore> plan = readMarkingFile(suite::splitLines(*text));
    if (!plan) {
        messageBox(this, QStringLiteral("Ez nem csoportosított kijelölés mentés file !"), kMarkerTitle,
                   MsgIcon::Critical);
        return;
    }
    // Replaying the clicks rebuilds flags, counts, looks and size labels
    // exactly as the player would have.
    for (const MarkingClick& click : plan->clicks) {
        Option3D1[click.group - 1]->setChecked(true);
        Command3D2[click.number]->setFocus();
        Command3D2_Click(click.number);
    }
    // Plain digits; 0 leaves the box (or size label) empty.
    const auto restore = [](auto* control, const std::optional<int>& v) {
        if (v) control->setText(*v == 0 ? QString() : QString::number(*v));
    };
    for (int k = 0; k < kLimitBoxes; ++k) {
        restore(Text1[k], plan->text1[k]);
        restore(Text2[k], plan->text2[k]);
    }
    for (int k = 0; k < kGroups; ++k) restore(Label4[k], plan->size[k]);
}

void Valaszt::closeEvent(QCloseEvent* e) {
    // The window is unloaded (WA_DeleteOnClose); the marking state stays.
    mainWindow_->setEnabled(true);
    e->accept();
}

}  // namespace wheelgen
