/*
 * Runs the coverage-cycle window: the cycle list, the undrawn combinations through a model, and
 * their count in a label. The first three buttons call run with k = 1, 2 or 3, which rereads the
 * history, computes the cycles, trims the cycle rows to the list's capacity and hands the undrawn
 * list to the model. The fourth button and closing the window both emit endProgram.
 */
#include "drawstats/rerun/form1.h"

#include <QCloseEvent>
#include <QListView>

#include "common/core/numtext.h"
#include "common/ui/busy.h"
#include "common/ui/dialogs.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/qtext.h"
#include "common/ui/widgets.h"
#include "drawstats/cycles.h"
#include "drawstats/history.h"
#include "drawstats/messages.h"
#include "drawstats/rerun/undrawnmodel.h"

namespace drawstats::rerun {

using namespace suite::ui;

namespace {

// A model view rather than a list box, so the undrawn rows are made on demand; uniform item sizes
// spare the view from measuring tens of thousands of rows.
QWidget* createUndrawn(QWidget* parent) {
    auto* view = new QListView(parent);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setUniformItemSizes(true);
    return view;
}

// Positions and sizes are in twips; the buttons share one left edge and width.
constexpr int kButtonLeft = 5640;
constexpr int kButtonWidth = 1455;

// clang-format off
const Control kControls[] = {
    {"List1", Kind::List, "", {}, {120, 120, 2895, 5055}, nullptr, flag::FixedFont},
    {"List2", Kind::Custom, "", {}, {3135, 120, 2355, 4695}, nullptr, flag::FixedFont, {}, nullptr, createUndrawn},
    {"Label1", Kind::Label, "", colour::Navy, {3135, 4920, 2355, height::Label}, nullptr, flag::AlignCentre},
    {"Command3D1", Kind::Button3D, "Egyes", colour::Navy, {kButtonLeft, 120, kButtonWidth, height::Button}},
    {"Command3D2", Kind::Button3D, "Pár", colour::Navy, {kButtonLeft, 600, kButtonWidth, height::Button}},
    {"Command3D3", Kind::Button3D, "Hármas", colour::Navy, {kButtonLeft, 1080, kButtonWidth, height::Button}},
    {"Command3D4", Kind::Button3D, "Vége", colour::Red, {kButtonLeft, 4800, kButtonWidth, height::Button}},
};
// clang-format on

}  // namespace

// member_ refers to an entry of the constant member table, so it stays valid for the window's
// life.
Form1::Form1(suite::Game game, QWidget* parent) : QWidget(parent), member_(rerunMember(game)) {
    const std::string caption = captionWithStamp(member_.captionText, member_.captionBlanks, member_.stamp);
    const WindowDesign design{"Form1", caption.c_str(), 7215, 5295, colour::FormGrey};
    setupWindow(this, design);
    buildControls(this, kControls);
    List1 = control<ListBox>(this, "List1");
    List2 = control<QListView>(this, "List2");
    Label1 = control<Label>(this, "Label1");
    // The window owns the model; it starts cleared, so List2 shows no rows before the first run.
    model_ = new UndrawnModel(this);
    List2->setModel(model_);

    connectClicks(this, {{"Command3D1", &Form1::Command3D1_Click},
                         {"Command3D2", &Form1::Command3D2_Click},
                         {"Command3D3", &Form1::Command3D3_Click},
                         {"Command3D4", &Form1::Command3D4_Click}});
}

Form1::~Form1() = default;

void Form1::run(int k) {
    // The history is read on each click, so a changed file is picked up; when it cannot be opened
    // the program ends without a message.
    const auto lines = readHistory(programFolder(), member_.history);
    if (!lines) {
        emit endProgram();
        return;
    }
    const Hourglass wait(this);
    // Both lists are emptied before the work so an earlier result is not left beside the new one.
    List1->clear();
    model_->clear();
    suite::QuietObserver quiet;
    CycleResult result = coverageCycles(*lines, member_, k, quiet);
    // Taken before fitCycles removes rows, so the notice can give both the total and how many are
    // hidden.
    const auto cycles = static_cast<long long>(result.cycleRows);
    // Example: if the cycle rows and the table exceed kListCapacity by 40 rows, the 40 oldest
    // cycle rows go and dropped is 40.
    const auto dropped = static_cast<long long>(fitCycles(result, kListCapacity));
    List1->addItems(std::move(result.cycles));
    // Counts combinations only, not the list's two heading rows.
    Label1->setText(QString::number(result.undrawnCount()));
    model_->show(std::move(result.undrawn));
    if (dropped > 0)
        say(this, kMessages[Message::CyclesLeftOut], {suite::plain(cycles), suite::plain(dropped)}, q(member_.stamp));
}

void Form1::Command3D4_Click() { emit endProgram(); }

void Form1::closeEvent(QCloseEvent* e) {
    e->accept();
    emit endProgram();
}

}  // namespace drawstats::rerun
