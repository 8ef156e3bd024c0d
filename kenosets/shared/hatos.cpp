/*
 * Runs the count window for one CountMember. The controls come from a table that controlsOf trims,
 * and the drawn N times controls exist only when member.drawnTimes is set. Rebuild and add draws
 * take a StoreLock, must pass mayChange, and run under a StoreRun that keeps busy_ set and lets
 * the event loop run in slices. While busy_ is set the click, double-click and key handlers return
 * at once, except that the end button records closeAsked_ for afterLongRun. The most-drawn scan,
 * each drawn N times screen and the typed life path first hold a StoreReading from readStore.
 * listing_ carries the paging place between the drawn N times button and the next-screen button,
 * and is closed before the store changes.
 */
#include "kenosets/shared/hatos.h"

#include <QCloseEvent>
#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "common/core/drawline.h"
#include "common/core/listorder.h"
#include "common/core/numberedlist.h"
#include "common/core/numtext.h"
#include "common/core/textfile.h"
#include "common/ui/dialogs.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/numberedlist.h"
#include "common/ui/platform.h"
#include "common/ui/qtext.h"
#include "common/ui/qtpath.h"
#include "common/ui/widgets.h"
#include "kenosets/countstore.h"
#include "kenosets/lifepath.h"
#include "kenosets/messages.h"
#include "kenosets/shared/inputbox.h"

