/*
 * The main window of the error-wheel generator. It builds its controls from the design table,
 * looks up the ones it uses by name, and connects the buttons to their handlers. A generation
 * button reads N, the error count and the pass count. It runs errorwheel::generate on the window's
 * own WheelStore through a Run observer, then lists every stored row in List1. List1 and List2
 * share one place, and the double-clicks switch between them. Most handlers return at once while
 * busy_ reports busy.
 */
#include "errorwheel/faultwheel/hibasak.h"

#include <QDateTime>

#include "common/core/binomial.h"
#include "common/core/numtext.h"
#include "common/core/textfile.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/progressbar.h"
#include "common/ui/qtext.h"
#include "common/ui/widgets.h"
#include "errorwheel/faultwheel/gyari.h"
#include "errorwheel/faultwheel/spinbutton.h"
#include "errorwheel/messages.h"
#include "errorwheel/wheelio.h"

namespace errorwheel {

using namespace suite::ui;

namespace {

// Gives the index of the first checked option, or 0 when none is checked; for example,
// Option3D1[2] checked gives 2, which generate turns into 3 errors.
template <std::size_t N>
int selected(const std::array<Option3D*, N>& options) {
    for (std::size_t i = 0; i < N; ++i)
        if (options[i]->isChecked())
            return static_cast<int>(i);
    return 0;
}

constexpr WindowDesign kWindow{"hibasak", " 1,2,3,4 hibás kulcsok generálása  - betöltéssel         Velmoro-Soft/2014",
                               8295, 5655, colour::FormGrey};

// List1 and List2 share one place; exactly one of them shows.
// clang-format off
const Control kControls[] = {
    {"List1", Kind::List, "", {}, {120, 120, 3360, 5415}, nullptr, flag::FixedFont | flag::Overlaps},
    {"List2", Kind::List, "", {}, {120, 120, 3360, 5415}, nullptr, flag::FixedFont | flag::Overlaps | flag::Hidden},
    {"Label3", Kind::Label, "Ennyi számra generál :", {}, {3600, 165, 2040, height::Label}},
    {"Text1", Kind::TextBox, "", {}, {5640, 120, 615, 315}},
    {"Spin1", Kind::Custom, "", {}, {6255, 90, 255, 375}, nullptr, 0, {}, nullptr, makeControl<SpinButton>},
    {"Frame3D1", Kind::Frame3D, "", {}, {3600, 540, 2040, 1335}},
    {"Option3D1(0)", Kind::Option3D, "1 hiba", colour::Navy, {180, 90, 1695, height::CheckBox}, nullptr, 0, {}, "Frame3D1"},
    {"Option3D1(1)", Kind::Option3D, "2 hiba", colour::Navy, {180, 390, 1695, height::CheckBox}, nullptr, 0, {}, "Frame3D1"},
    {"Option3D1(2)", Kind::Option3D, "3 hiba", colour::Navy, {180, 690, 1695, height::CheckBox}, nullptr, 0, {}, "Frame3D1"},
    {"Option3D1(3)", Kind::Option3D, "4 hiba", colour::Navy, {180, 990, 1695, height::CheckBox}, nullptr, 0, {}, "Frame3D1"},
    {"Label5", Kind::Label, "Ennyi menetben generál :", {}, {5760, 540, 2415, height::Label}},
    {"Frame3D2", Kind::Frame3D, "", {}, {5760, 840, 1335, 1035}},
    {"Option3D2(0)", Kind::Option3D, "1 m.", colour::Navy, {180, 90, 1035, height::CheckBox}, nullptr, 0, {}, "Frame3D2"},
    {"Option3D2(1)", Kind::Option3D, "2 m.", colour::Navy, {180, 390, 1035, height::CheckBox}, nullptr, 0, {}, "Frame3D2"},
    {"Option3D2(2)", Kind::Option3D, "3 m.", colour::Navy, {180, 690, 1035, height::CheckBox}, nullptr, 0, {}, "Frame3D2"},
    {"Command3D4", Kind::Button3D, "3", colour::Blue, {3600, 2040, 540, height::Button}},
    {"Command3D5", Kind::Button3D, "4", colour::Blue, {4170, 2040, 540, height::Button}},
    {"Command3D3", Kind::Button3D, "5", colour::Blue, {4740, 2040, 540, height::Button}},
    {"Command3D6", Kind::Button3D, "6", colour::Blue, {5310, 2040, 540, height::Button}},
    {"Command3D7", Kind::Button3D, "7", colour::Blue, {5880, 2040, 540, height::Button}},
    {"Command3D8", Kind::Button3D, "8", colour::Blue, {6450, 2040, 540, height::Button}},
    {"Command3D9", Kind::Button3D, "9", colour::Blue, {7020, 2040, 540, height::Button}},
    {"Command3D10", Kind::Button3D, "10", colour::Blue, {7590, 2040, 585, height::Button}},
    {"Command3D1", Kind::Button3D, "Állj !", colour::Red, {3600, 2580, 2220, height::Button}},
    {"Check3D1", Kind::CheckBox3D, "Gyors mód", {}, {5955, 2640, 2220, height::CheckBox}},
    {"Command3D11", Kind::Button3D, "Állományba ment", colour::Black, {3600, 3120, 2220, height::Button}},
    {"Command3D12", Kind::Button3D, "Eloszlás", colour::Green, {5955, 3120, 2220, height::Button}},
    {"Command3D14", Kind::Button3D, "Kulcs betölt", colour::Purple, {3600, 3600, 2220, height::Button}},
    {"Command3D13", Kind::Button3D, "Meglévő k.", colour::Teal, {5955, 3600, 2220, height::Button}},
    {"Command3D15", Kind::Button3D, "Töröl", colour::DarkRed, {3600, 4080, 2220, height::Button}},
    {"Command3D2", Kind::Button3D, "Vége", colour::Red, {5955, 4080, 2220, height::Button}},
    {"Picture2", Kind::Custom, "", {}, {3600, 4680, 4575, 255}, nullptr, 0, {}, nullptr, makeControl<ProgressBar>},
    {"Label1", Kind::Label, "", {}, {3600, 5100, 2220, height::Label}},
    {"Label2", Kind::Label, "", {}, {5955, 5100, 2220, height::Label}},
};
// clang-format on

}  // namespace

// A generation seen from the window: once a time slice has passed, the bar
// and the row counter show the last counter and, outside quick mode, the
// window's events run; never per candidate.
class Hibasak::Run final : public WorkWindow::Run {
public:
    // Yielding is read from quick_ once, at construction; Check3D1_Click refuses to change quick_
    // while busy.
    explicit Run(Hibasak& w) : WorkWindow::Run(w), w_(w) { setYield(!w.quick_); }

