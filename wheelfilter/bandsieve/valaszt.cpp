#include "wheelfilter/bandsieve/valaszt.h"

#include <QCloseEvent>
#include <QFile>
#include <QFrame>

#include "common/core/numtext.h"
#include "common/core/textfile.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"

namespace wheelfilter {

using namespace suite::ui;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::filesystem::path fsPath(const QString& p) { return QFile::encodeName(p).toStdString(); }

const QString kFilter = QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt");

struct Group {
    const char* caption;
    QColor colour;
};

const std::array<Group, kGroups> kGroupLook{{
    {"első", QColor(0, 0, 255)},
    {"második", QColor(255, 128, 0)},
    {"harmadik", QColor(255, 0, 0)},
    {"negyedik", QColor(255, 0, 255)},
    {"ötödik", QColor(192, 192, 0)},
    {"hatodik", QColor(0, 255, 0)},
    {"hetedik", QColor(0, 192, 192)},
    {"nyolcadik", QColor(128, 128, 255)},
    {"kilencedik", QColor(64, 64, 64)},
    {"tizedik", QColor(0, 128, 0)},
}};

// Twips of one form. Every group row stands 420 below the one before.
struct Geometry {
    const char* name;
    int leadBlanks, trailBlanks;
    int width, height;
    int templateLeft, templateTop, buttonWidth, buttonHeight, step;
    int optionLeft, optionTop;
    int minLeft, maxLeft, sizeLeft, boxTop;
    int countLeft, countTop;
    int headMinLeft, headSizeLeft, headTop;
    std::array<int, 2> columnLeft;
    std::array<int, 3> rowTop;
    int commandWidth, commandHeight;
    QColor seventh;
};

const Geometry& formGeometry(FormKind kind) {
    static const std::array<Geometry, 3> kGeometry{{
        {"valaszt", 1, 15, 5820, 6240, 135, 180, 360, 345, 365, 2760, 630, 4185, 4740, 5280, 600, 3000, 150, 4125,
         5325, 240, {2820, 4320}, {5010, 5400, 5790}, 1305, 345, QColor(0, 192, 192)},
        {"valaszt5", 2, 63, 9000, 5460, 615, 315, 345, 345, 360, 5760, 810, 7185, 7740, 8280, 780, 6000, 330, 7125,
         8325, 420, {615, 3780}, {3885, 4380, 4875}, 1410, 375, QColor(0, 192, 192)},
        {"valaszt6", 2, 22, 6615, 5025, 105, 495, 350, 350, 365, 3510, 600, 4935, 5490, 6030, 570, 3750, 120, 4875,
         6075, 210, {270, 1770}, {3360, 3855, 4335}, 1305, 375, QColor(0, 255, 255)},
    }};
    return kGeometry.at(static_cast<std::size_t>(kind));
}

constexpr int kOptionWidth = 1275, kOptionHeight = 255, kOptionGap = 165;
constexpr int kBoxWidth = 375, kBoxHeight = 315, kBoxGap = 105;

QString numberCaption(int n) { return q(suite::str(n) + " "); }

}  // namespace

