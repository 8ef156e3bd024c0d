/*
 * Builds quinteval's main window from the control table and ties its buttons to the replay and to
 * the other windows. Form_Load reads the draw history, puts the newest serial in both range boxes
 * and passes the lines to the draw list window. Command3D3 picks a wheel file and stores its path
 * in Label8. Command3D1 later reads the wheel from that label, together with a fresh copy of the
 * history. The replay fills the three lists and the labels, and collects one notice for lines the
 * lists cannot hold. The other buttons each open one modal window, which openModal keeps while it
 * stays open.
 */
#include "drawreplay/quinteval/fokep.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "common/core/drawline.h"
#include "common/core/numtext.h"
#include "common/core/wheelfile.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/qtext.h"
#include "common/ui/qtpath.h"
#include "common/ui/widgets.h"
#include "drawreplay/messages.h"
#include "drawreplay/quinteval/info.h"
#include "drawreplay/quinteval/kenorogz.h"
#include "drawreplay/quinteval/nyeroszam.h"
#include "drawreplay/quinteval/rogz5.h"
#include "drawreplay/replay5.h"

namespace drawreplay {

using namespace suite::ui;

namespace {

// The 32 by 32 picture of the window: a lottery ball.
QPixmap ballIcon() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient centre sits up and left of the ball's middle, so the white highlight falls on
    // the upper-left before it fades to crimson at the rim.
    QRadialGradient g(12, 10, 20);
    g.setColorAt(0, colour::White.toQColor());
    g.setColorAt(1, colour::Crimson.toQColor());
    p.setBrush(g);
    p.setPen(colour::Brown.toQColor());
    p.drawEllipse(1, 1, 30, 30);
    // The white disc and the text below share the rectangle 8,8,16,16, so the "5" is centred on
    // the disc.
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(8, 8, 16, 16);
    p.setPen(Qt::black);
    QFont f = p.font();
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(8, 8, 16, 16), Qt::AlignCenter, QStringLiteral("5"));
    return pm;
}

QWidget* createPicture(QWidget* parent) { return pictureLabel(parent, ballIcon()); }

constexpr WindowDesign kWindow{"FOKEP", " 5-s LOTTÓ kiértékelés, kulcsrögzítés.   Velmoro-Soft/2014", 9000, 5820,
                               colour::Grey};

// clang-format off
const Control kControls[] = {
    {"List1", Kind::List, "", {}, {120, 120, 2655, 4815}},
    {"Label2", Kind::Label, "", {}, {120, 5010, 1215, height::Label}},
    {"Label1", Kind::Label, "", {}, {1560, 5010, 1215, height::Label}},
    {"List2", Kind::List, "", {}, {2955, 120, 1935, 1620}},
    {"List3", Kind::List, "", {}, {2955, 1860, 1935, 3075}},
    {"Label11", Kind::Label, "", {}, {2955, 5010, 1935, height::Label}},
    {"Label3", Kind::Label, "Tól:", {}, {5100, 150, 495, height::Label}},
    {"Text3", Kind::TextBox, "", {}, {5640, 120, 855, height::TextBox}},
    {"Label4", Kind::Label, "Ig:", {}, {6660, 150, 375, height::Label}},
    {"Text2", Kind::TextBox, "", {}, {7080, 120, 855, height::TextBox}},
    {"Picture1", Kind::Custom, "", {}, {8280, 60, 480, 480}, nullptr, 0, {}, nullptr, createPicture},
    {"Label9", Kind::Label, "Húzott számok:", {}, {5100, 630, 1335, height::Label}},
    {"Label10", Kind::Label, "", {}, {6480, 630, 2400, height::Label}},
    {"Label6", Kind::Label, "Össz találat :", {}, {5100, 960, 1335, height::Label}},
    {"Label5", Kind::Label, "", {}, {6480, 960, 2400, height::Label}},
    {"Label7", Kind::Label, "", {}, {6480, 1290, 2400, height::Label}},
    {"Command3D1", Kind::Button3D, "Kezdés", colour::Blue, {5100, 2520, 1695, height::Button}},
    {"Command3D3", Kind::Button3D, "Kulcs választás", colour::Black, {7020, 2520, 1695, height::Button}},
    {"Command3D4", Kind::Button3D, "Nyerőszámok", colour::Green, {5100, 3000, 1695, height::Button}},
    {"Command3D5", Kind::Button3D, "Saját kulcs", colour::Purple, {7020, 3000, 1695, height::Button}},
    {"Command3D6", Kind::Button3D, "Info", colour::Teal, {5100, 3480, 1695, height::Button}},
    {"Command3D2", Kind::Button3D, "Vége", colour::Red, {7020, 3480, 1695, height::Button}},
    {"Label8", Kind::Label, "", {}, {120, 5400, 8760, height::Label}},
};
// clang-format on

