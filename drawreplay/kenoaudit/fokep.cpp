#include "drawreplay/kenoaudit/fokep.h"

#include <QCloseEvent>
#include <QFile>
#include <QPainter>
#include <QPixmap>

#include "common/core/drawline.h"
#include "common/core/listorder.h"
#include "common/core/numtext.h"
#include "common/core/textfile.h"
#include "common/core/wheelfile.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"
#include "drawreplay/quinteval/waitcursor.h"

namespace drawreplay::kenoaudit {

using namespace suite::ui;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }
std::filesystem::path pathOf(const QString& t) { return QFile::encodeName(t).toStdString(); }

Label* label(QWidget* parent, const QString& text, int left, int top, int width) {
    auto* l = new Label(text, parent);
    placeTwips(l, left, top, width, 255);
    return l;
}

Button3D* button(QWidget* parent, const QString& caption, QColor colour, int left, int top, int width,
                 int height = 375) {
    auto* b = new Button3D(caption, colour, parent);
    placeTwips(b, left, top, width, height);
    return b;
}

TextBox* textBox(QWidget* parent, int left, int top, int width) {
    auto* t = new TextBox(parent);
    placeTwips(t, left, top, width, 285);
    return t;
}

// The 32 by 32 picture of the window: a keno slip with marked numbers.
QPixmap slipIcon() {
    QPixmap pm(32, 32);
    pm.fill(QColor(255, 255, 224));
    QPainter p(&pm);
    p.setPen(QColor(160, 0, 0));
    p.drawRect(0, 0, 31, 31);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            const QRect cell(3 + c * 6, 3 + r * 6, 4, 4);
            p.drawRect(cell);
            if ((r * 5 + c) % 7 == 2) p.fillRect(cell, QColor(0, 0, 160));
        }
    return pm;
}

}  // namespace

Fokep::Fokep(QWidget* parent) : QWidget(parent) {
    setObjectName("FOKEP");
    setWindowTitle(QStringLiteral("  Melyik \"sort\" hányszor húzták - Keno!"));
    setClientSizeTwips(this, 9600, 7575);
    setBackground(this, QColor(192, 192, 192));

    Command3D4 = button(this, QStringLiteral("Név"), QColor(0, 0, 128), 120, 120, 1335);
    Command3D5 = button(this, QStringLiteral("Dátum"), QColor(0, 0, 128), 1575, 120, 1335);
    List4 = new ListBox(false, this);
    placeTwips(List4, 120, 555, 4455, 2250);

    List8 = new ListBox(false, this);
    placeTwips(List8, 4800, 120, 4680, 2040);
    Command3D9 = button(this, QStringLiteral("Soronkénti életút"), QColor(0, 128, 0), 4800, 2235, 2295, 345);
    Command3D10 = button(this, QStringLiteral("Teljes"), QColor(128, 0, 128), 4800, 2640, 2295, 345);
    Command3D8 = button(this, {}, QColor(0, 0, 0), 7200, 2640, 375, 345);
    Command3D8->hide();
    Picture1 = new QLabel(this);
    Picture1->setPixmap(slipIcon());
    placeTwips(Picture1, 8880, 2280, 480, 480);

    List1 = new ListBox(false, this);
    placeTwips(List1, 120, 3105, 4455, 2895);
    List2 = new ListBox(true, this);
    placeTwips(List2, 120, 3105, 4455, 2895);
    List2->hide();
    List9 = new ListBox(false, this);
    List9->hide();
    Label7 = label(this, {}, 4680, 3105, 975);

    for (std::size_t i = 0; i < Option1.size(); ++i) {
        Option1[i] = new Option3D({}, QColor(0, 0, 0), this);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    }
    placeTwips(Option1[0], 120, 6135, 255, 255);
    Command3D6 = button(this, QStringLiteral("Mentés"), QColor(0, 0, 0), 420, 6075, 1455);
    placeTwips(Option1[1], 2040, 6135, 255, 255);
    Command3D7 = button(this, QStringLiteral("Húzás-szám "), QColor(0, 0, 0), 2340, 6075, 1455);
    Option1[0]->setChecked(true);

    Label2 = label(this, QStringLiteral("Hiba:"), 4800, 3540, 615);
    Text3 = textBox(this, 5460, 3510, 735);
    Text4 = textBox(this, 4800, 4050, 1095);
    Text2 = textBox(this, 4800, 4440, 1095);
    Label6 = label(this, QStringLiteral("Összesen:"), 6060, 4080, 1095);
    Label5 = label(this, {}, 6060, 4470, 1095);

    Label1 = label(this, {}, 120, 6645, 975);
    Command3D3 = button(this, QStringLiteral("Kulcs választás"), QColor(0, 0, 0), 1155, 6600, 1695);
    Text1 = textBox(this, 2940, 6645, 6540);
    Command3D1 = button(this, QStringLiteral("Kezdés"), QColor(0, 0, 255), 5880, 7080, 1695);
    Command3D2 = button(this, QStringLiteral("Vége"), QColor(255, 0, 0), 7785, 7080, 1695);

    Text4->setText(QStringLiteral(" 1"));
    Text3->setText(QStringLiteral("0"));

    connect(Command3D4, &QPushButton::clicked, this, &Fokep::Command3D4_Click);
    connect(Command3D5, &QPushButton::clicked, this, &Fokep::Command3D5_Click);
    connect(List4, &QAbstractItemView::clicked, this, &Fokep::List4_Click);
    connect(List4, &QAbstractItemView::doubleClicked, this, &Fokep::List4_DblClick);
    connect(Command3D1, &QPushButton::clicked, this, &Fokep::Command3D1_Click);
    connect(Command3D10, &QPushButton::clicked, this, &Fokep::Command3D10_Click);
    connect(Command3D8, &QPushButton::clicked, this, &Fokep::Command3D8_Click);
    connect(Command3D9, &QPushButton::clicked, this, &Fokep::Command3D9_Click);
    connect(Command3D3, &QPushButton::clicked, this, &Fokep::Command3D3_Click);
    connect(Command3D6, &QPushButton::clicked, this, &Fokep::Command3D6_Click);
    connect(Command3D7, &QPushButton::clicked, this, &Fokep::Command3D7_Click);
    connect(Command3D2, &QPushButton::clicked, this, &Fokep::Command3D2_Click);
    for (int i = 0; i < 2; ++i)
        connect(Option1[static_cast<std::size_t>(i)], &QAbstractButton::clicked, this, [this, i] { Option1_Click(i); });
    Text2->clearOnDoubleClick();
    Text3->clearOnDoubleClick();
    Text4->clearOnDoubleClick();
}