Valaszt::Valaszt(BandMarking& shared, FormKind kind, QWidget* mainWindow, std::function<void()> showViewer,
                 QWidget* parent)
    : QWidget(parent, Qt::Window), shared_(shared), form_(shared, kind), mainWindow_(mainWindow), showViewer_(std::move(showViewer)) {
    const Geometry& g = formGeometry(kind);
    const int numbers = form_.numbers();
    setObjectName(QString::fromLatin1(g.name));
    setWindowTitle(QString(g.leadBlanks, ' ') + QStringLiteral("Csoportok kijelölése") + QString(g.trailBlanks, ' ') +
                   kTitle);
    setClientSizeTwips(this, g.width, g.height);

    const int columns = formSpec(kind).columns;
    const int rows = (numbers + columns - 1) / columns;
    Shape1 = new QFrame(this);
    Shape1->setFrameShape(QFrame::Box);
    placeTwips(Shape1, g.templateLeft + g.step - 60, g.templateTop - 60, g.step * (columns - 1) + g.buttonWidth + 120,
               g.step * (rows - 1) + g.buttonHeight + 120);

    // The buttons exist with the window (so the array never holds a null);
    // the build places, captions and shows them.
    Command3D2.resize(static_cast<std::size_t>(numbers) + 1);
    for (int n = 0; n <= numbers; ++n) {
        auto* b = new Button3D({}, Qt::black, this);
        placeTwips(b, g.templateLeft, g.templateTop, g.buttonWidth, g.buttonHeight);
        b->hide();
        Command3D2[n] = b;
        if (n > 0) connect(b, &QPushButton::clicked, this, [this, n] { Command3D2_Click(n); });
    }

    Label1 = new Label({}, this);
    placeTwips(Label1, g.countLeft, g.countTop, 435, 315);
    Label2 = new Label(QStringLiteral("MIN   MAX"), this);
    placeTwips(Label2, g.headMinLeft, g.headTop, 1095, 255);
    Label3 = new Label(QStringLiteral("DB"), this);
    placeTwips(Label3, g.headSizeLeft, g.headTop, 375, 255);

    for (int i = 0; i < kGroups; ++i) {
        Option3D1[i] = new Option3D(QString::fromUtf8(kGroupLook[i].caption), groupColour(i), this);
        placeTwips(Option3D1[i], g.optionLeft, g.optionTop, kOptionWidth, kOptionHeight);
        Text1[i] = new TextBox(this);
        placeTwips(Text1[i], g.minLeft, g.boxTop, kBoxWidth, kBoxHeight);
        Text2[i] = new TextBox(this);
        placeTwips(Text2[i], g.maxLeft, g.boxTop, kBoxWidth, kBoxHeight);
        Label4[i] = new Label({}, this);
        placeTwips(Label4[i], g.sizeLeft, g.boxTop, kBoxWidth, kBoxHeight);
        Text1[i]->clearOnDoubleClick();
        Text2[i]->clearOnDoubleClick();
    }

    const auto command = [&](const char* caption, QColor colour, int column, int row) {
        auto* b = new Button3D(QString::fromUtf8(caption), colour, this);
        placeTwips(b, g.columnLeft[column], g.rowTop[row], g.commandWidth, g.commandHeight);
        return b;
    };
    Command3D4 = command("Kiválaszt", QColor(0, 0, 255), 0, 0);
    Command3D3 = command("Töröl", Qt::black, 1, 0);
    Command3D6 = command("Kijel. ment", QColor(0, 128, 128), 0, 1);
    Command3D7 = command("Kijel. vissza", QColor(0, 128, 128), 1, 1);
    Command3D5 = command("Segít", QColor(255, 0, 255), 0, 2);
    Command3D1 = command("Mégsem", QColor(255, 0, 0), 1, 2);

    connect(Command3D4, &QPushButton::clicked, this, &Valaszt::Command3D4_Click);
    connect(Command3D3, &QPushButton::clicked, this, &Valaszt::Command3D3_Click);
    connect(Command3D6, &QPushButton::clicked, this, &Valaszt::Command3D6_Click);
    connect(Command3D7, &QPushButton::clicked, this, &Valaszt::Command3D7_Click);
    connect(Command3D5, &QPushButton::clicked, this, &Valaszt::Command3D5_Click);
    connect(Command3D1, &QPushButton::clicked, this, &Valaszt::Command3D1_Click);
}

QColor Valaszt::groupColour(int i) const {
    return i == 6 ? formGeometry(form_.kind()).seventh : kGroupLook.at(static_cast<std::size_t>(i)).colour;
}

int Valaszt::styleOf(int n) const { return Command3D2.at(static_cast<std::size_t>(n))->isFlat() ? 0 : 2; }

void Valaszt::showNumber(int n) {
    const NumberLook& look = form_.look(n);
    Button3D* b = Command3D2[static_cast<std::size_t>(n)];
    b->setTextColor(look.caption == kGreyCaption    ? kAbsentColour
                    : look.caption == kBlackCaption ? QColor(Qt::black)
                                                    : groupColour(look.caption));
    b->setFlat(look.style == 0);
}

void Valaszt::showCounts() {
    Label1->setText(q(form_.markedLabel()));
    for (int g = 1; g <= kGroups; ++g) {
        const std::optional<long long> size = form_.size(g);
        Label4[g - 1]->setText(size ? q(suite::plain(*size)) : QString());
    }
}

