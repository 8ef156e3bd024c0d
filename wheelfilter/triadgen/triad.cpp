#include "wheelfilter/triadgen/triad.h"

#include <QCloseEvent>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>

#include "common/core/drawline.h"
#include "common/core/numtext.h"
#include "common/core/wheelfile.h"
#include "common/ui/listbox.h"
#include "common/ui/numberedlist.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"
#include "wheelfilter/blockpattern.h"
#include "wheelfilter/patternfilter.h"
#include "wheelfilter/textcols.h"

namespace wheelfilter {

using namespace suite::ui;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::filesystem::path fsPath(const QString& p) { return QFile::encodeName(p).toStdString(); }

const QString kOpenFilter = QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt");

// Rows and pattern columns must line up with the heads above them.
QFont fixedFont(const QWidget* w) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSize(w->font().pointSize() > 0 ? w->font().pointSize() + 1 : 9);
    return f;
}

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

ListBox* list(QWidget* parent, bool sorted, int left, int top, int width, int height) {
    auto* l = new ListBox(sorted, parent);
    l->setFont(fixedFont(parent));
    placeTwips(l, left, top, width, height);
    return l;
}

}  // namespace

Triad::Triad(QWidget* parent) : QWidget(parent), busy_(this) {
    setObjectName("TRIAD");
    setWindowTitle(QStringLiteral(" Ötöslottó ötös-intervallum generálása, kulcsok szűrése") + QString(6, ' ') + kTitle);
    setClientSizeTwips(this, 12900, 6240);

    // Pattern side: each head names the highest number of every block,
    // read downwards (05, 10, ..., 90), over the pattern columns.
    const std::array<int, 2> headLeft{120, 3480};
    const std::array<QString, 2> head1{QStringLiteral("     011223344556677889 "),
                                       QStringLiteral(" 011223344556677889 ")};
    const std::array<QString, 2> head2{QStringLiteral("     505050505050505050"),
                                       QStringLiteral(" 505050505050505050")};
    Shape1 = new QFrame(this);
    Shape2 = new QFrame(this);
    const std::array<QFrame*, 2> shapes{Shape1, Shape2};
    for (std::size_t i = 0; i < 2; ++i) {
        shapes[i]->setFrameShape(QFrame::Box);
        placeTwips(shapes[i], headLeft[i], 120, 3240, 540);
        Label8[i] = label(this, head1[i], headLeft[i] + 15, 165, 3180);
        Label7[i] = label(this, head2[i], headLeft[i] + 15, 390, 3180);
        for (Label* l : {Label8[i], Label7[i]}) {
            l->setFont(fixedFont(this));
            l->setIndent(0);
        }
    }
    // The lists stand a little right of their heads: the head's extra
    // leading blank then sits over the list's text margin.
    List3 = list(this, true, 180, 720, 3180, 4080);
    List4 = list(this, true, 3540, 720, 3180, 4080);
    Label2 = label(this, {}, 120, 4890, 1500);
    Label1 = label(this, {}, 3480, 4890, 1500);
    Command3D3 = button(this, QStringLiteral("ÖtösInt. gen."), 120, 5700, 3240);
    Command3D3->setToolTip(QStringLiteral(" A triádok legenerálása !"));

    // Wheel side.
    List1 = list(this, false, 6960, 720, 1860, 4080);
    Label4 = label(this, {}, 6960, 4890, 1860);
    Label9 = label(this, QStringLiteral("Szűrés után:"), 8940, 450, 1860);
    List2 = list(this, false, 8940, 720, 1860, 4080);
    Label5 = label(this, {}, 8940, 4890, 1860);
    Label10 = label(this, QStringLiteral("Kiszürt sorok:"), 10920, 450, 1860);
    List5 = list(this, false, 10920, 720, 1860, 4080);
    Label6 = label(this, {}, 10920, 4890, 1860);
    Text1 = new TextBox(this);
    Text1->setFont(fixedFont(this));
    placeTwips(Text1, 6960, 5220, 1860, 330);
    Command3D4 = button(this, QStringLiteral("Listához  ad"), 8940, 5190, 1860);
    Command3D5 = button(this, QStringLiteral("Szűrés"), 10920, 5190, 1860);
    Command3D5->setToolTip(QStringLiteral(" Leggyakoribb indítása "));
    Command3D11 = button(this, QStringLiteral("Kulcs betölt"), 6960, 5700, 1860);
    Command3D2 = button(this, QStringLiteral("Új kulcs metés"), 8940, 5700, 1860);
    Command3D1 = button(this, QStringLiteral("Kilép"), 10920, 5700, 1860);

    connect(Command3D3, &QPushButton::clicked, this, &Triad::Command3D3_Click);
    connect(List3, &QAbstractItemView::clicked, this, &Triad::List3_Click);
    connect(List3, &ListBox::keyPressed, this, &Triad::List3_KeyPress);
    connect(Command3D11, &QPushButton::clicked, this, &Triad::Command3D11_Click);
    connect(Command3D4, &QPushButton::clicked, this, &Triad::Command3D4_Click);
    connect(Command3D5, &QPushButton::clicked, this, &Triad::Command3D5_Click);
    connect(List5, &QAbstractItemView::clicked, this, &Triad::List5_Click);
    connect(Command3D2, &QPushButton::clicked, this, &Triad::Command3D2_Click);
    connect(Command3D1, &QPushButton::clicked, this, &Triad::Command3D1_Click);
    Text1->clearOnDoubleClick();
}