// The replay's run: the from box counts the draws, brought up to date once
// a slice (no event loop: nothing in the window acts during a replay).
class ReplayRun final : public SlicedRun {
public:
    // Yielding is off, so refresh is the only thing that touches the window during a replay.
    ReplayRun(BusyState& busy, TextBox* counter) : SlicedRun(busy, 50), counter_(counter) { setYield(false); }
    void progress(std::int64_t draw) override {
        // Only the draw is kept here; the counter box shows it when the base class next calls
        // refresh.
        draw_ = draw;
        stopRequested();
    }

protected:
    void refresh() override {
        // repaint() draws at once; an update() would wait for an event loop that does not run
        // until the replay ends.
        counter_->setText(q(suite::str(draw_)));
        counter_->repaint();
    }

private:
    TextBox* counter_;
    long long draw_ = 0;
};

}  // namespace

// nyeroszam_ is created with no parent, so the draw list is its own top-level window, owned here
// and kept between shows.
Fokep::Fokep(QWidget* parent) : FokepBase(parent), busy_(this), nyeroszam_(std::make_unique<Nyeroszam>()) {
    setupWindow(this, kWindow);
    buildControls(this, kControls);
    // Each lookup must name a control in kControls; the names are the only link between the table
    // and these members.
    List1 = control<ListBox>(this, "List1");
    List2 = control<ListBox>(this, "List2");
    List3 = control<ListBox>(this, "List3");
    Text3 = control<TextBox>(this, "Text3");
    Text2 = control<TextBox>(this, "Text2");
    Label1 = control<Label>(this, "Label1");
    Label2 = control<Label>(this, "Label2");
    Label5 = control<Label>(this, "Label5");
    Label7 = control<Label>(this, "Label7");
    Label8 = control<Label>(this, "Label8");
    Label10 = control<Label>(this, "Label10");
    Label11 = control<Label>(this, "Label11");

    connectClicks(this, {{"Command3D1", &Fokep::Command3D1_Click},
                         {"Command3D3", &Fokep::Command3D3_Click},
                         {"Command3D4", &Fokep::Command3D4_Click},
                         {"Command3D5", &Fokep::Command3D5_Click},
                         {"Command3D6", &Fokep::Command3D6_Click},
                         {"Command3D2", &Fokep::Command3D2_Click}});
    connect(List1, &ListBox::Click, this, &Fokep::List1_Click);
    // A double click empties the box, ready for a new serial.
    Text2->clearOnDoubleClick();
    Text3->clearOnDoubleClick();
}

Fokep::~Fokep() = default;

Rogz5* Fokep::drawEntry() const { return rogz5_.data(); }
Kenorogz* Fokep::wheelEditor() const { return kenorogz_.data(); }
Info* Fokep::about() const { return info_.data(); }

bool Fokep::Form_Load() {
    const auto history = suite::readDrawHistory(programFolder(), suite::kLotto5CopyName);
    if (!history) {
        say(this, kMessages[Message::NoDrawHistory], {}, kTitle);
        return false;
    }
    std::vector<std::string> lines = history->lines;
    // Without this line, lines.back() below would have nothing to read.
    if (lines.empty())
        lines.emplace_back();  // an empty file still gives one line
    // The newest line's serial (four digits, more past draw 9999), and a blank.
    const QString newest = q(std::string(suite::drawSerialText(lines.back()))) + QLatin1Char(' ');
    Text2->setText(newest);
    Text3->setText(newest);
    // newest_ is taken from the same text the boxes show, trailing blank included; the replay's to
    // is corrected against it.
    newest_ = static_cast<int>(wholeValue(newest.toStdString()));
    // The lines are moved only after lines.back() has been read.
    nyeroszam_->setDraws(std::move(lines));
    return true;
}

void Fokep::Command3D3_Click() {
    const auto path = chooseWheelFile();
    if (!path)
        return;
    // The path is shown even when the file then fails to read, and Command3D1 reads the wheel from
    // this label.
    Label8->setText(*path);
    const auto rows = suite::readWheelFile(toPath(*path));
    if (!rows)
        return;
    List1->clear();
    List1->addItems(*rows);
    Label2->setText(QString::number(rows->size()));
    // The list may hold fewer rows than the file; the notice gives the total and how many are not
    // shown.
    if (rows->size() > static_cast<std::size_t>(List1->count()))
        say(this, kMessages[Message::WheelRowsLeftOut],
            {suite::plain(static_cast<long long>(rows->size())),
             suite::plain(static_cast<long long>(rows->size()) - List1->count())},
            kTitle);
}