    // The engine calls this at the start of every pass, so the row and time labels start empty for
    // each pass.
    void stageStarted(int) override {
        w_.Label1->clear();
        w_.Label2->clear();
    }

private:
    Hibasak& w_;
};

// The pointer lookups must follow buildControls, as they find the controls it made by name.
Hibasak::Hibasak(QWidget* parent) : WorkWindow(parent) {
    setupWindow(this, kWindow);
    buildControls(this, kControls);

    Text1 = control<TextBox>(this, "Text1");
    for (std::size_t i = 0; i < Option3D1.size(); ++i)
        Option3D1[i] = control<Option3D>(this, arrayName("Option3D1", static_cast<int>(i)));
    for (std::size_t i = 0; i < Option3D2.size(); ++i)
        Option3D2[i] = control<Option3D>(this, arrayName("Option3D2", static_cast<int>(i)));
    Command3D1 = control<Button3D>(this, "Command3D1");
    Check3D1 = control<CheckBox3D>(this, "Check3D1");
    List1 = control<ListBox>(this, "List1");
    List2 = control<ListBox>(this, "List2");
    Label1 = control<Label>(this, "Label1");
    Label2 = control<Label>(this, "Label2");
    Picture2 = control<ProgressBar>(this, "Picture2");

    // WorkWindow gets the button that stopWalk answers to.
    setStopButton(Command3D1);

    connectClicks(this, {{"Command3D4", &Hibasak::Command3D4_Click},
                         {"Command3D5", &Hibasak::Command3D5_Click},
                         {"Command3D3", &Hibasak::Command3D3_Click},
                         {"Command3D6", &Hibasak::Command3D6_Click},
                         {"Command3D7", &Hibasak::Command3D7_Click},
                         {"Command3D8", &Hibasak::Command3D8_Click},
                         {"Command3D9", &Hibasak::Command3D9_Click},
                         {"Command3D10", &Hibasak::Command3D10_Click},
                         {"Command3D1", &Hibasak::Command3D1_Click},
                         {"Command3D11", &Hibasak::Command3D11_Click},
                         {"Command3D12", &Hibasak::Command3D12_Click},
                         {"Command3D13", &Hibasak::Command3D13_Click},
                         {"Command3D14", &Hibasak::Command3D14_Click},
                         {"Command3D15", &Hibasak::Command3D15_Click},
                         {"Command3D2", &Hibasak::Command3D2_Click},
                         {"Check3D1", &Hibasak::Check3D1_Click}});
    connect(List1, &ListBox::DblClick, this, &Hibasak::List1_DblClick);
    connect(List2, &ListBox::DblClick, this, &Hibasak::List2_DblClick);
    auto* spin = control<SpinButton>(this, "Spin1");
    connect(spin, &SpinButton::spinUp, this, &Hibasak::Spin1_SpinUp);
    connect(spin, &SpinButton::spinDown, this, &Hibasak::Spin1_SpinDown);
    Text1->clearOnDoubleClick();
}

Hibasak::~Hibasak() = default;

// Puts the window back to its starting state: an empty store, quick mode off, the first option of
// each group and List1 in view; main calls it before showing the window.
void Hibasak::Form_Load() {
    store_.clear();
    quick_ = false;
    Command3D1->setEnabled(true);
    Check3D1->setChecked(false);
    Option3D1[0]->setChecked(true);
    Option3D2[0]->setChecked(true);
    List1->clear();
    List2->clear();
    List1->show();
    List2->hide();
    Text1->clear();
    Label1->clear();
    Label2->clear();
    CMDialog1.setFileName({});
}

void Hibasak::DrawProgress(std::int64_t counter) {
    // When the bar reports that it drew nothing, the row label is left as it was.
    if (!Picture2->DrawProgress(counter))
        return;
    Label1->setText(q(suite::plain(store_.rowCounter())));
    // At once: in quick mode no event is handled until the generation ends.
    Label1->repaint();
}

// k is the row size fixed by the pressed button, from 3 to 10.
void Hibasak::generate(int k) {
    if (busy_.isBusy())
        return;
    const QDateTime start = QDateTime::currentDateTime();
    // Gives no value when the text's number does not fit 16 bits, and checkInput then refuses it
    // as BadNumber.
    const std::optional<std::int16_t> n = suite::toInt16(suite::val(Text1->text().toStdString()));
    const int errors = selected(Option3D1) + 1;
    // A refusal (N missing, below 1, above kMaxNumber, or N <= k, as with N = 5 and k = 5) shows
    // its message and empties the N field.
    if (const std::optional<Message> refusal = checkInput(n, k)) {
        say(this, kMessages[*refusal]);
        Text1->clear();
        return;
    }
    // With as many errors as the row size or more (k = 3 and "3 hiba"), there is nothing to
    // generate and the window returns silently.
    if (nothingToDo(k, errors))
        return;
    // The suggested save name is built from N, k and the error count, for example 12, 5 and 2 give
    // "12_5_2h.txt"; the save button offers it later.
    CMDialog1.setFileName(q(suggestedFileName(*n, k, errors)));
    const int passes = selected(Option3D2) + 1;
    // Each pass counts up to C(N, k) candidates, so the bar's total is set from N and k before any
    // progress is reported.
    suite::Binomial(*n, k, Picture2->total);

    Run run(*this);
    // The stop button is disabled in quick mode, and then it takes no focus.
    if (Command3D1->isEnabled())
        Command3D1->setFocus();
    // Only the listing is emptied: rows already in the store, whether loaded or from an earlier
    // generation, stay and cover candidates in this run.
    List1->clear();
    Picture2->clear();

    const GenerationResult result = errorwheel::generate(store_, GenerationSettings{*n, k, errors, passes}, run);
    // When the store fills, the rows stored up to then are kept and still listed below.
    if (result.end == GenerationEnd::StoreFull)
        say(this, kMessages[Message::StoreFull]);

    std::vector<std::string> lines = listingLines(store_, k);
    const std::size_t wanted = lines.size();
    // addItems returns how many lines the list took; taking fewer than the store holds shows the
    // ListFull message.
    if (static_cast<std::size_t>(List1->addItems(std::move(lines))) < wanted)
        say(this, kMessages[Message::ListFull]);
    DrawProgress(result.counter);
    // This overwrites the row counter that DrawProgress just set with the number of lines actually
    // listed.
    Label1->setText(q(suite::plain(List1->count())));
    // The elapsed time is measured from before the input check.
    Label2->setText(q(suite::formatHms(start.secsTo(QDateTime::currentDateTime()))));
}

void Hibasak::Check3D1_Click() {
    if (busy_.isBusy())
        return;
    quick_ = Check3D1->isChecked();
    // In quick mode no events are handled during a generation, so the stop button could not be
    // pressed and is disabled.
    Command3D1->setEnabled(!quick_);
}

void Hibasak::Command3D11_Click() {
    if (busy_.isBusy())
        return;
    if (List1->count() == 0)
        return;
    // The dialog offers the last suggested or chosen file name; a cancel returns no path.
    CMDialog1.presetSave(CMDialog1.fileName());
    const std::optional<QString> path = CMDialog1.showSave(this);
    if (!path)
        return;
    // The listed lines are written, not the store, so a listing cut short by ListFull is saved as
    // shown.
    if (!suite::writeLinesAtomic(path->toStdString(), savedLines(List1->items())))
        showSaveFailure(this, *path, q(kFileTitle));
}

void Hibasak::Command3D12_Click() {
    if (busy_.isBusy())
        return;
    if (List1->count() == 0)
        return;
    List2->clear();
    List2->show();
    List1->hide();
    // The distribution replaces List2's contents and takes List1's place until a double-click on
    // List2.
    List2->addItems(distributionLines(List1->items()));
}

// The dialog gets CMDialog1, so the file name of a chosen catalogue line reaches this window's
// file dialog.
void Hibasak::Command3D13_Click() {
    Gyari window(CMDialog1, this);
    // gyari_ points to the catalogue only while it is open; catalogueWindow() returns nullptr
    // otherwise.
    gyari_ = &window;
    window.Form_Load();
    window.exec();
    gyari_ = nullptr;
}

void Hibasak::Command3D14_Click() {
    if (busy_.isBusy())
        return;
    const std::optional<std::vector<std::string>> fields = openWheelFile();
    if (!fields)
        return;
    // A load replaces everything: the store, both lists and the labels are cleared first.
    Command3D15_Click();
    // Held until the handler returns, so the other handlers refuse while the load runs.
    BusyScope scope(busy_);
    LoadResult result = loadWheel(*fields, store_);
    List1->addItems(std::move(result.lines));
    // On a refusal, the lines read so far stay listed, and N and the row label are left empty.
    if (result.refusal) {
        say(this, kMessages[*result.refusal]);
        return;
    }
    Text1->setText(q(suite::plain(result.numberCount)));
    Label1->setText(q(suite::plain(List1->count())));
}

// This handler has no busy check. store_.clear raises the store's version, and a running
// generation notices this at its next handover. The generation then rebuilds its index and goes on
// from the empty store.
void Hibasak::Command3D15_Click() {
    store_.clear();
    List1->clear();
    List2->clear();
    Picture2->clear();
    Label1->clear();
    Label2->clear();
    Text1->clear();
}

void Hibasak::List1_DblClick() {
    // Without a distribution there is nothing to switch to.
    if (List2->count() == 0)
        return;
    List1->hide();
    List2->show();
}

void Hibasak::List2_DblClick() {
    List2->hide();
    List1->show();
}

void Hibasak::spin(int step) {
    // A value past 16 bits counts as the nearest 16-bit bound.
    const double v = suite::val(Text1->text().toStdString());
    const std::optional<std::int16_t> read = suite::toInt16(v);
    int n = read ? *read : (v > 0 ? INT16_MAX : INT16_MIN);
    n += step;
    // Each direction is capped only on its own side: up stops at kMaxNumber and down stops at 0.
    if (step > 0 && n > suite::kMaxNumber)
        n = suite::kMaxNumber;
    if (step < 0 && n < 0)
        n = 0;
    Text1->setText(q(suite::plain(n)));
}

void Hibasak::Spin1_SpinUp() { spin(1); }
void Hibasak::Spin1_SpinDown() { spin(-1); }

}  // namespace errorwheel
