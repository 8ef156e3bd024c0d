/*
 * Runs the main window of the grouped wheel filter: it loads a wheel into List1, names the
 * filtered file, opens a marking form and runs the two group filters. The marking data in `state_`
 * is shared with every Valaszt form, so marks made there are what the filters in runFilter test. A
 * wheel must be loaded and a filtered file named before either filter runs; the check functions
 * refuse otherwise. Marking forms and the list viewer are made on first use and kept, one form per
 * FormKind.
 */
#include "wheelfilter/bandsieve/kiertekel.h"

#include <QCloseEvent>
#include <QRadioButton>

#include "common/core/lastpath.h"
#include "common/core/listmessages.h"
#include "common/core/numtext.h"
#include "common/core/samefile.h"
#include "common/core/textfile.h"
#include "common/ui/busy.h"
#include "common/ui/hintline.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/qtext.h"
#include "common/ui/qtpath.h"
#include "common/ui/seged.h"
#include "common/ui/widgets.h"
#include "wheelfilter/bandfilter.h"
#include "wheelfilter/bandsieve/valaszt.h"
#include "wheelfilter/messages.h"
#include "wheelfilter/wheelscan.h"

namespace wheelfilter {

using namespace suite::ui;

namespace {

const QString kFilter = QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt");

constexpr WindowDesign kWindow{"kiertekel", "  Csoportosított kulcs - szűrés fájból.        Velmoro-Soft/2010", 9600,
                               6840};

// clang-format off
const Control kControls[] = {
    {"List1", Kind::List, "", {}, {120, 120, 4680, 3150}, "A szűrendő kulcs (max. 32736 sor) !"},
    {"List2", Kind::List, "", {}, {5760, 120, 3720, 2760}, "A szűrt kulcs (max. 32736 sor) !"},
    {"List3", Kind::List, "", {}, {5760, 3000, 3720, 2760}, "A kihagyott kulcs-sorok (max. 32736 sor) !"},
    {"Label9", Kind::Label, "", {}, {4920, 3060, 780, height::Label}},
    {"Label10", Kind::Label, "", {}, {4920, 3360, 780, height::Label}},
    {"Label5", Kind::Label, "Szám darab :", {}, {120, 3390, 1260, height::Label}},
    {"Label1", Kind::Label, "", {}, {1440, 3390, 720, height::Label}},
    {"Label2", Kind::Label, "Játéktípus :", {}, {120, 3660, 1260, height::Label}},
    {"Label3", Kind::Label, "", {}, {1440, 3660, 720, height::Label}},
    {"Label4", Kind::Label, "Szelvényszám :", {}, {120, 3930, 1260, height::Label}},
    {"Label6", Kind::Label, "", {}, {1440, 3930, 720, height::Label}},
    {"Option1(0)", Kind::Option3D, "kenó", {}, {120, 4290, 780, height::CheckBox}},
    {"Option1(1)", Kind::Option3D, "5", {}, {960, 4290, 540, height::CheckBox}},
    {"Option1(2)", Kind::Option3D, "6", {}, {1560, 4290, 540, height::CheckBox}},
    {"Command3D4", Kind::Button3D, "Kijelöl", {}, {2280, 4230, 2520, height::Button}, "Csoportok megadása !"},
    {"Command3D3", Kind::Button3D, "Csoportonkénti szűrés", {}, {120, 4710, 4680, height::Button}, "A kijelölt csoportokon belűli min,max beállítás szerinti szűrés !"},
    // The frame of the group-count filter; its controls lie inside it.
    {"Shape1", Kind::Shape, "", {}, {120, 5160, 4680, 570}, nullptr, flag::Overlaps},
    {"Label7", Kind::Label, "min.:", {}, {210, 5310, 420, height::Label}},
    {"Text1", Kind::TextBox, "", {}, {630, 5280, 435, height::TextBox}, "A kulcs egy-egy sora minimum hány csoportba legyen !"},
    {"Label8", Kind::Label, "max.:", {}, {1155, 5310, 420, height::Label}},
    {"Text2", Kind::TextBox, "", {}, {1575, 5280, 435, height::TextBox}, "A kulcs egy-egy sora maximum hány csoportba legyen !"},
    {"Command3D2", Kind::Button3D, "Csoportok száma szerint", {}, {2130, 5250, 2580, height::Button}, "A kijelölt csoportok száma (min,max) szerinti szűrés !"},
    {"Command3D7", Kind::Button3D, "Szűrendő fájl", {}, {120, 5940, 2280, height::Button}, "A szűrendő kulcs megadása !"},
    {"Command3D5", Kind::Button3D, "Szűrt fájl", {}, {2520, 5940, 2280, height::Button}, "A szűrt kulcs megadása !"},
    {"Command3D1", Kind::Button3D, "Vége", {}, {5760, 5940, 1200, height::Button}, "A program befejezése !"},
    {"Panel3D1", Kind::Panel3D, "", {}, {0, 6450, 9600, height::Panel}},
};
// clang-format on

}  // namespace

Kiertekel::Kiertekel(QWidget* parent) : Kiertekel(static_cast<BandMarking*>(nullptr), parent) {}

Kiertekel::Kiertekel(BandMarking& state, QWidget* parent) : Kiertekel(&state, parent) {}

// Private target of both public constructors; `ownState_` is declared before `state_`, so it
// exists when `state_` binds to it. With a null `shared` the window owns fresh marking data;
// otherwise it only refers to the caller's, which must outlive the window.
Kiertekel::Kiertekel(BandMarking* shared, QWidget* parent)
    : QWidget(parent),
      ownState_(shared ? nullptr : std::make_unique<BandMarking>()),
      state_(shared ? *shared : *ownState_) {
    setupWindow(this, kWindow);
    buildControls(this, kControls);
    List1 = control<ListBox>(this, "List1");
    List2 = control<ListBox>(this, "List2");
    List3 = control<ListBox>(this, "List3");
    Label1 = control<Label>(this, "Label1");
    Label3 = control<Label>(this, "Label3");
    Label6 = control<Label>(this, "Label6");
    Label9 = control<Label>(this, "Label9");
    Label10 = control<Label>(this, "Label10");
    // The three options are named Option1(0)..Option1(2); the first, "kenó", starts checked so
    // some game is always chosen.
    for (int i = 0; i < 3; ++i)
        Option1[i] = control<QRadioButton>(this, arrayName("Option1", i));
    Option1[0]->setChecked(true);
    Text1 = control<TextBox>(this, "Text1");
    Text2 = control<TextBox>(this, "Text2");

    connectClicks(this, {{"Command3D7", &Kiertekel::Command3D7_Click},
                         {"Command3D5", &Kiertekel::Command3D5_Click},
                         {"Command3D4", &Kiertekel::Command3D4_Click},
                         {"Command3D2", &Kiertekel::Command3D2_Click},
                         {"Command3D3", &Kiertekel::Command3D3_Click},
                         {"Command3D1", &Kiertekel::Command3D1_Click}});
    // A double click empties the group-count boxes.
    Text1->clearOnDoubleClick();
    Text2->clearOnDoubleClick();

    // The hint line shows the control tips of `kControls` in the bottom panel.
    hints_ = new HintLine(control<Panel3D>(this, "Panel3D1"), this);
    applyHints(this, kControls, *hints_);
}

Kiertekel::~Kiertekel() = default;

// No group is marked at start; Command3D7_Click resets the same count when a new wheel is loaded.
void Kiertekel::Form_Load() { state_.groupsMarked = 0; }

// Null until Command3D4_Click first opened that kind; `at` throws for a kind outside the three
// slots.
Valaszt* Kiertekel::markingForm(FormKind kind) const { return forms_.at(static_cast<std::size_t>(kind)).get(); }

// Static, so a viewer with the same caption and file filter can be made without a window.
std::unique_ptr<Seged> Kiertekel::makeViewer() {
    auto viewer = std::make_unique<Seged>();
    viewer->setWindowTitle(QStringLiteral(" Segéd lista megjelenítése") + QString(12, ' ') + kTitle);
    viewer->setOpenFilter(kFilter, QStringLiteral("txt"));
    return viewer;
}

// The viewer is made on the first call and reused after, so its content survives between showings.
void Kiertekel::showViewer() {
    if (!seged_)
        seged_ = makeViewer();
    seged_->showViewer();
}

// Loads the wheel to filter; a cancelled dialog or a failed scan leaves the lists, labels and
// `inputPath_` as they were.
void Kiertekel::Command3D7_Click() {
    CMDialog1.presetOpen();
    CMDialog1.setFilter(kFilter);
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
    CMDialog1.recallLastPath();
    const std::optional<QString> path = CMDialog1.showOpen(this);
    if (!path)
        return;
    std::optional<WheelScan> scan;
    {
        // The busy cursor lasts only for the scan and the list fill; it ends before any message
        // box below.
        Hourglass hourglass(this);
        scan = scanWheel(toPath(*path));
        if (!scan)
            return;
        // The old kept and removed rows no longer match the new wheel, so all three lists start
        // empty.
        List1->clear();
        List2->clear();
        List3->clear();
        List1->addItems(std::move(scan->rows));
    }
    // The used-number table goes into the shared data, where the marking forms and the filters
    // read it.
    state_.used = scan->used;
    // A scan without a row size keeps the previous `loadedRowSize_`, which Label3 then shows.
    if (scan->rowSize)
        loadedRowSize_ = *scan->rowSize;
    state_.groupsMarked = 0;
    Label3->setText(q(suite::plain(loadedRowSize_)));
    Label1->setText(q(suite::plain(scan->numberCount)));
    Label6->setText(q(suite::plain(scan->rowCount)));
    Label9->clear();
    Label10->clear();
    inputPath_ = *path;
    // The list may hold fewer rows than the file: with 500 rows in the file and 300 listed, the
    // message names 500 and 200.
    if (scan->rowCount > List1->count())
        say(this, suite::kListMessages[suite::ListMessage::RowsLeftOut],
            {suite::plain(scan->rowCount), suite::plain(scan->rowCount - List1->count())}, kTitle);
}

// The filtered path is cleared first, so a cancel or failure leaves no output named and both
// filters refuse to run.
void Kiertekel::Command3D5_Click() {
    filteredPath_.clear();
    CMDialog1.presetSave(QStringLiteral("cskulcs.txt"));
    CMDialog1.setFilter(kFilter);
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
    const std::optional<QString> path = CMDialog1.showSave(this);
    if (!path)
        return;
    // Emptying the chosen file must never empty the wheel to be filtered.
    if (!inputPath_.isEmpty() && suite::sameFile(toPath(inputPath_), toPath(*path))) {
        say(this, kMessages[Message::OutputIsInput]);
        return;
    }
    // Writing no lines creates or empties the file at once, so a name that cannot be written is
    // found here, not after a filter run.
    if (!suite::writeFileAtomic(toPath(*path), {})) {
        say(this, kMessages[Message::OutputNotMade], {path->toStdString()});
        return;
    }
    suite::rememberLastPath(programFolder(), path->toStdString());
    filteredPath_ = *path;
}

// Opens the marking form that fits the chosen game, the row size and the highest used number.
void Kiertekel::Command3D4_Click() {
    if (List1->count() == 0) {
        say(this, kMessages[Message::NothingToMark]);
        return;
    }
    const double rowSize = suite::val(Label3->text().toStdString());
    int highest = 0;
    // Scans down from `kMaxNumber` and stops at the first used number; `highest` stays 0 for a
    // wheel with none.
    for (int n = kMaxNumber; n >= 1 && highest == 0; --n)
        if (state_.used[n] == 1)
            highest = n;
    // The last checked option wins; as radio buttons only one is checked.
    int option = 0;
    for (int i = 0; i < 3; ++i)
        if (Option1[i]->isChecked())
            option = i;
    const std::optional<FormKind> kind = chooseForm(option, rowSize, highest);
    if (!kind) {
        say(this, kMessages[Message::NoFittingForm]);
        return;
    }
    // The form is made once per kind and kept, so its marks and boxes remain when it is opened
    // again.
    std::unique_ptr<Valaszt>& form = forms_.at(static_cast<std::size_t>(*kind));
    if (!form)
        form = std::make_unique<Valaszt>(state_, *kind, this, [this] { showViewer(); });
    // Form_Load runs only on a form's first showing; later openings keep what the user set.
    if (!form->built())
        form->Form_Load();
    form->show();
    form->raise();
    form->activateWindow();
    // The main window stays disabled until the form calls `leave`, which enables it again.
    setEnabled(false);
}

// Shared by both filters: the test decides each row, and the results fill List2, List3 and the
// count labels.
void Kiertekel::runFilter(const RowTest& test) {
    FilterResult result;
    {
        Hourglass hourglass(this);
        result = wheelfilter::runFilter(toPath(inputPath_), toPath(filteredPath_), loadedRowSize_, test);
        // A same-file refusal leaves the previous results on screen; every other outcome, failures
        // included, empties both result lists.
        if (result.status != RunStatus::SameFile) {
            List2->clear();
            List3->clear();
        }
    }
    switch (result.status) {
        case RunStatus::SameFile:
            say(this, kMessages[Message::OutputIsInput]);
            return;
        // No message here; the lists are already empty and the count labels keep their previous
        // values.
        case RunStatus::InputUnreadable:
            return;
        case RunStatus::OutputUnwritable:
        case RunStatus::WriteFailed:
            // The filtered wheel file still holds what it held: the counts of
            // the last good run stay with it.
            showSaveFailure(this, filteredPath_, kTitle);
            return;
        case RunStatus::Done:
            break;
    }
    List2->addItems(std::move(result.kept));
    List3->addItems(std::move(result.removed));
    Label9->setText(q(suite::plain(result.keptCount)));
    Label10->setText(q(suite::plain(result.removedCount)));
    // Rows past a list are in the counts (and the kept ones in the file):
    // one notice names what each list leaves out.
    std::string notice;
    // Adds one line per list that shows fewer rows than its count, joined with "\r": 500 kept with
    // 300 listed gives a line naming 500 and 200.
    const auto leftOut = [&notice](Message m, long long all, long long shown) {
        if (all > shown)
            notice += (notice.empty() ? "" : "\r") +
                      suite::messageText(kMessages[m], {suite::plain(all), suite::plain(all - shown)});
    };
    leftOut(Message::KeptRowsLeftOut, result.keptCount, List2->count());
    leftOut(Message::RemovedRowsLeftOut, result.removedCount, List3->count());
    if (!notice.empty())
        messageBox(this, q(notice), kTitle, MsgIcon::Information);
}

// Filters by how many marked groups a row touches, between the least and most typed into Text1 and
// Text2.
void Kiertekel::Command3D2_Click() {
    const FilterSettings settings{List1->count() > 0, !filteredPath_.isEmpty()};
    const std::string least = Text1->text().toStdString();
    const std::string most = Text2->text().toStdString();
    // The raw box texts are checked before `val` turns them into numbers, so a refusal runs
    // nothing.
    if (const std::optional<Message> refused = checkGroupCount(settings, state_, least, most)) {
        say(this, kMessages[*refused]);
        return;
    }
    runFilter(GroupCountTest(state_, suite::val(least), suite::val(most)));
}

// Filters by the per-group minimum and maximum set on the marking form; the check reads the row
// size as Label3 shows it.
void Kiertekel::Command3D3_Click() {
    const FilterSettings settings{List1->count() > 0, !filteredPath_.isEmpty()};
    if (const std::optional<Message> refused = checkPerGroup(settings, state_, Label3->text().toStdString())) {
        say(this, kMessages[*refused]);
        return;
    }
    runFilter(PerGroupTest(state_, loadedRowSize_));
}

// In main the signal is queued to QApplication::quit, so the click handler returns before the
// event loop ends.
void Kiertekel::Command3D1_Click() { emit endProgram(); }

void Kiertekel::closeEvent(QCloseEvent* e) {
    // Closing ends the program, hidden marking forms and viewer with it.
    e->accept();
    emit endProgram();
}

}  // namespace wheelfilter
