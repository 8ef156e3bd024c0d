/*
 * Main window of the transition-table tool: a pool-by-pool grid of counts, labels with a clicked
 * row's extremes, a pop-up list, a row chart and, for exporting members, two export files. Form1
 * owns a TransitionGrid that the TransitionModel reads by reference. "Vizsgál" reads the history,
 * counts the transitions into that grid and calls refresh so the view shows them. The chart, list,
 * extremes and export actions all read the grid that step filled. Closing and "Vége" both emit
 * endProgram instead of quitting.
 */
#include "drawstats/adjstat/form1.h"

#include <QCloseEvent>
#include <QPixmap>

#include "common/core/textfile.h"
#include "common/ui/busy.h"
#include "common/ui/dialogs.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/qtext.h"
#include "common/ui/qtpath.h"
#include "common/ui/widgets.h"
#include "drawstats/adjstat/diagramm.h"
#include "drawstats/adjstat/markdelegate.h"
#include "drawstats/adjstat/transitionmodel.h"
#include "drawstats/history.h"
#include "drawstats/markpicture.h"
#include "drawstats/messages.h"
#include "drawstats/shared/grid.h"

namespace drawstats::adjstat {

using namespace suite::ui;

namespace {

constexpr int kWidth = 11460;
constexpr int kHeight = 6405;
constexpr int kListWidth = 2325;
constexpr int kListHeight = 5325;
constexpr int kCellWidth = 620;
constexpr int kHeaderWidth = 560;
constexpr int kStrip = 5760;  // top of the buttons under the grid
constexpr int kLabelTop = kStrip + 60;

// clang-format off
const Control kControls[] = {
    {"Grid1", Kind::Custom, "", {}, {60, 60, 11310, 5565}, nullptr, 0, {}, nullptr, makeControl<Grid>},
    {"List1", Kind::List, "", {}, {(kWidth - kListWidth) / 2, 0, kListWidth, kListHeight}, nullptr, flag::Hidden | flag::FixedFont | flag::Overlaps},
    {"Label2", Kind::Label, "minimum:", {}, {120, kLabelTop, 780, height::Label}},
    {"Label3", Kind::Label, "", {}, {900, kLabelTop, 420, height::Label}},
    {"Label4", Kind::Label, "", colour::DarkGrey, {1380, kLabelTop, 600, height::Label}},
    {"Label5", Kind::Label, "maximum:", {}, {2040, kLabelTop, 840, height::Label}},
    {"Label6", Kind::Label, "", {}, {2880, kLabelTop, 420, height::Label}},
    {"Label7", Kind::Label, "", colour::DarkGrey, {3360, kLabelTop, 600, height::Label}},
    {"Label1", Kind::Label, "", colour::Navy, {4020, kLabelTop, 600, height::Label}},
    {"Command3D1", Kind::Button3D, "Vizsgál", colour::Navy, {4800, kStrip, 1215, height::Button}},
    {"Command3D3", Kind::Button3D, "Grafikon", colour::Green, {6120, kStrip, 1215, height::Button}},
    {"Command3D4", Kind::Button3D, "Listára", colour::Black, {7440, kStrip, 1215, height::Button}},
    {"SSCommand1", Kind::Button3D, "Ment", colour::Black, {8760, kStrip, 1215, height::Button}},
    {"Command3D2", Kind::Button3D, "Vége", colour::Red, {10080, kStrip, 1215, height::Button}},
};
// clang-format on

}  // namespace

// member_ is declared before grid_, so member_.pool is set by the time grid_ is built with it.
Form1::Form1(suite::Game game, QWidget* parent) : QWidget(parent), member_(adjstatMember(game)), grid_(member_.pool) {
    const std::string caption = captionWithStamp(member_.captionText, member_.captionBlanks, member_.stamp);
    const WindowDesign design{"Form1", caption.c_str(), kWidth, kHeight, colour::FormGrey};
    setupWindow(this, design);
    buildControls(this, kControls);
    Grid1 = control<Grid>(this, "Grid1");
    Command3D1 = control<Button3D>(this, "Command3D1");
    List1 = control<ListBox>(this, "List1");
    Label3 = control<Label>(this, "Label3");
    Label4 = control<Label>(this, "Label4");
    Label6 = control<Label>(this, "Label6");
    Label7 = control<Label>(this, "Label7");
    Label1 = control<Label>(this, "Label1");
    // For members without exports the save button is hidden. SSCommand1_Click and the L key still
    // check exports themselves.
    if (!member_.exports)
        control<Button3D>(this, "SSCommand1")->hide();

    // The model keeps only a reference to grid_, so changes to grid_ show only after
    // model_->refresh.
    model_ = new TransitionModel(grid_, this);
    Grid1->setModel(model_);
    Grid1->setItemDelegate(new MarkDelegate(Grid1));

    connectClicks(this, {{"Command3D1", &Form1::Command3D1_Click},
                         {"Command3D3", &Form1::Command3D3_Click},
                         {"Command3D4", &Form1::Command3D4_Click},
                         {"SSCommand1", &Form1::SSCommand1_Click},
                         {"Command3D2", &Form1::Command3D2_Click}});
    connect(Grid1, &Grid::Click, this, &Form1::Grid1_Click);
    connect(Grid1, &Grid::keyPressed, this, &Form1::Grid1_KeyPress);
    connect(List1, &ListBox::DblClick, this, &Form1::List1_DblClick);
}

Form1::~Form1() = default;

void Form1::Form_Load() {
    // Column 0 is the narrower header column; columns 1 to pool hold the counts.
    Grid1->setColumnWidthTwips(0, kHeaderWidth);
    for (int c = 1; c <= member_.pool; ++c)
        Grid1->setColumnWidthTwips(c, kCellWidth);
}

void Form1::Command3D1_Click() {
    const auto lines = readHistory(programFolder(), member_.history);
    // When readHistory yields nothing, the whole program ends.
    if (!lines) {
        emit endProgram();
        return;
    }
    // The button stays disabled after one run, so the history is counted only once per window.
    Command3D1->setEnabled(false);
    const Hourglass wait(this);
    const TransitionTable table = countTransitions(*lines, member_);
    const QPixmap red(fromPath(suite::findInFolder(programFolder(), kRedMarkName)));
    const QPixmap green(fromPath(suite::findInFolder(programFolder(), kGreenMarkName)));
    // fill is told whether each mark picture loaded; a missing picture file gives a null pixmap
    // here.
    grid_.fill(table, !red.isNull(), !green.isNull());
    model_->refresh(red, green);
}

void Form1::Command3D3_Click() {
    const GridSelection sel = Grid1->selection();
    // Only a whole row selection counts: columns 1 to pool, for example 1 to 90 in a pool of 90.
    // Its first row is the one charted.
    if (sel.firstCol != 1 || sel.lastCol != member_.pool) {
        say(this, kMessages[Message::NoRowSelected]);
        return;
    }
    Label1->setText(QString::number(sel.firstRow));
    // chart_ is a QPointer and the Diagramm deletes itself on close, so chart_ becomes null then.
    // The callback clears the row number shown in Label1.
    chart_ = new Diagramm(
        grid_.rowValues(sel.firstRow), member_.halvingKey, [this] { Label1->clear(); }, this);
    chart_->Form_Load();
    chart_->show();
}

void Form1::Command3D4_Click() {
    const auto lines = grid_.listLines();
    if (!lines)
        return;
    // Left is (11460 - 2325) / 2 = 4567. Top is (6405 - 5325 - 1080) / 2 = 0.
    moveTwips(List1, (kWidth - kListWidth) / 2, (kHeight - kListHeight - 1080) / 2);
    List1->clear();
    List1->show();
    List1->raise();
    // The extremes labels are cleared so they do not describe a row while the list covers the
    // grid.
    Label3->clear();
    Label4->clear();
    Label6->clear();
    Label7->clear();
    List1->addItems(*lines);
}

void Form1::Grid1_Click() {
    const GridSelection sel = Grid1->selection();
    // Clicks that select less than a whole row leave the labels as they are.
    if (sel.firstCol != 1 || sel.lastCol != member_.pool)
        return;
    const RowExtremes e = grid_.rowExtremes(sel.firstRow);
    Label3->setText(QString::number(e.minColumn));
    Label4->setText(QString::number(e.minCount));
    Label6->setText(QString::number(e.maxColumn));
    Label7->setText(QString::number(e.maxCount));
}

void Form1::List1_DblClick() { List1->hide(); }

void Form1::writeExport(std::string_view name, const std::vector<std::string>& lines, Message done) {
    const auto path = suite::findInFolder(programFolder(), name);
    // On a failed write, the failure is reported under the title of the `done` message and no
    // confirmation follows.
    if (!suite::writeLinesAtomic(path, lines)) {
        showSaveFailure(this, fromPath(path), q(kMessages[done].title));
        return;
    }
    say(this, kMessages[done]);
}

void Form1::Grid1_KeyPress(QChar key) {
    // Either case of L writes the column export, and only for exporting members.
    if (!member_.exports || (key != QLatin1Char('L') && key != QLatin1Char('l')))
        return;
    writeExport(kColumnExportName, grid_.columnExport(), Message::ColumnExportDone);
}

void Form1::SSCommand1_Click() {
    if (!member_.exports)
        return;
    const auto lines = grid_.rowExport();
    if (!lines)
        return;
    writeExport(kRowExportName, *lines, Message::RowExportDone);
}

void Form1::Command3D2_Click() { emit endProgram(); }

void Form1::closeEvent(QCloseEvent* e) {
    // Closing the window is always accepted and ends the program, just as "Vége" does.
    e->accept();
    emit endProgram();
}

}  // namespace drawstats::adjstat