Fokep::~Fokep() = default;

KenoDraws Fokep::readDraws() const {
    const auto history = suite::readDrawHistory(programFolder(), suite::kKenoCopyName);
    return history ? KenoDraws(*history) : KenoDraws{};
}

void Fokep::Form_Load() {
    const WaitCursor wait;
    centreOnScreen(this);
    byName_ = listWheelFiles(programFolder());
    byDate_ = byDate(byName_);
    showWheelFiles(byName_);
    Command3D4->setEnabled(false);
    Command3D5->setEnabled(true);

    const auto history = suite::readDrawHistory(programFolder(), suite::kKenoCopyName);
    if (!history) return;
    const KenoDraws draws(*history);
    const QString newest = q(draws.newestText()) + QLatin1Char(' ');
    Text2->setText(newest);
    newest_ = suite::toInt16(suite::val(s(newest))).value_or(0);
    toDraw_ = newest_;
}

void Fokep::showWheelFiles(const std::vector<WheelFileEntry>& files) {
    shownFiles_ = &files;
    std::vector<std::string> lines;
    lines.reserve(files.size());
    for (const WheelFileEntry& e : files) lines.push_back(e.text());
    List4->clear();
    List4->addItems(std::move(lines));
}

void Fokep::Command3D4_Click() {
    showWheelFiles(byName_);
    Command3D4->setEnabled(false);
    Command3D5->setEnabled(true);
}

void Fokep::Command3D5_Click() {
    showWheelFiles(byDate_);
    Command3D5->setEnabled(false);
    Command3D4->setEnabled(true);
}

void Fokep::forgetRows() {
    fileRows_.clear();
    countRows_.clear();
}

void Fokep::List4_Click() {
    const int row = List4->currentIndexRow();
    if (row < 0 || static_cast<std::size_t>(row) >= shownFiles_->size()) return;
    // The file's real name: long names are as usable as short ones.
    Text1->setText(programFolderText() + QLatin1Char('/') + q((*shownFiles_)[static_cast<std::size_t>(row)].name));
    List1->clear();
    fileRows_.clear();
    Label1->clear();
}

void Fokep::List4_DblClick() {
    List4_Click();
    EvaluateRows();
}

void Fokep::Command3D1_Click() { EvaluateRows(); }

