/*
 * Builds a window of four text boxes, a count label, a ranking list and two rows of buttons, and
 * fills the list from one of five scoring runs over the draw history. Each scoring click goes
 * through score, which reads the history, tallies it, runs scoreRun, fills up to four text boxes
 * with the result's ids, and passes the items to showItems. showItems sorts them into ranking
 * order before they reach the list. The label then shows the item count, and the list scrolls to
 * firstShownRow. The save button writes the list's items to a chosen file, and the reload button
 * ranks fields read back from one.
 */
#include "kenosets/peakpick/form1.h"

#include <array>

#include "common/core/drawline.h"
#include "common/core/fieldreader.h"
#include "common/core/listorder.h"
#include "common/core/numtext.h"
#include "common/core/textfile.h"
#include "common/ui/busy.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/qtext.h"
#include "common/ui/qtpath.h"
#include "common/ui/widgets.h"
#include "kenosets/messages.h"

namespace kenosets {

using namespace suite::ui;

namespace {

// The draw history read by score from the program folder through readDrawHistory.
constexpr std::string_view kHistoryName = "KENO.TXT";
const QString kDefaultName = QStringLiteral("Melyiket.txt");
const QString kFilter = QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt");

// Places in this file are in twips, and showFourteenRows converts them with twipsToPixels.
constexpr WindowDesign kWindow{"Form1", " Melyiket melyikkel ?", 6300, 4080, colour::FormGrey};

constexpr int kListTop = 120;
constexpr int kListHeight = 2790;
// Button i of a row starts at 120 + i × 1200. The fifth starts at 4920, and the 1140 width leaves
// 60 between buttons. The second row sits 480 lower, at 3540.
constexpr int kButtonTop = 3060;
constexpr int kButtonWidth = 1140;
constexpr int kButtonLeft = 120;
constexpr int kButtonStep = 1200;

// The list shows 14 rows of the fixed face, in the ranking order (by total,
// best last) rather than in text order.
// clang-format off
const Control kControls[] = {
    {"Text1", Kind::TextBox, "", {}, {120, 120, 900, height::TextBox}, nullptr, flag::AlignRight},
    {"Text2", Kind::TextBox, "", {}, {120, 480, 900, height::TextBox}, nullptr, flag::AlignRight},
    {"Text3", Kind::TextBox, "", {}, {120, 840, 900, height::TextBox}, nullptr, flag::AlignRight},
    {"Text4", Kind::TextBox, "", {}, {120, 1200, 900, height::TextBox}, nullptr, flag::AlignRight},
    {"Label1", Kind::Label, "", colour::Navy, {120, 1620, 900, height::Label}, nullptr, flag::AlignRight},
    {"List1", Kind::List, "", {}, {1140, kListTop, 5040, kListHeight}, nullptr, flag::FixedFont},
    {"Command3D1", Kind::Button3D, "Végződés", colour::Purple, {kButtonLeft, kButtonTop, kButtonWidth, height::Button}},
    {"Command3D3", Kind::Button3D, "10 interv", colour::Navy, {kButtonLeft + kButtonStep, kButtonTop, kButtonWidth, height::Button}},
    {"Command3D4", Kind::Button3D, "5 interv", colour::Blue, {kButtonLeft + 2 * kButtonStep, kButtonTop, kButtonWidth, height::Button}},
    {"Command1", Kind::Button3D, "5 interv 3", colour::Black, {kButtonLeft + 3 * kButtonStep, kButtonTop, kButtonWidth, height::Button}},
    {"Command2", Kind::Button3D, "5 interv 4", colour::Black, {kButtonLeft + 4 * kButtonStep, kButtonTop, kButtonWidth, height::Button}},
    {"SSCommand1", Kind::Button3D, "Mentés", colour::Green, {kButtonLeft, kButtonTop + 480, kButtonWidth, height::Button}},
    {"SSCommand2", Kind::Button3D, "Vissza t.", colour::Green, {kButtonLeft + kButtonStep, kButtonTop + 480, kButtonWidth, height::Button}},
    {"Command3D2", Kind::Button3D, "Vége", colour::Red, {kButtonLeft + 4 * kButtonStep, kButtonTop + 480, kButtonWidth, height::Button}},
};
// clang-format on

}  // namespace

// The controls must be built before control<> can find them. showFourteenRows runs last because it
// moves the buttons built here.
Form1::Form1(QWidget* parent) : QWidget(parent) {
    setupWindow(this, kWindow);
    buildControls(this, kControls);
    Text1 = control<TextBox>(this, "Text1");
    Text2 = control<TextBox>(this, "Text2");
    Text3 = control<TextBox>(this, "Text3");
    Text4 = control<TextBox>(this, "Text4");
    List1 = control<ListBox>(this, "List1");
    Label1 = control<Label>(this, "Label1");
    showFourteenRows();
    connectClicks(this, {{"Command3D1", &Form1::Command3D1_Click},
                         {"Command3D3", &Form1::Command3D3_Click},
                         {"Command3D4", &Form1::Command3D4_Click},
                         {"Command1", &Form1::Command1_Click},
                         {"Command2", &Form1::Command2_Click},
                         {"SSCommand1", &Form1::SSCommand1_Click},
                         {"SSCommand2", &Form1::SSCommand2_Click},
                         {"Command3D2", &Form1::Command3D2_Click}});
}

Form1::~Form1() = default;

// The list is as high as 14 rows of its face, so that the last 14 items
// fill it after a run. The two rows of buttons keep their distance below
// the list, and the window grows by what the list grew: nothing covers
// the best items in its last rows.
void Form1::showFourteenRows() {
    // A sample item lets the list measure one row of its fixed face. It is cleared again at once.
    // If no height comes back, the designed height stays and nothing moves.
    List1->addItem(std::string("0000"));
    const int row = List1->sizeHintForRow(0);
    List1->clear();
    if (row <= 0)
        return;
    // Example: a row of 16 pixels and a frame of 1 give 14 × 16 + 2 = 226 pixels.
    List1->setFixedHeight(kRankingRows * row + 2 * List1->frameWidth());
    const int designedBottom = twipsToPixels(kListTop + kListHeight);
    // geometry().bottom() is the last pixel row, hence the +1. A list that did not grow past its
    // designed bottom leaves the buttons and the window as they are.
    const int grown = List1->geometry().bottom() + 1 - designedBottom;
    if (grown <= 0)
        return;
    // Only controls designed at or below kButtonTop move, which means both button rows. Each moves
    // from its designed place, not its current one, so a repeated call would not add the shift
    // twice.
    for (const Control& c : kControls)
        if (c.place.top >= kButtonTop)
            control<QWidget>(this, c.name)->move(twipsToPixels(c.place.left), twipsToPixels(c.place.top) + grown);
    setFixedHeight(height() + grown);
}

// The items are taken by value so they can be sorted in place and then moved into the list.
void Form1::showItems(std::vector<std::string> items) {
    sortRanking(items);
    List1->clear();
    List1->addItems(std::move(items));
}

void Form1::score(ScoringRun run) {
    const Hourglass wait(this);
    // The list is cleared before the history is read, so a run never shows rows of the previous
    // one.
    List1->clear();
    const auto history = suite::readDrawHistory(programFolder(), kHistoryName);
    // A missing history still runs the scoring, on an empty tally.
    const HistoryTally tally = tallyHistory(history ? history->lines : std::vector<std::string>{});
    ScoreRunResult result = scoreRun(run, tally);
    const std::array<TextBox*, 4> boxes{Text1, Text2, Text3, Text4};
    // Only idCount boxes are set. The rest keep their earlier text.
    for (int i = 0; i < result.idCount; ++i)
        boxes[static_cast<std::size_t>(i)]->setText(q(suite::str(result.lastIds[static_cast<std::size_t>(i)])));
    showItems(std::move(result.items));
    Label1->setText(QString::number(List1->count()));
    // The view opens at firstShownRow, so the last rows, where the best items are, fill it.
    List1->scrollTo(List1->model()->index(firstShownRow(), 0), QAbstractItemView::PositionAtTop);
}

// Delegates to the free function of the same name, given the current row count.
int Form1::firstShownRow() const { return kenosets::firstShownRow(List1->count()); }

void Form1::Command3D1_Click() { score(ScoringRun::EndingPairs); }
void Form1::Command3D3_Click() { score(ScoringRun::DecadePairs); }
void Form1::Command3D4_Click() { score(ScoringRun::BlockPairs); }
void Form1::Command1_Click() { score(ScoringRun::BlockTriples); }
void Form1::Command2_Click() { score(ScoringRun::BlockQuads); }

// Runs before both save and open, so each dialog starts from the same name, filter and extension.
void Form1::prepareDialog() {
    CommonDialog1.presetSave(kDefaultName);
    CommonDialog1.setFilter(kFilter);
    CommonDialog1.setFilterIndex(1);
    CommonDialog1.setDefaultExt(QStringLiteral("txt"));
}

void Form1::SSCommand1_Click() {
    // An empty list opens no dialog and writes nothing.
    if (List1->count() == 0)
        return;
    prepareDialog();
    const auto path = CommonDialog1.showSave(this);
    // A cancelled dialog yields no path and ends the action.
    if (!path)
        return;
    if (!suite::writeLinesAtomic(toPath(*path), List1->items()))
        showSaveFailure(this, *path, q(kRankingTitle));
}

void Form1::SSCommand2_Click() {
    prepareDialog();
    const auto path = CommonDialog1.showOpen(this);
    if (!path)
        return;
    const auto text = suite::readTextFile(toPath(*path));
    // A file that cannot be read ends the reload silently, and the list keeps its rows.
    if (!text)
        return;
    std::vector<std::string> fields = suite::readFields(*text);
    // Fields beyond the list capacity are dropped before ranking.
    if (fields.size() > static_cast<std::size_t>(suite::kListCapacity))
        fields.resize(suite::kListCapacity);
    // The reloaded fields are ranked again by showItems, so their order in the file does not
    // matter.
    showItems(std::move(fields));
}

// Closing is left to whoever receives endProgram.
void Form1::Command3D2_Click() { emit endProgram(); }

}  // namespace kenosets
