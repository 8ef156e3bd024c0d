/*
 * Runs the block-pattern window. The left side generates and shows pattern statistics from the
 * draw history; the right side loads or types wheel rows and filters them by those patterns.
 * Form_Load fills the pattern lists from the pattern file at start, and Command3D3_Click rebuilds
 * them from the history and saves the count lines back. The pattern list List4 is shared:
 * filtering builds its PatternSet from List4's lines, and List5_Click searches it, so a filter
 * uses whatever patterns are listed at that moment. Wheel rows flow from List1 into List2 (kept)
 * and List5 (removed), and Command3D2_Click saves List2.
 */
#include "wheelfilter/triadgen/triad.h"

#include <QLocale>

#include <QCloseEvent>

#include "common/core/drawline.h"
#include "common/core/numtext.h"
#include "common/core/textcols.h"
#include "common/core/wheelfile.h"
#include "common/ui/busy.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/numberedlist.h"
#include "common/ui/platform.h"
#include "common/ui/qtext.h"
#include "common/ui/qtpath.h"
#include "common/ui/widgets.h"
#include "wheelfilter/blockpattern.h"
#include "wheelfilter/messages.h"
#include "wheelfilter/patternfilter.h"

namespace wheelfilter {

using namespace suite::ui;

namespace {

// Description and pattern pairs separated by |: all files first, then text files.
const QString kOpenFilter = QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt");

constexpr WindowDesign kWindow{
    "TRIAD", " Ötöslottó ötös-intervallum generálása, kulcsok szűrése      Velmoro-Soft/2014", 12900, 6240};

// Rows, patterns and their heads are columns that must line up: all in the
// fixed-width face.
constexpr unsigned kColumns = flag::FixedFont;

// clang-format off
const Control kControls[] = {
    // Pattern side: each head names the highest number of every block,
    // read downwards (05, 10, ..., 90), over the pattern columns. Its two
    // lines stand close, the second over the first one's lower edge.
    {"Shape1", Kind::Shape, "", {}, {120, 120, 3240, 540}, nullptr, flag::Overlaps},
    {"Label8(0)", Kind::Label, "     011223344556677889 ", {}, {135, 165, 3180, height::Label}, nullptr, kColumns},
    {"Label7(0)", Kind::Label, "     505050505050505050", {}, {135, 390, 3180, height::Label}, nullptr, kColumns | flag::Overlaps},
    {"Shape2", Kind::Shape, "", {}, {3480, 120, 3240, 540}, nullptr, flag::Overlaps},
    {"Label8(1)", Kind::Label, " 011223344556677889 ", {}, {3495, 165, 3180, height::Label}, nullptr, kColumns},
    {"Label7(1)", Kind::Label, " 505050505050505050", {}, {3495, 390, 3180, height::Label}, nullptr, kColumns | flag::Overlaps},
    // The lists stand a little right of their heads: the head's extra
    // leading blank then sits over the list's text margin.
    {"List3", Kind::SortedList, "", {}, {180, 720, 3180, 4080}, nullptr, kColumns},
    {"List4", Kind::SortedList, "", {}, {3540, 720, 3180, 4080}, nullptr, kColumns},
    {"Label2", Kind::Label, "", {}, {120, 4890, 1500, height::Label}},
    {"Label1", Kind::Label, "", {}, {3480, 4890, 1500, height::Label}},
    {"Command3D3", Kind::Button3D, "ÖtösInt. gen.", {}, {120, 5700, 3240, height::Button}},
    // Wheel side.
    {"List1", Kind::List, "", {}, {6960, 720, 1860, 4080}, nullptr, kColumns},
    {"Label4", Kind::Label, "", {}, {6960, 4890, 1860, height::Label}},
    {"Label9", Kind::Label, "Szűrés után:", {}, {8940, 450, 1860, height::Label}},
    {"List2", Kind::List, "", {}, {8940, 720, 1860, 4080}, nullptr, kColumns},
    {"Label5", Kind::Label, "", {}, {8940, 4890, 1860, height::Label}},
    {"Label10", Kind::Label, "Kiszürt sorok:", {}, {10920, 450, 1860, height::Label}},
    {"List5", Kind::List, "", {}, {10920, 720, 1860, 4080}, nullptr, kColumns},
    {"Label6", Kind::Label, "", {}, {10920, 4890, 1860, height::Label}},
    {"Text1", Kind::TextBox, "", {}, {6960, 5220, 1860, 330}, nullptr, kColumns},
    {"Command3D4", Kind::Button3D, "Listához  ad", {}, {8940, 5190, 1860, height::Button}},
    {"Command3D5", Kind::Button3D, "Szűrés", {}, {10920, 5190, 1860, height::Button}},
    {"Command3D11", Kind::Button3D, "Kulcs betölt", {}, {6960, 5700, 1860, height::Button}},
    {"Command3D2", Kind::Button3D, "Új kulcs metés", {}, {8940, 5700, 1860, height::Button}},
    {"Command3D1", Kind::Button3D, "Kilép", {}, {10920, 5700, 1860, height::Button}},
};
// clang-format on

}  // namespace

// Every control is built from kControls and then looked up by its name, so each name used here
// must match an entry in that table.
Triad::Triad(QWidget* parent) : QWidget(parent) {
    setupWindow(this, kWindow);
    buildControls(this, kControls);
    List3 = control<ListBox>(this, "List3");
    List4 = control<ListBox>(this, "List4");
    Label2 = control<Label>(this, "Label2");
    Label1 = control<Label>(this, "Label1");
    List1 = control<ListBox>(this, "List1");
    Label4 = control<Label>(this, "Label4");
    List2 = control<ListBox>(this, "List2");
    Label5 = control<Label>(this, "Label5");
    List5 = control<ListBox>(this, "List5");
    Label6 = control<Label>(this, "Label6");
    Text1 = control<TextBox>(this, "Text1");
    control<Button3D>(this, "Command3D3")->setToolTip(QStringLiteral(" A triádok legenerálása !"));
    control<Button3D>(this, "Command3D5")->setToolTip(QStringLiteral(" Leggyakoribb indítása "));

    connectClicks(this, {{"Command3D3", &Triad::Command3D3_Click},
                         {"Command3D11", &Triad::Command3D11_Click},
                         {"Command3D4", &Triad::Command3D4_Click},
                         {"Command3D5", &Triad::Command3D5_Click},
                         {"Command3D2", &Triad::Command3D2_Click},
                         {"Command3D1", &Triad::Command3D1_Click}});
    connect(List3, &ListBox::Click, this, &Triad::List3_Click);
    connect(List3, &ListBox::keyPressed, this, &Triad::List3_KeyPress);
    connect(List5, &ListBox::Click, this, &Triad::List5_Click);
    Text1->clearOnDoubleClick();
}

Triad::~Triad() = default;

void Triad::Form_Load() {
    // The hourglass lasts for the whole load and is reset on every return.
    Hourglass hourglass(this);
    // Both lists are emptied first, so a missing pattern file leaves them empty while Label2 keeps
    // its earlier text.
    List3->clear();
    List4->clear();
    const std::optional<std::vector<std::string>> lines = readPatternFile(programFolder());
    if (!lines)
        return;
    PatternLists lists = reopenPatternLists(*lines);
    List3->addItems(std::move(lists.countLines));
    List4->addItems(std::move(lists.patternLines));
    Label2->setText(q(suite::plain(List3->count())));
}

void Triad::Command3D3_Click() {
    List3->clear();
    List4->clear();
    const std::optional<suite::DrawHistory> history = suite::readDrawHistory(programFolder(), suite::kLotto5CopyName);
    // Without a readable history the statistics come from no lines: empty lists, a count of 0 and
    // an empty share.
    PatternStats stats = patternStats(history ? history->lines : std::vector<std::string>{});
    List4->addItems(stats.lists.patternLines);
    List3->addItems(stats.lists.countLines);
    Label2->setText(q(suite::plain(List3->count())));
    // The share in the desktop's decimal separator ("66,67 %" on a
    // Hungarian desktop); files keep their own format.
    QString share = q(shareText(static_cast<std::size_t>(List3->count()), stats.draws));
    // The share uses List3's count, one line per distinct pattern, and every '.' in its text is
    // swapped for the desktop's separator.
    share.replace(QLatin1Char('.'), QLocale().decimalPoint());
    Label1->setText(share);
    // With no draw read there is nothing to keep: the patterns of the last
    // good history stay in the file for the next start.
    if (stats.draws == 0)
        return;
    std::filesystem::path file;
    // Only the count lines are saved, since Form_Load derives the pattern lines from them on the
    // next start. On failure the message names the path that was tried.
    if (!writePatternFile(programFolder(), stats.lists.countLines, &file))
        showSaveFailure(this, fromPath(file), kTitle);
}

void Triad::List3_Click() {
    const int index = List3->currentIndexRow();
    if (index < 0)
        return;
    // Shows how many lines run from the clicked one to the end: with 40 lines, clicking index 10
    // shows 30.
    Label2->setText(q(suite::plain(List3->count() - index)));
}

void Triad::List3_KeyPress(QChar c) {
    // Either case of L exports List3 with line numbers.
    if (c == QLatin1Char('l') || c == QLatin1Char('L'))
        exportListNumbered(this, *List3);
}

void Triad::Command3D11_Click() {
    // All wheel-side lists and labels are cleared before the dialog opens, so cancelling leaves
    // them empty.
    List1->clear();
    List2->clear();
    List5->clear();
    Label4->clear();
    Label5->clear();
    Label6->clear();
    CMDialog1.presetOpen();
    CMDialog1.setFilter(kOpenFilter);
    const std::optional<QString> path = CMDialog1.showOpen(this);
    if (!path)
        return;
    // Declared outside the block so the stop can still be read after the hourglass is gone.
    std::optional<WheelLoad> load;
    {
        // The hourglass ends with this block, before any message box appears. An unreadable file
        // returns silently, with the lists already cleared.
        Hourglass hourglass(this);
        load = loadWheelRows(toPath(*path));
        if (!load)
            return;
        List1->addItems(std::move(load->rows));
        Label4->setText(q(suite::str(List1->count())));
    }
    // At most one stop is set, so at most one message appears, and the rows read before the stop
    // stay listed.
    if (load->stop == WheelLoadStop::BadRow)
        say(this, kMessages[Message::BadWheelRow]);
    if (load->stop == WheelLoadStop::Full)
        say(this, kMessages[Message::ListFull]);
}

void Triad::Command3D4_Click() {
    // Blanks at both ends are cut before every check, so the row is stored trimmed.
    const std::string text(suite::trimBlanks(Text1->text().toStdString()));
    if (text.empty())
        return;
    if (!isWheelRowText(text)) {
        say(this, kMessages[Message::BadTypedRow]);
        return;
    }
    // Only a repeat of the row added last is ignored; the same row after a different one is added
    // again.
    if (text == lastAdded_)
        return;
    // The list holds no more rows than a loaded wheel may have.
    if (!List1->addItem(text)) {
        say(this, kMessages[Message::ListFull]);
        return;
    }
    // Remembered only after a successful add, so a refused row can be tried again.
    lastAdded_ = text;
    Label4->setText(q(suite::plain(List1->count())));
}

void Triad::Command3D5_Click() {
    // With no wheel rows the earlier results stay untouched.
    if (List1->count() == 0)
        return;
    {
        Hourglass hourglass(this);
        List2->clear();
        List5->clear();
        // The set is built from List4 as it stands, with each line's first 18 bytes taken as its
        // pattern. An empty List4 keeps every row.
        FilterOutcome outcome = filterRows(List1->items(), PatternSet(List4->items()));
        List2->addItems(std::move(outcome.kept));
        List5->addItems(std::move(outcome.removed));
    }
    Label5->setText(q(suite::plain(List2->count())));
    Label6->setText(q(suite::plain(List5->count())));
}

void Triad::List5_Click() {
    const int index = List5->currentIndexRow();
    if (index < 0)
        return;
    // The removed row's pattern is searched for in List4; no match leaves the selection as it was.
    const std::optional<std::size_t> line = findPatternLine(List4->items(), List5->item(index));
    if (!line)
        return;
    const int row = static_cast<int>(*line);
    List4->setCurrentIndexRow(row);
    // The found line is selected and scrolled to the top of the view.
    List4->scrollTo(List4->listModel()->index(row), QAbstractItemView::PositionAtTop);
}

void Triad::Command3D2_Click() {
    if (List2->count() == 0) {
        // Nothing is saved without kept rows.
        say(this, kMessages[Message::NothingKept]);
        return;
    }
    CMDialog1.presetSave(QStringLiteral("kulcs5.txt"));
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
    const std::optional<QString> path = CMDialog1.showSave(this);
    if (!path)
        return;
    bool written = false;
    {
        Hourglass hourglass(this);
        // Only the kept rows are written, and the hourglass is gone before a failure message
        // shows.
        written = suite::writeWheelFile(toPath(*path), List2->items());
    }
    if (!written)
        showSaveFailure(this, *path, kLoadTitle);
}

// main connects endProgram to quit through a queued connection, so the program ends after this
// handler returns.
void Triad::Command3D1_Click() { emit endProgram(); }

void Triad::closeEvent(QCloseEvent* e) {
    // The close is accepted and then handled like the exit button.
    e->accept();
    emit endProgram();
}

}  // namespace wheelfilter