void Valaszt::Form_Load() {
    built_ = true;
    const Geometry& g = formGeometry(form_.kind());
    const int columns = formSpec(form_.kind()).columns;
    centreOnScreen(this);
    Option3D1[0]->setChecked(true);
    form_.build();
    for (int n = 1; n <= form_.numbers(); ++n) {
        const int r = (n - 1) / columns;
        const int c = n - columns * r;
        Button3D* b = Command3D2[static_cast<std::size_t>(n)];
        moveTwips(b, g.templateLeft + g.step * c, g.templateTop + g.step * r);
        b->setText(numberCaption(n));
        b->show();
        showNumber(n);
    }
    for (int i = 1; i < kGroups; ++i) {
        const int boxTop = g.boxTop + i * (kBoxHeight + kBoxGap);
        moveTwips(Text1[i], g.minLeft, boxTop);
        moveTwips(Text2[i], g.maxLeft, boxTop);
        moveTwips(Label4[i], g.sizeLeft, boxTop);
        moveTwips(Option3D1[i], g.optionLeft, g.optionTop + i * (kOptionHeight + kOptionGap));
    }
    showCounts();
    // Only the numbers of the loaded wheel can be clicked; set here alone.
    const BandMarking& m = shared();
    for (int n = 1; n <= form_.numbers(); ++n) Command3D2[static_cast<std::size_t>(n)]->setEnabled(m.used[n] == 1);
}

void Valaszt::Command3D2_Click(int n) {
    if (n < 1 || n > form_.numbers()) return;
    int active = 0;
    for (int i = 0; i < kGroups; ++i)
        if (Option3D1[i]->isChecked()) active = i;
    const bool wasMarked = shared().marked[n] == 1;
    form_.toggle(n, active);
    // An unmarked number gets its caption again.
    if (wasMarked) Command3D2[static_cast<std::size_t>(n)]->setText(numberCaption(n));
    showNumber(n);
    showCounts();
}

void Valaszt::Command3D3_Click() {
    form_.clear();
    for (int i = 0; i < kGroups; ++i) {
        Text1[i]->clear();
        Text2[i]->clear();
    }
    for (int n = 1; n <= form_.numbers(); ++n) showNumber(n);
    showCounts();
}

void Valaszt::Command3D4_Click() {
    std::array<std::string, kGroups> mins;
    std::array<std::string, kGroups> maxs;
    for (int i = 0; i < kGroups; ++i) {
        mins[i] = Text1[i]->text().toStdString();
        maxs[i] = Text2[i]->text().toStdString();
    }
    const ApplyOutcome outcome = form_.apply(mins, maxs);
    for (int i = 0; i < kGroups; ++i) {
        Text1[i]->setText(q(mins[i]));
        Text2[i]->setText(q(maxs[i]));
    }
    if (outcome.failedGroup != 0) {
        messageBox(this,
                   QStringLiteral("Hibás adat összefüggés az") + q(suite::str(outcome.failedGroup)) +
                       QStringLiteral(". csoportban !"),
                   kTitle, MsgIcon::Critical);
        return;
    }
    leave();
}

void Valaszt::leave() {
    mainWindow_->setEnabled(true);
    hide();
}

void Valaszt::Command3D1_Click() { leave(); }

void Valaszt::Command3D5_Click() {
    if (showViewer_) showViewer_();
}

void Valaszt::presetFileDialog() {
    CMDialog1.presetSave(QString::fromLatin1(formSpec(form_.kind()).defaultFile));
    CMDialog1.setFilter(kFilter);
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
}

void Valaszt::Command3D6_Click() {
    presetFileDialog();
    const std::optional<QString> path = CMDialog1.showSave(this);
    if (!path) return;
    if (!suite::writeLinesAtomic(fsPath(*path), form_.markingFileLines())) showSaveFailure(this, *path, kTitle);
}

void Valaszt::Command3D7_Click() {
    presetFileDialog();
    const std::optional<QString> path = CMDialog1.showOpen(this);
    if (!path) return;
    const std::optional<std::string> text = suite::readTextFile(fsPath(*path));
    if (!text) return;
    for (int i = 0; i < kGroups; ++i) {
        Text1[i]->clear();
        Text2[i]->clear();
    }
    form_.restore(suite::splitLines(*text));
    for (int n = 1; n <= form_.numbers(); ++n) showNumber(n);
    showCounts();
}

void Valaszt::closeEvent(QCloseEvent* e) {
    // The close box is "Mégsem": the main window must not stay disabled.
    leave();
    e->accept();
}

}  // namespace wheelfilter
