/*
 * Runs the rolling top ten for one game on a form. Form_Load counts the draws and puts the
 * proposed start in Text1. A Kezd click reads the history again, turns Text1 into a start, fits it
 * to the lists' capacity, runs rollingTopTen and appends its rows to List2, List3 and List4. When
 * the fitted start differs from the one asked, Text1 is corrected and a message names the draws
 * left out.
 */
#include "drawstats/topten/decatop.h"

#include <QCloseEvent>
#include <algorithm>
#include <cmath>

#include "common/core/numtext.h"
#include "common/ui/busy.h"
#include "common/ui/dialogs.h"
#include "common/ui/hintline.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/qtext.h"
#include "common/ui/widgets.h"
#include "drawstats/history.h"
#include "drawstats/messages.h"
#include "drawstats/topten.h"

namespace drawstats::topten {

using namespace suite::ui;

namespace {

constexpr int kWidth = 9660;
constexpr int kListTop = 120;
constexpr int kListHeight = 4335;
constexpr int kRow = 4560;  // the controls under the lists

// clang-format off
const Control kControls[] = {
    {"List1", Kind::SortedList, "", {}, {120, kListTop, 3975, kListHeight}, nullptr, flag::Hidden | flag::Overlaps | flag::FixedFont},
    {"List2", Kind::List, "", {}, {120, kListTop, 3975, kListHeight}, "Húzásonként a legtöbbször húzott 10 szám !", flag::FixedFont},
    {"List3", Kind::List, "", {}, {4215, kListTop, 3975, kListHeight}, "Az adott húzáskor mely számokat húzták ki a legtöbbet húzottak közül !", flag::FixedFont},
    {"List4", Kind::List, "", {}, {8310, kListTop, 1230, kListHeight}, "A kihúzott számok darabszámának statisztikája !", flag::FixedFont},
    {"Label2", Kind::Label, "Kezdő sorsolás :", {}, {120, kRow + 60, 1395, height::Label}},
    {"Text1", Kind::TextBox, "", {}, {1560, kRow + 45, 855, height::TextBox}, "Az utolsó húzás -25  (módosítható) !"},
    {"Command3D1", Kind::Button3D, "Kezd", colour::Navy, {2640, kRow, 1335, height::Button}},
    {"Label1", Kind::Label, "", colour::Navy, {4215, kRow + 60, 975, height::Label}},
    {"Command3D2", Kind::Button3D, "Kilép", colour::Red, {8205, kRow, 1335, height::Button}},
    {"Panel3D1", Kind::Panel3D, "", {}, {0, 5040, kWidth, height::Panel}},
};
// clang-format on

}  // namespace

Decatop::Decatop(suite::Game game, QWidget* parent) : QWidget(parent), member_(toptenMember(game)) {
    const std::string caption =
        captionWithStamp("  A legtöbbet húzott 10 számból a kihúzottak.", 21, "Velmoro-Soft/2012");
    const WindowDesign design{"decatop", caption.c_str(), kWidth, 5415, colour::FormGrey};
    setupWindow(this, design);
    buildControls(this, kControls);
    List2 = control<ListBox>(this, "List2");
    List3 = control<ListBox>(this, "List3");
    List4 = control<ListBox>(this, "List4");
    Text1 = control<TextBox>(this, "Text1");
    Label1 = control<Label>(this, "Label1");
    Command3D1 = control<Button3D>(this, "Command3D1");
    hints_ = new HintLine(control<Panel3D>(this, "Panel3D1"), this);
    applyHints(this, kControls, *hints_);
    Text1->clearOnDoubleClick();
    connectClicks(this, {{"Command3D1", &Decatop::Command3D1_Click}, {"Command3D2", &Decatop::Command3D2_Click}});
}

Decatop::~Decatop() = default;

bool Decatop::Form_Load() {
    const auto lines = readHistory(programFolder(), member_.history);
    if (!lines) {
        say(this, kMessages[member_.missing]);
        return false;
    }
    draws_ = drawstats::drawCount(*lines);
    Text1->setText(q(suite::str(proposedStart(draws_))));
    return true;
}

void Decatop::Command3D1_Click() {
    const auto lines = readHistory(programFolder(), member_.history);
    if (!lines) {
        // Gone since the start: empty lists would pass for a result. No
        // analysis ran, so "Kezd" stays for when the file is back.
        say(this, kMessages[member_.missing]);
        return;
    }
    // Both keep their value outside the busy block for the trimming message; a refused entry
    // leaves them both at 1, so no message follows.
    int asked = 1;
    int start = 1;
    {
        // The hourglass ends with this block, before the trimming message opens.
        const Hourglass wait(this);
        // Turned off only here, after the missing-file return above, which is why Kezd stays
        // usable in that case.
        Command3D1->setEnabled(false);
        // A start before the first draw starts at the first draw.
        const double value = std::nearbyint(suite::val(Text1->text().toStdString()));
        if (value >= 1) {
            // Capped at kMaxDraws + 1 before the cast, so a huge entry still converts in range;
            // the fit below uses the count of the history just read, not the one from loading.
            asked = static_cast<int>(std::min(value, static_cast<double>(kMaxDraws) + 1));
        } else {
            Text1->setText(QStringLiteral("1"));
        }
        // Example: asked 10 with 100 draws and a capacity of 50 gives 51, and the box then shows
        // 51.
        start = fittingStart(asked, drawstats::drawCount(*lines), kListCapacity);
        if (start != asked)
            Text1->setText(q(suite::str(start)));
        suite::QuietObserver quiet;
        ToptenResult r = rollingTopTen(*lines, member_, start, quiet);
        // When no draw is analysed (a start past the last draw), lastDraw stays 0 and the label
        // keeps its text.
        if (r.lastDraw > 0)
            Label1->setText(q(suite::str(r.lastDraw)));
        List2->addItems(std::move(r.tops));
        List3->addItems(std::move(r.hits));
        List4->addItems(std::move(r.table));
    }
    if (start != asked) {
        // The dropped draws are asked..start - 1: asked 10 and start 51 give "10 - 50"; a single
        // dropped draw is named alone.
        const std::string left =
            start - 1 == asked ? suite::plain(asked) : suite::plain(asked) + " - " + suite::plain(start - 1);
        say(this, kMessages[Message::ToptenTrimmed], {suite::plain(kListCapacity), suite::plain(start), left});
    }
}

void Decatop::Command3D2_Click() { emit endProgram(); }

void Decatop::closeEvent(QCloseEvent* e) {
    e->accept();
    emit endProgram();
}

}  // namespace drawstats::topten