void Fokep::Command3D1_Click() {
    List1->clear();
    List2->clear();
    List3->clear();
    // The boxes are read as whole values; replayBounds decides the corrected range and which boxes
    // to write back.
    const ReplayBounds b =
        replayBounds(wholeValue(Text3->text().toStdString()), wholeValue(Text2->text().toStdString()), newest_);
    // The corrected to is written back before the nothing check, so the box shows it even when no
    // replay runs.
    if (b.toReset)
        Text2->setText(QString::number(b.to));
    if (b.nothing)
        return;
    if (b.fromReset)
        Text3->setText(QStringLiteral("1"));

    ReplayRun run(busy_, Text3);
    const auto history = suite::readDrawHistory(programFolder(), suite::kLotto5CopyName);
    // The history is read again on each start, so draws saved since the window opened are
    // included.
    if (!history || !history->findSerial(b.from)) {
        say(this, kMessages[Message::FromDrawMissing], {std::to_string(b.from), suite::articleFor(b.from)}, kTitle);
        return;
    }
    // The from box is rewritten with the from serial, then used as the live counter, and at the
    // end it shows the last draw replayed.
    Text3->setText(q(suite::str(b.from)));
    const auto rows = suite::readWheelFile(toPath(Label8->text()));
    if (!rows)
        return;

    const Wheel5 wheel(*rows);
    const ReplayResult r = replayWheel(*history, wheel, b.from, b.to, run);
    Text3->setText(q(suite::str(r.lastDraw)));
    List1->addItems(r.wheelLines);
    List3->addItems(r.hitLines);
    // With a malformed row, the lists keep what was replayed before it, while the distribution and
    // labels stay empty.
    if (r.outcome == ReplayOutcome::MalformedRow) {
        say(this, kMessages[Message::MalformedWheel], {}, kTitle);
        return;
    }
    // Lines past the lists are counted, not lost: one notice says how many
    // each list leaves out.
    std::string notices;
    // Notices are joined with "\r" so that both appear in a single box at the end.
    const auto notice = [&notices](const std::string& text) { notices += (notices.empty() ? "" : "\r") + text; };
    const auto listedHits = static_cast<long long>(r.hitLines.size());
    // Lines past the list are still counted; r.unlisted splits them by hit count from 2 to 5.
    if (r.hitLineCount > listedHits)
        notice(suite::messageText(
            kMessages[Message::HitLinesLeftOut],
            {suite::plain(r.hitLineCount), suite::plain(r.hitLineCount - listedHits), suite::plain(r.unlisted[2]),
             suite::plain(r.unlisted[3]), suite::plain(r.unlisted[4]), suite::plain(r.unlisted[5])}));
    const auto wheelRows = static_cast<long long>(wheel.size());
    if (wheelRows > List1->count())
        notice(suite::messageText(kMessages[Message::WheelRowsLeftOut],
                                  {suite::plain(wheelRows), suite::plain(wheelRows - List1->count())}));
    List2->addItems(distributionLines(r.distribution));
    Label1->setText(q(suite::str(List1->count())));
    Label11->setText(QString::number(r.wheelNumberCount));
    // The per-draw labels make sense only when the range is a single draw; otherwise the values of
    // an earlier replay are cleared.
    if (r.singleDraw) {
        Label5->setText(q(suite::str(r.commonCount)));
        Label7->setText(q(r.commonNumbers));
        Label10->setText(q(r.drawnText));
    } else {
        Label5->clear();
        Label7->clear();
        Label10->clear();
    }
    if (!notices.empty())
        messageBox(this, q(notices), kTitle, MsgIcon::Information);
}

template <class W>
W* Fokep::openModal(QPointer<W>& slot) {
    // While the window is open its QPointer is non-null, so the same window is returned and no
    // second one is made.
    if (slot)
        return slot.data();
    auto* w = new W(this);
    w->setWindowFlag(Qt::Dialog);
    w->setWindowModality(Qt::ApplicationModal);
    // The window deletes itself when closed, and the QPointer then turns null, so the next click
    // builds a fresh window.
    w->setAttribute(Qt::WA_DeleteOnClose);
    slot = w;
    return w;
}

void Fokep::Command3D4_Click() {
    Rogz5* w = openModal(rogz5_);
    // Form_Load runs on every click, including when the window was already open, so its contents
    // are reloaded each time.
    w->Form_Load();
    centreOnScreen(w);
    w->show();
}

void Fokep::Command3D5_Click() {
    Kenorogz* w = openModal(kenorogz_);
    w->Form_Load();
    centreOnScreen(w);
    w->show();
}

void Fokep::Command3D6_Click() {
    Info* w = openModal(info_);
    centreOnScreen(w);
    w->show();
}

void Fokep::Form_DblClick() {
    // raise() brings the draw list to the front when it is already shown behind another window.
    nyeroszam_->show();
    nyeroszam_->raise();
}

void Fokep::mouseDoubleClickEvent(QMouseEvent* e) {
    QWidget::mouseDoubleClickEvent(e);
    Form_DblClick();
}

void Fokep::List1_Click() {
    const int row = List1->currentIndexRow();
    // The row is shown counted from 1, and -1 (no current row) leaves the label as it was.
    if (row >= 0)
        Label2->setText(QString::number(row + 1));
}

}  // namespace drawreplay
