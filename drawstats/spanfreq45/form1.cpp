/*
 * Runs the draw-window study of one game's history on a form. Form_Load counts the draws once.
 * Each Kezdés click turns the three boxes into SpanParameters, checks them with spanWindows
 * against that count, reads the history again and hands the rows of spanTable to the SpanModel
 * that the grid shows. Both the check and the table use the count kept from loading, so draws
 * added to the file later are not seen until the program starts again. Vége and closing the window
 * both only emit endProgram.
 */
#include "drawstats/spanfreq45/form1.h"

#include <QCloseEvent>

#include "common/core/numtext.h"
#include "common/ui/busy.h"
#include "common/ui/dialogs.h"
#include "common/ui/layout.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"
#include "drawstats/history.h"
#include "drawstats/messages.h"
#include "drawstats/shared/grid.h"
#include "drawstats/spanfreq.h"
#include "drawstats/spanfreq45/spanmodel.h"

namespace drawstats::spanfreq45 {

using namespace suite::ui;

namespace {

constexpr int kWidth = 12240;
constexpr int kLabelTop = 5880;
constexpr int kBoxTop = 6150;
constexpr int kBoxWidth = 2175;

// clang-format off
const Control kControls[] = {
    {"Grid1", Kind::Custom, "", {}, {60, 60, 12120, 5700}, nullptr, 0, {}, nullptr, makeControl<Grid>},
    {"Label1", Kind::Label, "Jelenlegi intervallum", {}, {120, kLabelTop, kBoxWidth, height::Label}},
    {"Text1", Kind::TextBox, "", {}, {120, kBoxTop, kBoxWidth, height::TextBox}},
    {"Label2", Kind::Label, "Intervallum hossza", {}, {2460, kLabelTop, kBoxWidth, height::Label}},
    {"Text2", Kind::TextBox, "", {}, {2460, kBoxTop, kBoxWidth, height::TextBox}},
    {"Label3", Kind::Label, "Visszamenőleg hányszor", {}, {4800, kLabelTop, kBoxWidth, height::Label}},
    {"Text3", Kind::TextBox, "", {}, {4800, kBoxTop, kBoxWidth, height::TextBox}},
    {"Command3D1", Kind::Button3D, "Kezdés", colour::Navy, {8400, 6060, 1575, height::Button}},
    {"Command3D2", Kind::Button3D, "Vége", colour::Red, {10560, 6060, 1575, height::Button}},
};
// clang-format on

}  // namespace

Form1::Form1(suite::Game game, QWidget* parent) : QWidget(parent), member_(spanfreqMember(game)) {
    const std::string caption =
        captionWithStamp("  Visszamenőleges - intervallum vizsgálat, húzásgyakoriságra.", 50, "Velmoro-Soft/2014");
    const WindowDesign design{"Form1", caption.c_str(), kWidth, 6600, colour::FormGrey};
    setupWindow(this, design);
    buildControls(this, kControls);
    Grid1 = control<Grid>(this, "Grid1");
    Text1 = control<TextBox>(this, "Text1");
    Text2 = control<TextBox>(this, "Text2");
    Text3 = control<TextBox>(this, "Text3");
    // The model's size is fixed here: kSpanRows rows (counts 0..1000) and one column per header
    // entry, which means the three fixed ones plus one per number of the pool.
    model_ = new SpanModel(spanHeader(member_.pool), kSpanRows, this);
    Grid1->setModel(model_);
    Grid1->setFrozenColumns(kSpanFixedColumns);
    // The three frozen columns are wider (615 twips) than the pool's number columns (350).
    for (int c = 0; c < kSpanFixedColumns; ++c)
        Grid1->setColumnWidthTwips(c, 615);
    for (int c = kSpanFixedColumns; c < kSpanFixedColumns + member_.pool; ++c)
        Grid1->setColumnWidthTwips(c, 350);
    for (TextBox* t : {Text1, Text2, Text3})
        t->clearOnDoubleClick();
    connectClicks(this, {{"Command3D1", &Form1::Command3D1_Click}, {"Command3D2", &Form1::Command3D2_Click}});
}

Form1::~Form1() = default;

bool Form1::Form_Load() {
    const auto lines = readHistory(programFolder(), member_.history);
    if (!lines)
        return false;
    draws_ = drawstats::drawCount(*lines);
    return true;
}

void Form1::Command3D1_Click() {
    // Each box is read as a double, so a fraction or a negative entry reaches spanWindows, which
    // refuses it.
    const SpanParameters p{suite::val(Text1->text().toStdString()), suite::val(Text2->text().toStdString()),
                           suite::val(Text3->text().toStdString())};
    if (!spanWindows(draws_, p)) {
        say(this, kMessages[Message::BadParameters]);
        return;
    }
    const auto lines = readHistory(programFolder(), member_.history);
    if (!lines) {
        // Gone since the start: a table of zeros would pass for a result.
        say(this, kMessages[member_.missing]);
        return;
    }
    // The busy cursor covers only the table's computation; the refusal and missing-file messages
    // above show without it.
    const Hourglass wait(this);
    auto table = spanTable(*lines, draws_, member_, p);
    // Without a value the grid keeps what the last run put in it.
    if (table)
        model_->show(std::move(*table));
}

void Form1::Command3D2_Click() { emit endProgram(); }

void Form1::closeEvent(QCloseEvent* e) {
    e->accept();
    emit endProgram();
}

}  // namespace drawstats::spanfreq45