namespace kenosets {

using namespace suite::ui;

namespace {

// Shorthand for turning Qt text into a std::string.
std::string s(const QString& t) { return t.toStdString(); }

constexpr int kListTop = 120;
constexpr int kListHeight = 6060;
// Places are in twips. The button column starts at 6480 and is 1800 wide.
constexpr int kColumn = 6480;  // left of the button column
constexpr int kColumnWidth = 1800;

// clang-format off
const Control kControls[] = {
    {"List1", Kind::SortedList, "", {}, {120, kListTop, 3255, kListHeight}, nullptr, flag::FixedFont},
    {"List2", Kind::SortedList, "", {}, {}, nullptr, flag::Hidden},
    {"List3", Kind::List, "", {}, {3480, kListTop, 2880, kListHeight}, nullptr, flag::FixedFont | flag::Overlaps},
    {"List4", Kind::List, "", {}, {3480, kListTop, 2880, kListHeight}, nullptr, flag::FixedFont | flag::Overlaps | flag::Hidden},
    {"Label1", Kind::Label, "", colour::Navy, {kColumn, 120, kColumnWidth, height::Label}, nullptr, flag::AlignCentre},
    // The safety tick shows its box alone: its designed caption never shows.
    {"Check3D1", Kind::CheckBox3D, "", {}, {kColumn, 540, 255, height::CheckBox}},
    {"Command3D1", Kind::Button3D, "Ujragenerálás", colour::Red, {kColumn + 300, 480, kColumnWidth - 300, height::Button}},
    {"Command3D2", Kind::Button3D, "Begenerálás", colour::Navy, {kColumn, 960, kColumnWidth, height::Button}},
    {"Command3D3", Kind::Button3D, "Legtöbbször", colour::Blue, {kColumn, 1440, kColumnWidth, height::Button}},
    {"SSCommand1", Kind::Button3D, "Életút I", colour::Green, {kColumn, 1920, 1260, height::Button}},
    {"SSCommand4", Kind::Button3D, "II", colour::Green, {kColumn + 1320, 1920, 480, height::Button}},
    {"Text1", Kind::TextBox, "0", {}, {kColumn, 2445, 540, height::TextBox}, nullptr, flag::AlignRight},
    {"SSCommand2", Kind::Button3D, "szor húzott", colour::Purple, {kColumn + 600, 2400, kColumnWidth - 600, height::Button}},
    {"SSCommand3", Kind::Button3D, "Tovább", colour::Purple, {kColumn, 2880, kColumnWidth, height::Button}},
    {"Command3D5", Kind::Button3D, "Kilép", colour::Red, {kColumn, 5805, kColumnWidth, height::Button}},
};
// clang-format on

// The controls of the drawn N times list and the typed life path, which
// only quintfinder has.
constexpr std::array<std::string_view, 4> kFiveOnly{"Text1", "SSCommand2", "SSCommand3", "SSCommand4"};

// Copies the table for one member. Without drawnTimes, the four controls of kFiveOnly are left
// out, and SSCommand1 widens from 1260 to the full 1800 because the button beside it is gone. The
// caption points into m's text rather than holding a copy.
std::vector<Control> controlsOf(const CountMember& m) {
    std::vector<Control> out;
    for (Control c : kControls) {
        if (!m.drawnTimes && std::find(kFiveOnly.begin(), kFiveOnly.end(), c.name) != kFiveOnly.end())
            continue;
        if (std::string_view(c.name) == "SSCommand1") {
            c.caption = m.lifePathCaption.data();
            if (!m.drawnTimes)
                c.place.width = kColumnWidth;  // no "II" beside it
        }
        out.push_back(c);
    }
    return out;
}

// Tooltip of List4, whose key handler exports the list on L or l.
const QString kList4Tip = QStringLiteral(" Click a listára, majd  L  vagy  l  megnyomására ment.  ");

// How long a reading action waits for another copy that changes the store,
// and how often it tries meanwhile. A copy killed while it writes may hold
// the store a second or two longer, until the system has closed its files.
constexpr auto kReadWait = std::chrono::seconds(3);
// With a 3 second wait, 50 milliseconds between tries makes about 60 tries at most.
constexpr auto kReadRetry = std::chrono::milliseconds(50);

// A long store action: busy for its life (the other actions are refused),
// the event loop on a time slice. While draws are counted Label1 follows
// the serial of the line at hand; while the store is written, the records
// written or reached.
class StoreRun : public SlicedRun {
public:
    // lines is given only by add draws. Without it, stage 1 shows nothing.
    StoreRun(BusyState& busy, Label* label, const std::vector<std::string>* lines = nullptr)
        : SlicedRun(busy), label_(label), lines_(lines) {}
    // Each stage counts again from zero, so a count from a previous stage never shows under the
    // new one.
    void stageStarted(int stage) override {
        stage_ = stage;
        done_ = 0;
    }
    void progress(std::int64_t done) override { done_ = done; }

protected:
    // In stage 1, done_ indexes the draw lines, and the label shows that line's serial. In other
    // stages, the count shows once it passes zero.
    void refresh() override {
        if (stage_ == 1 && lines_ && !lines_->empty()) {
            const auto i = static_cast<std::size_t>(std::clamp<std::int64_t>(done_, 0, std::ssize(*lines_) - 1));
            label_->setText(q(suite::drawSerialText((*lines_)[i])));
        } else if (stage_ != 1 && done_ > 0) {
            label_->setText(q(suite::plain(done_)));
        }
    }

private:
    Label* label_;
    const std::vector<std::string>* lines_;
    int stage_ = 0;
    std::int64_t done_ = 0;
};

// A scan runs to its end without the event loop; Label1 shows the record
// reached at each million.
class ScanWatch : public suite::WorkObserver {
public:
    explicit ScanWatch(Label* label) : label_(label) {}
    // repaint draws the label at once, since no events are handled during the scan.
    void progress(std::int64_t done) override {
        label_->setText(q(suite::plain(done)));
        label_->repaint();
    }

private:
    Label* label_;
};

}  // namespace

// Delegates to the member constructor with the member of the given set size.
Hatos::Hatos(SetSize size, QWidget* parent) : Hatos(countMember(size), parent) {}

Hatos::Hatos(const CountMember& member, QWidget* parent)
    : QWidget(parent), member_(member), ranker_(StoreShape{member.pool, member.k}), busy_(this) {
    const std::string caption = windowCaption(member_);
    const WindowDesign design{"hatos", caption.c_str(), 8400, 6300, colour::FormGrey};
    setupWindow(this, design);
    // The trimmed table must be built before any control<> lookup below.
    const std::vector<Control> table = controlsOf(member_);
    buildControls(this, table);

    List1 = control<ListBox>(this, "List1");
    List2 = control<ListBox>(this, "List2");
    List3 = control<ListBox>(this, "List3");
    List4 = control<ListBox>(this, "List4");
    Label1 = control<Label>(this, "Label1");
    Check3D1 = control<CheckBox3D>(this, "Check3D1");
    List4->setToolTip(kList4Tip);

    connectClicks(this, {{"Command3D1", &Hatos::Command3D1_Click},
                         {"Command3D2", &Hatos::Command3D2_Click},
                         {"Command3D3", &Hatos::Command3D3_Click},
                         {"SSCommand1", &Hatos::SSCommand1_Click},
                         {"Command3D5", &Hatos::Command3D5_Click}});
    connect(List3, &ListBox::DblClick, this, &Hatos::List3_DblClick);
    connect(List4, &ListBox::DblClick, this, &Hatos::List4_DblClick);
    connect(List4, &ListBox::keyPressed, this, &Hatos::List4_KeyPress);
    // Text1 and the three five-only buttons exist only for drawnTimes members. Otherwise Text1
    // stays nullptr, which SSCommand2 and SSCommand3 check.
    if (member_.drawnTimes) {
        Text1 = control<TextBox>(this, "Text1");
        Text1->clearOnDoubleClick([this] { return busy_.isBusy(); });
        connectClicks(this, {{"SSCommand4", &Hatos::SSCommand4_Click},
                             {"SSCommand2", &Hatos::SSCommand2_Click},
                             {"SSCommand3", &Hatos::SSCommand3_Click}});
    }
}

Hatos::~Hatos() = default;

// The store and marker paths are found in the program folder by the member's file names.
std::filesystem::path Hatos::storePath() const { return suite::findInFolder(programFolder(), member_.store); }
std::filesystem::path Hatos::markerPath() const { return suite::findInFolder(programFolder(), member_.marker); }
StoreFiles Hatos::storeFiles() const { return StoreFiles(storePath(), markerPath()); }

// Done and NothingNew say nothing. A failed or stopped store write names the store file, and a
// failed marker write names the marker file. The other states give a message with the member's set
// word.
void Hatos::tellFailure(StoreStatus status, const StoreFiles& files) {
    switch (status) {
        case StoreStatus::Done:
        case StoreStatus::NothingNew:
            break;
        case StoreStatus::StoreFailed:
        case StoreStatus::Stopped:
            showSaveFailure(this, fromPath(files.store), q(kStoreTitle));
            break;
        case StoreStatus::MarkerFailed:
            showSaveFailure(this, fromPath(files.marker), q(kStoreTitle));
            break;
        case StoreStatus::Unsettled:
            say(this, kMessages[Message::StoreUnsettled], {member_.setWord});
            break;
        case StoreStatus::Damaged:
            say(this, kMessages[Message::StoreDamaged], {member_.setWord});
            break;
        case StoreStatus::NoMemory:
            say(this, kMessages[Message::StoreNoMemory], {member_.setWord});
            break;
    }
}

// Only a held lock may lead to a change, and only after recoverStore has settled what an
// interrupted action left. A damaged store passes only for a rebuild. A busy or reading store, and
// an unavailable lock, are refused with a message.
bool Hatos::mayChange(const StoreLock& lock, const StoreFiles& files, bool rebuilding) {
    switch (lock.state()) {
        case StoreLock::State::Held:
            // What a dead action left is settled before anything is read.
            switch (recoverStore(files, lock)) {
                case Recovery::Failed:
                    say(this, kMessages[Message::StoreUnsettled], {member_.setWord});
                    return false;
                case Recovery::Damaged:
                    if (rebuilding)
                        return true;
                    say(this, kMessages[Message::StoreDamaged], {member_.setWord});
                    return false;
                default:
                    return true;
            }
        case StoreLock::State::Busy:
            say(this, kMessages[Message::StoreInUse], {member_.setWord});
            return false;
        case StoreLock::State::Reading:
            say(this, kMessages[Message::StoreBeingRead], {member_.setWord});
            return false;
        case StoreLock::State::Unavailable:
            break;
    }
    showSaveFailure(this, fromPath(files.store), q(kStoreTitle));
    return false;
}

// A wait set through setReadWait wins. Otherwise the deadline is fixed when this is called. Each
// try sleeps 50 milliseconds and asks to go on until the deadline passes. Example: made at 0 s, a
// try at 2.98 s sleeps and returns true, and one at 3.03 s returns false.
std::function<bool()> Hatos::readWait() const {
    if (readWait_)
        return readWait_;
    const auto until = std::chrono::steady_clock::now() + kReadWait;
    return [until] {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(kReadRetry);
        return true;
    };
}

bool Hatos::mayRead(const StoreReading& reading) {
    switch (reading.access()) {
        case ReadAccess::Ready:
            return true;
        case ReadAccess::InUse:
            say(this, kMessages[Message::StoreInUse], {member_.setWord});
            break;
        case ReadAccess::Unsettled:
            say(this, kMessages[Message::StoreUnsettled], {member_.setWord});
            break;
        case ReadAccess::Damaged:
            say(this, kMessages[Message::StoreDamaged], {member_.setWord});
            break;
    }
    return false;
}

// The hourglass covers only the wait for access. It is gone before mayRead shows any message. The
// caller keeps the returned reading alive for as long as the store must not change.
std::unique_ptr<StoreReading> Hatos::readStore() {
    std::unique_ptr<StoreReading> reading;
    {
        const Hourglass wait(this);
        reading = std::make_unique<StoreReading>(storeFiles(), readWait());
    }
    if (!mayRead(*reading))
        reading.reset();
    return reading;
}

// Reports the member's own store-missing message when the store file is absent.
bool Hatos::storeThere() {
    if (storeExists(storePath()))
        return true;
    say(this, kMessages[member_.noStore]);
    return false;
}

// The lock lives only in the inner scope, so it is released before the saved lists are read.
// Leftover temporary files of both list files are removed first. Messages wait until the hourglass
// has ended.
void Hatos::Form_Load() {
    Recovery settled = Recovery::Clean;
    {
        const Hourglass wait(this);
        // What a copy that died while changing the store left is settled
        // now; a copy at work on it holds the lock and is left alone.
        const StoreFiles files = storeFiles();
        {
            const StoreLock lock(files);
            if (lock.held())
                settled = recoverStore(files, lock);
        }
        for (const std::string_view list : {member_.mostDrawnFile, member_.distributionFile})
            suite::removeStaleTemporaryFiles(suite::findInFolder(programFolder(), list));
        loadSavedLists();
    }
    // A store left damaged, or that cannot be settled, is reported at once.
    if (settled == Recovery::Damaged)
        say(this, kMessages[Message::StoreDamaged], {member_.setWord});
    else if (settled == Recovery::Failed)
        say(this, kMessages[Message::StoreUnsettled], {member_.setWord});
}

// The distribution list is loaded only when the most-drawn file was read. List1's tooltip shows
// its row count.
void Hatos::loadSavedLists() {
    const auto mostDrawn = suite::readTextFile(suite::findInFolder(programFolder(), member_.mostDrawnFile));
    if (!mostDrawn)
        return;
    List1->addItems(suite::splitLines(*mostDrawn));
    List1->setToolTip(q(suite::str(List1->count())));
    const auto distribution = suite::readTextFile(suite::findInFolder(programFolder(), member_.distributionFile));
    if (!distribution)
        return;
    List3->addItems(suite::splitLines(*distribution));
}

// Ends the program once a long run is over, if the end button or the window close was used while
// it ran.
void Hatos::afterLongRun() {
    if (closeAsked_)
        emit endProgram();
}

// The safety tick and a confirmation are both required. The lock lives to the end of the function,
// covering the whole rebuild. The label shows the record count only after a finished rebuild and
// is blank otherwise.
void Hatos::Command3D1_Click() {
    if (busy_.isBusy())
        return;
    if (!Check3D1->isChecked()) {
        say(this, kMessages[Message::NoRebuildTick]);
        return;
    }
    if (say(this, kMessages[member_.rebuildAsk]) != MsgResult::Ok)
        return;
    const StoreFiles files = storeFiles();
    const StoreLock lock(files);
    if (!mayChange(lock, files, true))
        return;
    // A listing of the old counts ends with them.
    listing_.close();
    StoreStatus status;
    {
        StoreRun run(busy_, Label1);
        status = rebuildStore(files, lock, ranker_.records(), run);
        run.yieldNow();  // clicks made meanwhile are refused now, not run later
    }
    Label1->setText(status == StoreStatus::Done ? q(suite::plain(ranker_.records())) : QString());
    tellFailure(status, files);
    afterLongRun();
}

// The marker value shows in the label before counting starts. A missing history ends the program
// after its message.
void Hatos::Command3D2_Click() {
    if (busy_.isBusy())
        return;
    if (!storeThere())
        return;
    if (say(this, kMessages[Message::AddDrawsAsk]) != MsgResult::Ok)
        return;
    // Held from the marker read to the last write: a second copy adding at
    // the same time would count the same draws again.
    const StoreFiles files = storeFiles();
    const StoreLock lock(files);
    if (!mayChange(lock, files))
        return;
    const std::optional<int> markerValue = readMarker(files.marker);
    Label1->setText(markerValue ? q(suite::plain(*markerValue)) : QString());
    const auto history = suite::readDrawHistory(programFolder(), suite::kKenoCopyName);
    if (!history) {
        say(this, kMessages[Message::NoHistory]);
        emit endProgram();
        return;
    }
    // The counts change under a listing of the old ones: it ends.
    listing_.close();
    AddOutcome outcome;
    {
        StoreRun run(busy_, Label1, &history->lines);
        run.yieldNow();  // the hourglass and the marker show before the count starts
        outcome = addDraws(files, lock, ranker_, history->lines, run);
        run.yieldNow();  // clicks made meanwhile are refused now, not run later
    }
    // After the run, the label shows the serial of the last history line, or stays blank for an
    // empty history.
    Label1->setText(history->lines.empty() ? QString() : q(suite::drawSerialText(history->lines.back())));
    tellFailure(outcome.status, files);
    afterLongRun();
}

// Writes the rows as a whole file in the program folder, and reports the path if writing fails.
void Hatos::writeList(const std::vector<std::string>& rows, std::string_view name) {
    const auto file = suite::findInFolder(programFolder(), name);
    if (!suite::writeLinesAtomic(file, rows))
        showSaveFailure(this, fromPath(file), q(kStoreTitle));
}

// reading lives to the end, so no copy changes the store during the scan. The rows pass through
// hidden List2 before List1 gets them. Both lists and the distribution are written to the member's
// files, which loadSavedLists reads on the next start.
void Hatos::Command3D3_Click() {
    if (busy_.isBusy())
        return;
    if (!storeThere())
        return;
    if (say(this, kMessages[Message::MostDrawnAsk]) != MsgResult::Ok)
        return;
    // Never beside a copy that changes the store: its counts are read whole.
    const auto reading = readStore();
    if (!reading)
        return;
    const Hourglass wait(this);
    Label1->setText(member_.scanStartsAtZero ? QStringLiteral("0") : QString());
    List1->clear();
    ScanWatch watch(Label1);
    MostDrawn result = scanMostDrawn(storePath(), ranker_, member_.threshold, suite::kListCapacity, watch);
    // The label ends on the total record count, whatever the scan showed last.
    Label1->setText(q(suite::plain(ranker_.records())));
    Label1->repaint();
    List2->clear();
    List2->addItems(std::move(result.rows));
    List1->addItems(List2->items());
    writeList(List1->items(), member_.mostDrawnFile);
    List1->setToolTip(q(suite::str(List1->count())));
    List3->clear();
    List3->addItems(distributionRows(result.distribution));
    writeList(List3->items(), member_.distributionFile);
}

// Appends a screen's rows, and shows the last record that screen reached.
void Hatos::showScreen(const DrawnTimesListing::Screen& screen) {
    List4->addItems(screen.rows);
    Label1->setText(q(suite::plain(screen.lastRecord)));
    Label1->repaint();
}

// A Text1 value that does not parse becomes −1 and is passed on as n. The question shows the text
// as typed. List4 replaces List3 before the listing starts, and a failed start ends the action
// without a message.
void Hatos::SSCommand2_Click() {
    if (busy_.isBusy() || !Text1)
        return;
    if (!storeThere())
        return;
    const int n = suite::toInt32(suite::val(s(Text1->text()))).value_or(-1);
    if (say(this, kMessages[Message::DrawnTimesAsk], {s(Text1->text())}) != MsgResult::Ok)
        return;
    // Each screen is read while no copy changes the store.
    const auto reading = readStore();
    if (!reading)
        return;
    const Hourglass wait(this);
    Label1->clear();
    List4->clear();
    List3->hide();
    List4->show();
    if (!listing_.start(storePath()))
        return;
    ScanWatch watch(Label1);
    showScreen(listing_.next(n, ranker_, suite::kListCapacity, watch));
}

// n is read from Text1 again for each screen, so editing it between screens changes the next one.
void Hatos::SSCommand3_Click() {
    // Only a listing that holds the store has a next screen.
    if (busy_.isBusy() || !Text1 || !listing_.paging())
        return;
    // Refused, the listing keeps its place for the next try.
    const auto reading = readStore();
    if (!reading)
        return;
    const Hourglass wait(this);
    Label1->clear();
    const int n = suite::toInt32(suite::val(s(Text1->text()))).value_or(-1);
    List4->clear();
    ScanWatch watch(Label1);
    showScreen(listing_.next(n, ranker_, suite::kListCapacity, watch));
}

// Clears List4 and the label, and brings List4 in front of List3.
void Hatos::prepareLifePath() {
    List4->clear();
    Label1->clear();
    Label1->repaint();
    List3->hide();
    List4->show();
}

// A missing history gives a life path of no lines. newest_ keeps the newest serial for
// newestSerial().
void Hatos::showLifePath(const std::vector<int>& set) {
    const auto history = suite::readDrawHistory(programFolder(), suite::kKenoCopyName);
    const LifePath path = lifePath(history ? history->lines : std::vector<std::string>{}, set);
    List4->addItems(path.lines);
    newest_ = path.newestSerial;
    Label1->setText(q(suite::plain(newest_)));
}

// Needs a selected row of List1, whose text gives the k numbers of the set. Only the draw history
// is read, not the store.
void Hatos::SSCommand1_Click() {
    if (busy_.isBusy())
        return;
    const int row = List1->currentIndexRow();
    if (row < 0) {
        say(this, kMessages[member_.noneSelected]);
        return;
    }
    const std::vector<int> set = setOfMostDrawnRow(List1->item(row), member_.k);
    prepareLifePath();
    showLifePath(set);
}

// Asks for up to k numbers, capped by the number of prompts. Each title shows the values typed so
// far, and a cancelled or invalid entry ends the action. List4 then starts with the count in two
// digits (7 shows as 07), followed by the life path.
void Hatos::SSCommand4_Click() {
    if (busy_.isBusy() || !member_.drawnTimes)
        return;
    if (!storeThere())
        return;
    std::vector<int> values;
    const int asked = std::min<int>(member_.k, static_cast<int>(kNumberPrompts.size()));
    for (int j = 0; j < asked; ++j) {
        const QString title = q(typedQueryTitle(kLifePathTitle, values));
        const auto v = typedNumber(s(inputBox(this, q(kNumberPrompts[static_cast<std::size_t>(j)]), title)));
        if (!v)
            return;
        values.push_back(*v);
    }
    const auto reading = readStore();
    if (!reading)
        return;
    // Values outside the pool, or a rank that is no record number, name no
    // set of the store: never drawn.
    const auto record = ranker_.formulaRank(values);
    const int count = record ? readCount(storePath(), *record, ranker_.records()).value_or(0) : 0;
    prepareLifePath();
    List4->addItem(suite::format(count, "00"));
    showLifePath(values);
}

// While a long run is busy, the end is only recorded, and afterLongRun carries it out.
void Hatos::Command3D5_Click() {
    if (busy_.isBusy()) {
        closeAsked_ = true;
        return;
    }
    emit endProgram();
}

void Hatos::closeEvent(QCloseEvent* e) {
    // The store is being written: the window closes once it is whole.
    if (busy_.isBusy()) {
        closeAsked_ = true;
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

// Brings List4 in front only if it has rows to show.
void Hatos::List3_DblClick() {
    if (busy_.isBusy() || List4->count() == 0)
        return;
    List3->hide();
    List4->show();
}

void Hatos::List4_DblClick() {
    if (busy_.isBusy())
        return;
    List4->hide();
    List3->show();
}

// Only L or l exports. Other keys do nothing.
void Hatos::List4_KeyPress(QChar key) {
    if (busy_.isBusy())
        return;
    if (key == QLatin1Char('L') || key == QLatin1Char('l'))
        exportList4();
}

// The exported file gets a numbered name. The message shows the program folder and that name in
// upper case.
void Hatos::exportList4() {
    const suite::NumberedListResult result = numberedLists().exportLines(programFolder(), List4->items());
    if (!result.written) {
        showSaveFailure(this, fromPath(result.file), q(kExportTitle));
        return;
    }
    const QString shown =
        programFolderText() + QLatin1Char('/') + q(suite::numberedListName(numberedLists().counter())).toUpper();
    say(this, kMessages[Message::ListExported], {s(shown)});
}

}  // namespace kenosets