void Fokep::EvaluateRows() {
    const auto fields = suite::readWheelFile(pathOf(Text1->text()));
    if (!fields) return;
    const ReplaySettings set = replaySettings(s(Text3->text()), s(Text4->text()), s(Text2->text()), toDraw_, newest_);
    Text3->setText(q(suite::plain(set.allowedErrors)));
    List1->clear();
    List2->clear();
    forgetRows();
    toDraw_ = set.to;
    if (set.toLowered) Text2->setText(q(suite::plain(set.to)));
    if (set.nothing) {
        messageBox(this, QStringLiteral("Hibás tól: - ig: megadás !"), kReplayTitle, MsgIcon::Critical);
        return;
    }

    const WaitCursor wait;
    const std::vector<std::string> rows = kenoWheelRows(*fields);
    List9->clear();
    List9->addItems(rows);
    const KenoReplay r = replayKeno(readDraws(), rows, set.from, set.to, set.allowedErrors);
    if (!r.found) {
        // No draw carries the from serial: nothing was replayed.
        Label5->setText(QStringLiteral("0"));
        return;
    }
    Text2->setText(q(suite::str(r.lastDraw)));
    List1->addItems(r.fileLines);
    List2->addItems(r.countLines);
    fileRows_.assign(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(r.fileLines.size()));
    countRows_ = r.rowsByCount;
    Label5->setText(q(suite::plain(r.total)));
    showByCount(false);
}

void Fokep::showByCount(bool byCount) {
    List1->setVisible(!byCount);
    List2->setVisible(byCount);
}

void Fokep::Option1_Click(int index) {
    Option1[static_cast<std::size_t>(index)]->setChecked(true);
    showByCount(index == 1);
}

void Fokep::ComputeFullHitGaps() {
    gap_ = {};
    const int row = List2->currentIndexRow();
    if (row < 0 || static_cast<std::size_t>(row) >= countRows_.size()) return;
    if (suite::val(s(List2->itemText(row).left(5))) == 0) return;
    gap_ = fullHitGap(readDraws(), readKenoRow(countRows_[static_cast<std::size_t>(row)]));
}

void Fokep::Command3D8_Click() { ComputeFullHitGaps(); }

void Fokep::Command3D10_Click() {
    if (List2->count() == 0) return;
    showByCount(true);
    List2->setFocus();
    std::vector<std::string> lines = appendGaps(readDraws(), List2->items(), countRows_);
    sortCountLines(lines, countRows_);
    List2->clear();
    List2->addItems(std::move(lines));
    List2->setCurrentIndexRow(-1);
    List1->setCurrentIndexRow(-1);
    List9->clear();
    List9->addItems(countRows_);
    Label7->setText(QString::number(List2->count()));
}

void Fokep::Command3D9_Click() {
    ListBox* view = !List1->isHidden() ? List1 : !List2->isHidden() ? List2 : nullptr;
    if (!view) return;
    const std::vector<std::string>& rows = view == List1 ? fileRows_ : countRows_;
    List8->clear();
    const int row = view->currentIndexRow();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return;
    List8->addItems(lifePathLines(readDraws(), rows[static_cast<std::size_t>(row)]));
}

void Fokep::Command3D3_Click() {
    CMDialog1.presetOpen();
    CMDialog1.recallLastPath();
    CMDialog1.setFilter(QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt"));
    CMDialog1.setFilterIndex(1);
    const auto path = CMDialog1.showOpen(this);
    if (!path) return;
    Text1->setText(*path);
    const auto fields = suite::readWheelFile(pathOf(*path));
    if (!fields) return;
    List1->clear();
    List2->clear();
    List9->clear();
    forgetRows();
    const WaitCursor wait;
    // An empty line ends the wheel; the list holds at most kListCapacity rows.
    bool full = false;
    for (const std::string& row : *fields) {
        if (row.empty()) break;
        if (fileRows_.size() == static_cast<std::size_t>(suite::kListCapacity)) {
            full = true;
            break;
        }
        fileRows_.push_back(row);
    }
    List1->addItems(fileRows_);
    List9->addItems(fileRows_);
    if (full) messageBox(this, QStringLiteral("Maximum 32736 sorú kulcs tölthető be!"), kLoadTitle, MsgIcon::Critical);
    Label1->setText(q(suite::str(static_cast<long long>(fileRows_.size()))));
    showByCount(false);
}

void Fokep::SaveRowCounts(const ListBox* list, const QString& proposedName) {
    if (list->count() == 0) return;
    CMDialog1.presetSave(proposedName);
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
    const auto path = CMDialog1.showSave(this);
    if (!path) return;
    if (!suite::writeLinesAtomic(pathOf(*path), list->items())) showSaveFailure(this, *path, kSaveTitle);
}

void Fokep::Command3D6_Click() { SaveRowCounts(List1, QStringLiteral("kulcs.txt")); }
void Fokep::Command3D7_Click() { SaveRowCounts(List2, QStringLiteral("kulcsr.txt")); }

void Fokep::Command3D2_Click() { emit endProgram(); }

void Fokep::closeEvent(QCloseEvent* e) {
    e->accept();
    emit endProgram();
}

}  // namespace drawreplay::kenoaudit