Triad::~Triad() = default;

void Triad::fail(const QString& text, const QString& title) { messageBox(this, text, title, MsgIcon::Critical); }

void Triad::Form_Load() {
    BusyScope busy(busy_);
    centreOnScreen(this);
    List3->clear();
    List4->clear();
    const std::optional<std::vector<std::string>> lines = readPatternFile(programFolder());
    if (!lines) return;
    PatternLists lists = reopenPatternLists(*lines);
    List3->addItems(std::move(lists.countLines));
    List4->addItems(std::move(lists.patternLines));
    Label2->setText(q(suite::plain(List3->count())));
}

void Triad::Command3D3_Click() {
    List3->clear();
    List4->clear();
    const std::optional<suite::DrawHistory> history = suite::readDrawHistory(programFolder(), suite::kLotto5CopyName);
    PatternStats stats = patternStats(history ? history->lines : std::vector<std::string>{});
    List4->addItems(stats.lists.patternLines);
    List3->addItems(stats.lists.countLines);
    Label2->setText(q(suite::plain(List3->count())));
    Label1->setText(q(shareText(static_cast<std::size_t>(List3->count()), stats.draws)));
    // With no draw read there is nothing to keep: the patterns of the last
    // good history stay in the file for the next start.
    if (stats.draws == 0) return;
    std::filesystem::path file;
    if (!writePatternFile(programFolder(), stats.lists.countLines, &file))
        showSaveFailure(this, QFile::decodeName(QByteArray::fromStdString(file.string())), kTitle);
}

void Triad::List3_Click() {
    const int index = List3->currentIndexRow();
    if (index < 0) return;
    Label2->setText(q(suite::plain(List3->count() - index)));
}

void Triad::List3_KeyPress(QChar c) {
    if (c == QLatin1Char('l') || c == QLatin1Char('L')) exportListNumbered(this, *List3);
}

void Triad::Command3D11_Click() {
    List1->clear();
    List2->clear();
    List5->clear();
    Label4->clear();
    Label5->clear();
    Label6->clear();
    CMDialog1.presetOpen();
    CMDialog1.setFilter(kOpenFilter);
    const std::optional<QString> path = CMDialog1.showOpen(this);
    if (!path) return;
    std::optional<WheelLoad> load;
    {
        BusyScope busy(busy_);
        load = loadWheelRows(fsPath(*path));
        if (!load) return;
        List1->addItems(std::move(load->rows));
        Label4->setText(q(suite::str(List1->count())));
    }
    if (load->stop == WheelLoadStop::BadRow) fail(QStringLiteral("Hibás kulcsformátum !"), kLoadTitle);
    if (load->stop == WheelLoadStop::Full)
        fail(QStringLiteral("Lista betelt, maximum 32736 sor szűrhető !"), kFullTitle);
}

void Triad::Command3D4_Click() {
    const std::string text(trimBlanks(Text1->text().toStdString()));
    if (text.empty()) return;
    if (!isWheelRowText(text)) {
        fail(QStringLiteral("Hibás formátum (00 00 ...)!"), kTitle);
        return;
    }
    if (text == lastAdded_) return;
    // The list holds no more rows than a loaded wheel may have.
    if (!List1->addItem(text)) {
        fail(QStringLiteral("Lista betelt, maximum 32736 sor szűrhető !"), kFullTitle);
        return;
    }
    lastAdded_ = text;
    Label4->setText(q(suite::plain(List1->count())));
}

void Triad::Command3D5_Click() {
    if (List1->count() == 0) return;
    {
        BusyScope busy(busy_);
        List2->clear();
        List5->clear();
        FilterOutcome outcome = filterRows(List1->items(), PatternSet(List4->items()));
        List2->addItems(std::move(outcome.kept));
        List5->addItems(std::move(outcome.removed));
    }
    Label5->setText(q(suite::plain(List2->count())));
    Label6->setText(q(suite::plain(List5->count())));
}

void Triad::List5_Click() {
    const int index = List5->currentIndexRow();
    if (index < 0) return;
    const std::optional<std::size_t> line = findPatternLine(List4->items(), List5->item(index));
    if (!line) return;
    const int row = static_cast<int>(*line);
    List4->setCurrentIndexRow(row);
    List4->scrollTo(List4->listModel()->index(row), QAbstractItemView::PositionAtTop);
}

void Triad::Command3D2_Click() {
    if (List2->count() == 0) {
        fail(QStringLiteral("Üres a ** szűrés utáni ** lista !"), kLoadTitle);
        return;
    }
    CMDialog1.presetSave(QStringLiteral("kulcs5.txt"));
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
    const std::optional<QString> path = CMDialog1.showSave(this);
    if (!path) return;
    bool written = false;
    {
        BusyScope busy(busy_);
        written = suite::writeWheelFile(fsPath(*path), List2->items());
    }
    if (!written) showSaveFailure(this, *path, kLoadTitle);
}

void Triad::Command3D1_Click() { emit endProgram(); }

void Triad::closeEvent(QCloseEvent* e) {
    e->accept();
    emit endProgram();
}

}  // namespace wheelfilter
