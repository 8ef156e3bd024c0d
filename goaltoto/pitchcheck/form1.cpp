/*
 * A Qt window that edits a goal-toto wheel, kept only as the rows of List1. It loads, imports and
 * saves wheels, adds rows, and widens or narrows one column with a one-step undo. It also runs a
 * full coverage check, a quick check, and an "Opt." reduction that drops spare rows and then
 * checks what is left. Long runs go through Run, which ties them to `busy`, keeps the window live
 * and shows progress. holdOff freezes the editing controls for the length of a run, and each
 * handler returns at once while `busy` reports a run.
 */
#include "goaltoto/pitchcheck/form1.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QShortcut>
#include <filesystem>
#include <functional>
#include <system_error>

#include "common/core/numtext.h"
#include "common/core/textcols.h"
#include "common/core/textfile.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/qtext.h"
#include "common/ui/qtpath.h"
#include "common/ui/widgets.h"
#include "goaltoto/columnstats.h"
#include "goaltoto/messages.h"
#include "goaltoto/pitchcheck/gyari.h"
#include "goaltoto/reshape.h"
#include "goaltoto/tippmix.h"
#include "goaltoto/wheelfile.h"

namespace goaltoto {

using namespace suite::ui;

namespace {

const QString kOpenFilter = QStringLiteral("Minden(*.*)|*.*|Text(*.txt)|*.txt");
// The verdict lines that the checks and the reduction write into List2.
const std::string kNoFault = "Nincs hiba !";
const std::string kFault = "Hibás !";

// A real number as the window writes it: plain digits for whole numbers,
// "1E+16" and ".5" as the number formats give them.
std::string numberText(double v) { return std::string(suite::trimBlanks(suite::str(v))); }

// The number of outcomes as the question before a long check names it.
std::string outcomeCountText(const OutcomeSpace& s) {
    // Below 2^62 the count fits a long long with room to spare and is written digit for digit.
    // Larger spaces fall back to the real-valued product, written as numberText writes it.
    if (s.count < (std::uint64_t{1} << 62))
        return suite::plain(static_cast<long long>(s.count));
    return numberText(s.product);
}

constexpr WindowDesign kWindow{"Form1", " Góltotókulcs ellenőrzés, generálás.                  Velmoro-Soft/2010", 7755,
                               8655, colour::FormGrey};

// "Ellenőrzés - opt" stands in the lower part of the uncovered list's area.
// clang-format off
const Control kControls[] = {
    {"Label5", Kind::Label, "", colour::Navy, {120, 120, 6240, height::Label}},
    {"Command3D15", Kind::Button3D, "Mentés", colour::Navy, {6480, 60, 1155, height::Button}},
    {"List1", Kind::List, "", {}, {120, 480, 3480, 3375}, nullptr, flag::FixedFont},
    {"List2", Kind::List, "", colour::DarkRed, {3720, 480, 3915, 2895}, nullptr, flag::FixedFont | flag::Overlaps},
    {"SSCommand2", Kind::Button3D, "Ellenőrzés - opt", colour::Green, {3840, 2940, 1815, height::Button}, nullptr, flag::Overlaps},
    {"Text2", Kind::TextBox, "", {}, {3720, 3510, 2520, height::TextBox}, nullptr, flag::FixedFont},
    {"SSCommand3", Kind::Button3D, "Hozzáad", colour::Blue, {6360, 3465, 1275, height::Button}},
    {"Label1", Kind::Label, " 1.          2.         3.         4.          5.         6.", {}, {120, 3990, 3480, height::Label}},
    {"Label2", Kind::Label, "Hiba:", {}, {3720, 3990, 600, height::Label}},
    {"Text1(0)", Kind::TextBox, "1", {}, {120, 4260, 465, height::TextBox}},
    {"Text1(1)", Kind::TextBox, "1", {}, {705, 4260, 465, height::TextBox}},
    {"Text1(2)", Kind::TextBox, "1", {}, {1290, 4260, 465, height::TextBox}},
    {"Text1(3)", Kind::TextBox, "1", {}, {1875, 4260, 465, height::TextBox}},
    {"Text1(4)", Kind::TextBox, "1", {}, {2460, 4260, 465, height::TextBox}},
    {"Text1(5)", Kind::TextBox, "1", {}, {3045, 4260, 465, height::TextBox}},
    {"Text1(6)", Kind::TextBox, "1", colour::Red, {3720, 4260, 465, height::TextBox}},
    {"Label3", Kind::Label, "", colour::Navy, {4440, 4275, 1005, height::Label}},
    {"Label4", Kind::Label, "", colour::Navy, {5520, 4275, 1005, height::Label}},
    {"Label6", Kind::Label, "", colour::DarkRed, {6600, 4275, 1035, height::Label}},
    {"Label7", Kind::Label, "", colour::Navy, {120, 4770, 615, height::Label}},
    {"Command3D1", Kind::Button3D, "Kulcs betölt", colour::Navy, {780, 4710, 1455, height::Button}},
    {"Check3D1", Kind::CheckBox3D, "", {}, {2265, 4770, 255, height::CheckBox}},
    {"Command3D2", Kind::Button3D, "Ellenőrzés", colour::Green, {2640, 4710, 1455, height::Button}},
    {"SSCommand1", Kind::Button3D, "Opt.", colour::Blue, {4200, 4710, 1095, height::Button}},
    {"Command3D10", Kind::Button3D, "Meglévő kulcsok", colour::Teal, {5400, 4710, 2235, height::Button}},
    {"List3", Kind::List, "", {}, {120, 5235, 1155, 1935}, nullptr, flag::FixedFont},
    {"List4", Kind::List, "", {}, {1380, 5235, 1155, 1935}, nullptr, flag::FixedFont},
    {"List5", Kind::List, "", {}, {2640, 5235, 1155, 1935}, nullptr, flag::FixedFont},
    {"List6", Kind::List, "", {}, {3900, 5235, 1155, 1935}, nullptr, flag::FixedFont},
    {"List7", Kind::List, "", {}, {5160, 5235, 1155, 1935}, nullptr, flag::FixedFont},
    {"List8", Kind::List, "", {}, {6420, 5235, 1155, 1935}, nullptr, flag::FixedFont},
    {"Command3D4", Kind::Button3D, "Bővít 1", colour::Blue, {120, 7230, 1155, height::Button}},
    {"Command3D5", Kind::Button3D, "Bővít 2", colour::Blue, {1380, 7230, 1155, height::Button}},
    {"Command3D6", Kind::Button3D, "Bővít 3", colour::Blue, {2640, 7230, 1155, height::Button}},
    {"Command3D7", Kind::Button3D, "Bővít 4", colour::Blue, {3900, 7230, 1155, height::Button}},
    {"Command3D8", Kind::Button3D, "Bővít 5", colour::Blue, {5160, 7230, 1155, height::Button}},
    {"Command3D9", Kind::Button3D, "Bővít 6", colour::Blue, {6420, 7230, 1155, height::Button}},
    {"Command3D21", Kind::Button3D, "Szűkít 1", colour::DarkRed, {120, 7650, 1155, height::Button}},
    {"Command3D20", Kind::Button3D, "Szűkít 2", colour::DarkRed, {1380, 7650, 1155, height::Button}},
    {"Command3D19", Kind::Button3D, "Szűkít 3", colour::DarkRed, {2640, 7650, 1155, height::Button}},
    {"Command3D18", Kind::Button3D, "Szűkít 4", colour::DarkRed, {3900, 7650, 1155, height::Button}},
    {"Command3D17", Kind::Button3D, "Szűkít 5", colour::DarkRed, {5160, 7650, 1155, height::Button}},
    {"Command3D16", Kind::Button3D, "Szűkít 6", colour::DarkRed, {6420, 7650, 1155, height::Button}},
    {"Command3D14", Kind::Button3D, "T", colour::Red, {120, 8160, 480, height::Button}},
    {"Command3D12", Kind::Button3D, "UNDO 1", colour::Purple, {720, 8160, 1335, height::Button}},
    {"Command3D13", Kind::Button3D, "Tippmix", colour::Navy, {2175, 8160, 1335, height::Button}},
    {"Command3D11", Kind::Button3D, "Új kulcs ment", colour::Navy, {3630, 8160, 1935, height::Button}},
    {"Command3D3", Kind::Button3D, "Kilép", colour::Red, {6300, 8160, 1335, height::Button}},
};
// clang-format on

// Everything but "Meglévő kulcsok" and "Kilép" waits while a check or a
// reduction runs: each would change the wheel, the lists the run fills, or
// open a dialog in the middle of it.
const char* const kHeldButtons[] = {
    "Command3D1",  "Command3D11", "Command3D15", "Command3D2",  "SSCommand2",  "SSCommand1",
    "SSCommand3",  "Command3D12", "Command3D13", "Command3D14", "Command3D4",  "Command3D5",
    "Command3D6",  "Command3D7",  "Command3D8",  "Command3D9",  "Command3D21", "Command3D20",
    "Command3D19", "Command3D18", "Command3D17", "Command3D16",
};

}  // namespace

// A check, reduction or import seen from the window: once a time slice has
// passed its progress shows and the window's events run (repaints, Esc,
// "Kilép"); never once per outcome. Once it has run for `stopHintMs` the
// top line says that Esc stops it, and gets its path back at the end.
class Form1::Run final : public SlicedRun {
public:
    // The clock starts with the run, so the Esc hint appears `stopHintMs` after the run began, not
    // after its first slice.
    Run(Form1& w, Show show) : SlicedRun(w.busy, std::move(show)), w_(w) { clock_.start(); }
    // Label5 is put back only if the hint replaced it; a short run never touched the path shown
    // there.
    ~Run() override {
        if (hinted_)
            w_.Label5->setText(shownPath_);
    }

protected:
    // The base refresh runs first (progress and pending events), and the hint check comes after
    // it. The `hinted_` test makes the swap happen once, so the saved text is the path and not the
    // hint itself.
    void refresh() override {
        SlicedRun::refresh();
        if (hinted_ || clock_.elapsed() < w_.stopHintMs)
            return;
        hinted_ = true;
        shownPath_ = w_.Label5->text();
        w_.Label5->setText(q(kStopHint));
        // The label is painted now, because the window's events only run again at the next slice.
        w_.Label5->repaint();
    }

private:
    Form1& w_;
    QElapsedTimer clock_;
    bool hinted_ = false;
    QString shownPath_;
};

Form1::Form1(QWidget* parent) : QWidget(parent), busy(this) {
    setupWindow(this, kWindow);
    buildControls(this, kControls);

    // The controls are looked up by the names given in kControls, so a name changed in one place
    // must change in the other.
    List1 = control<ListBox>(this, "List1");
    List2 = control<ListBox>(this, "List2");
    // valueLists_[0..5] are List3..List8, one list of values for each column.
    for (int k = 0; k < kColumns; ++k)
        valueLists_[k] = control<ListBox>(this, "List" + QString::number(k + 3));
    // There are seven boxes: Text1(0)..Text1(5) are the column ranges, and Text1(6) is read on its
    // own as the check's third input.
    for (int i = 0; i <= kColumns; ++i)
        Text1[i] = control<TextBox>(this, arrayName("Text1", i));
    Text2 = control<TextBox>(this, "Text2");
    Label3 = control<Label>(this, "Label3");
    Label4 = control<Label>(this, "Label4");
    Label5 = control<Label>(this, "Label5");
    Label6 = control<Label>(this, "Label6");
    Label7 = control<Label>(this, "Label7");
    Check3D1 = control<CheckBox3D>(this, "Check3D1");
    for (const char* name : kHeldButtons)
        heldButtons_.push_back(control<Button3D>(this, name));

    connectClicks(this, {{"Command3D1", &Form1::Command3D1_Click},   {"Command3D11", &Form1::Command3D11_Click},
                         {"Command3D15", &Form1::Command3D15_Click}, {"Command3D2", &Form1::Command3D2_Click},
                         {"SSCommand2", &Form1::SSCommand2_Click},   {"SSCommand1", &Form1::SSCommand1_Click},
                         {"SSCommand3", &Form1::SSCommand3_Click},   {"Command3D12", &Form1::Command3D12_Click},
                         {"Command3D13", &Form1::Command3D13_Click}, {"Command3D14", &Form1::Command3D14_Click},
                         {"Command3D10", &Form1::Command3D10_Click}, {"Command3D3", &Form1::Command3D3_Click},
                         {"Command3D4", &Form1::Command3D4_Click},   {"Command3D5", &Form1::Command3D5_Click},
                         {"Command3D6", &Form1::Command3D6_Click},   {"Command3D7", &Form1::Command3D7_Click},
                         {"Command3D8", &Form1::Command3D8_Click},   {"Command3D9", &Form1::Command3D9_Click},
                         {"Command3D21", &Form1::Command3D21_Click}, {"Command3D20", &Form1::Command3D20_Click},
                         {"Command3D19", &Form1::Command3D19_Click}, {"Command3D18", &Form1::Command3D18_Click},
                         {"Command3D17", &Form1::Command3D17_Click}, {"Command3D16", &Form1::Command3D16_Click}});
    // The range boxes get the busy state with their double-click clearing. Text2 gets none, since
    // it is only read by "Hozzáad", which refuses while busy.
    for (TextBox* box : Text1)
        box->clearOnDoubleClick([this] { return busy.isBusy(); });
    Text2->clearOnDoubleClick();
    // The design has no stop button: Esc stops a running check or reduction.
    auto* stop = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc outside a run does nothing.
    connect(stop, &QShortcut::activated, this, [this] {
        if (busy.isBusy())
            busy.requestStop();
    });
}

Form1::~Form1() = default;

// Everything goes back to its first state, including the undo snapshot. All seven Text1 boxes get
// "1", the error box among them.
void Form1::Form_Load() {
    for (ListBox* l : {List1, List2})
        l->clear();
    undoRows_.clear();
    for (ListBox* l : valueLists_)
        l->clear();
    for (TextBox* box : Text1)
        box->setText(QStringLiteral("1"));
    Text2->clear();
    for (Label* l : {Label3, Label4, Label5, Label6, Label7})
        l->clear();
    Check3D1->setChecked(false);
    CMDialog1.setFileName({});
}

std::vector<std::string> Form1::wheel() const { return List1->items(); }

// Going through appendRows keeps the kMaxRows cap: rows beyond it are dropped without a message
// here.
void Form1::setWheel(std::vector<std::string> rows) {
    List1->clear();
    appendRows(std::move(rows));
}

bool Form1::appendRows(std::vector<std::string> rows) {
    // The min keeps `room` at 0 rather than wrapping when the list already holds kMaxRows or more.
    // Example: 32730 rows plus 10 new gives room 6, so 6 rows are added and false is returned.
    const std::size_t room = kMaxRows - std::min<std::size_t>(kMaxRows, List1->items().size());
    const bool fits = rows.size() <= room;
    if (!fits)
        rows.resize(room);
    List1->addItems(std::move(rows));
    return fits;
}

// The snapshot is sorted, so UNDO brings back the rows in sorted order, not as they were listed.
void Form1::takeUndoSnapshot() { undoRows_ = sortedRows(wheel()); }

// Each refresh overwrites the six range boxes with the column maxima, so a typed range lasts only
// until the next edit. The error box Text1(6) is left alone.
void Form1::RefreshColumnStats() {
    const ColumnStats stats = columnStats(wheel());
    for (int k = 0; k < kColumns; ++k)
        Text1[k]->setText(q(numberText(stats.maxima[k])));
    Label7->setText(q(suite::plain(List1->count())));
    for (int k = 0; k < kColumns; ++k) {
        valueLists_[k]->clear();
        valueLists_[k]->addItems(stats.values[k]);
    }
}

std::array<std::string, kColumns> Form1::rangeTexts() const {
    std::array<std::string, kColumns> texts;
    for (int k = 0; k < kColumns; ++k)
        texts[k] = Text1[k]->text().toStdString();
    return texts;
}

CheckInput Form1::currentCheckInput() const {
    return checkInput(wheel(), rangeTexts(), Text1[kColumns]->text().toStdString());
}

// `k` is 1-based. With several items selected, the one lowest in the list gives the value.
std::optional<int> Form1::selectedValue(int k) const {
    const ListBox* list = valueLists_[k - 1];
    const QModelIndexList rows = list->selectionModel()->selectedIndexes();
    if (rows.isEmpty())
        return std::nullopt;
    int last = -1;
    for (const QModelIndex& i : rows)
        last = std::max(last, i.row());
    return itemValue(list->item(last));
}

void Form1::holdOff(bool hold) {
    for (Button3D* b : heldButtons_)
        b->setEnabled(!hold);
    // A range typed during a reduction would take no effect: the boxes wait
    // too.
    for (TextBox* box : Text1)
        box->setReadOnly(hold);
}

// ---- Loading, import and saving

void Form1::LoadWheelFile(bool tippmix) {
    if (busy.isBusy())
        return;
    CMDialog1.presetOpen();
    CMDialog1.setFilter(kOpenFilter);
    const std::optional<QString> path = CMDialog1.showOpen(this);
    if (!path)
        return;
    // The path is shown before reading, so it stays in Label5 even when the read fails.
    Label5->setText(*path);
    const std::optional<std::vector<std::string>> rows = tippmix ? importTippmix(*path) : readWheelFile(toPath(*path));
    if (!rows)
        return;
    std::vector<std::string> next;
    // The checkbox appends a loaded wheel to the current one; a Tippmix import always replaces it.
    if (!tippmix && Check3D1->isChecked())
        next = wheel();
    next.insert(next.end(), rows->begin(), rows->end());
    // Overflow is cut to kMaxRows, and the message comes only after the cut wheel is shown.
    const bool fits = next.size() <= kMaxRows;
    if (!fits)
        next.resize(kMaxRows);
    setWheel(next);
    // The snapshot is the loaded wheel, so UNDO after a load does not bring back the wheel from
    // before it.
    takeUndoSnapshot();
    List2->clear();
    // An import keeps the previous check figures in Label3, Label4 and Label6.
    if (!tippmix)
        for (Label* l : {Label3, Label4, Label6})
            l->clear();
    RefreshColumnStats();
    if (!fits)
        say(this, kMessages[Message::WheelFull]);
}

std::optional<std::vector<std::string>> Form1::importTippmix(const QString& path) {
    // An unreadable file returns before holdOff, so nothing needs releasing.
    const std::optional<std::string> text = suite::readTextFile(toPath(path));
    if (!text)
        return std::nullopt;
    // A large sign file takes a while: the window stays live and Esc ends
    // the import with the wheel as it was.
    holdOff(true);
    std::optional<std::vector<std::string>> rows;
    {
        // The Run is scoped so its destructor puts Label5 back before the buttons come back. An
        // empty result makes LoadWheelFile return with the wheel untouched.
        Run run(*this, {});
        rows = tippmixRows(*text, run);
    }
    holdOff(false);
    return rows;
}

void Form1::Command3D1_Click() { LoadWheelFile(false); }

void Form1::Command3D13_Click() { LoadWheelFile(true); }

// The list is sorted before the dialog opens, so cancelling still leaves a sorted wheel.
void Form1::Command3D11_Click() {
    if (busy.isBusy() || List1->count() == 0)
        return;
    // The wheel stays sorted whatever the dialog answers.
    setWheel(sortedRows(wheel()));
    CMDialog1.presetSave(q(kWheelFileName));
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
    const std::optional<QString> path = CMDialog1.showSave(this);
    if (!path)
        return;
    // The line width comes from the range boxes as they stand.
    if (!writeWheelFile(toPath(*path), savedLines(wheel(), saveWidth(rangeTexts()))))
        showSaveFailure(this, *path, q(kEditorTitle));
}

// Whatever List2 holds is written, a verdict line included.
void Form1::Command3D15_Click() {
    if (busy.isBusy() || List2->count() == 0)
        return;
    CMDialog1.presetSave(q(kUncoveredFileName));
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
    const std::optional<QString> path = CMDialog1.showSave(this);
    if (!path)
        return;
    if (!writeWheelFile(toPath(*path), savedLines(List2->items(), saveWidth(rangeTexts()))))
        showSaveFailure(this, *path, q(kEditorTitle));
}

void Form1::Command3D14_Click() {
    if (busy.isBusy())
        return;
    CMDialog1.presetOpen();
    CMDialog1.setFilter(kOpenFilter);
    const std::optional<QString> path = CMDialog1.showOpen(this);
    if (!path)
        return;
    if (say(this, kMessages[Message::ConfirmDeleteFile], {path->toStdString()}) != MsgResult::Ok)
        return;
    const std::filesystem::path file = toPath(*path);
    std::error_code ec;
    // Only a file: the dialog's path never names a folder to remove.
    const bool removed = !std::filesystem::is_directory(std::filesystem::symlink_status(file, ec)) &&
                         std::filesystem::remove(file, ec) && !ec;
    if (!removed)
        say(this, kMessages[Message::DeleteFailed], {}, *path);
    // Clearing the name keeps the next dialog from offering the deleted file.
    CMDialog1.setFileName({});
}

// ---- Editing the wheel

void Form1::SSCommand3_Click() {
    // The row is taken as typed, trimmed but not checked, and no undo snapshot is taken.
    if (busy.isBusy() || Text2->text().isEmpty())
        return;
    if (List1->items().size() >= kMaxRows) {
        say(this, kMessages[Message::WheelFull]);
        return;
    }
    List1->addItem(std::string(suite::trimBlanks(Text2->text().toStdString())));
    RefreshColumnStats();
}

void Form1::Command3D12_Click() {
    if (busy.isBusy() || undoRows_.empty())
        return;
    setWheel(undoRows_);
    RefreshColumnStats();
}

void Form1::WidenColumn(int k) {
    if (busy.isBusy())
        return;
    const std::optional<int> value = selectedValue(k);
    if (!value)
        return;
    // The range box text of column k goes with the value, so a typed range counts here even before
    // a refresh.
    Widening w = widenColumn(wheel(), k, *value, Text1[k - 1]->text().toStdString());
    if (!w.signFits) {
        say(this, kMessages[Message::SignOutOfRange]);
        return;
    }
    // Unlike a load, a widening that would pass the cap is refused whole, and before the snapshot,
    // so a refused widening leaves UNDO as it was.
    if (List1->items().size() + w.copies.size() > kMaxRows) {
        say(this, kMessages[Message::WheelFull]);
        return;
    }
    takeUndoSnapshot();
    appendRows(std::move(w.copies));
    RefreshColumnStats();
}

void Form1::NarrowColumn(int k) {
    if (busy.isBusy())
        return;
    const std::optional<int> value = selectedValue(k);
    if (!value)
        return;
    // A narrowing takes a snapshot even when it removes nothing.
    takeUndoSnapshot();
    setWheel(narrowColumn(wheel(), k, *value));
    RefreshColumnStats();
}

// ---- Checks and reduction

bool Form1::confirmLongCheck(const CheckInput& in) {
    // Spaces up to kIndexedOutcomeLimit outcomes start without asking.
    if (in.space.count <= kIndexedOutcomeLimit)
        return true;
    return say(this, kMessages[Message::ConfirmLongCheck], {outcomeCountText(in.space)}) == MsgResult::Ok;
}

// The outcomes examined so far, in whole hundreds.
void Form1::showExamined(std::int64_t examined) {
    // Below 100 the label keeps what it showed. 250 shows 200, and 1999 shows 1900.
    if (examined < 100)
        return;
    Label4->setText(q(suite::plain(examined / 100 * 100)));
    Label4->repaint();
}

void Form1::runCoverageCheck(const CheckInput& in) {
    List2->clear();
    Label3->setText(q(numberText(in.space.product)));
    Label3->repaint();
    CoverageResult result;
    {
        Run run(*this, [this](std::int64_t examined) { showExamined(examined); });
        result = coverageCheck(in, static_cast<std::size_t>(kListCapacity), run);
    }
    List2->addItems(std::move(result.uncovered));
    Label4->setText(q(suite::plain(static_cast<long long>(result.examined))));
    // A stopped walk keeps the partial uncovered list and the examined count, but clears the count
    // label.
    if (result.stopped) {
        // A walk cut short gives no verdict.
        Label6->clear();
        return;
    }
    if (result.uncoveredCount == 0)
        List2->addItem(kNoFault);
    // The count of uncovered outcomes also when the list could not show
    // them all.
    Label6->setText(q(suite::plain(static_cast<long long>(std::max<std::uint64_t>(1, result.uncoveredCount)))));
}

void Form1::Command3D2_Click() {
    if (busy.isBusy() || List1->count() == 0)
        return;
    const CheckInput in = currentCheckInput();
    if (!confirmLongCheck(in))
        return;
    holdOff(true);
    runCoverageCheck(in);
    holdOff(false);
}

void Form1::SSCommand2_Click() {
    if (busy.isBusy() || List1->count() == 0)
        return;
    const CheckInput in = currentCheckInput();
    if (!confirmLongCheck(in))
        return;
    holdOff(true);
    List2->clear();
    Label3->setText(q(numberText(in.space.product)));
    Label3->repaint();
    QuickResult result;
    {
        Run run(*this, [this](std::int64_t examined) { showExamined(examined); });
        result = quickCheck(in, run);
    }
    holdOff(false);
    // A stopped quick check leaves List2 empty, since it was cleared above, and Label4 as the
    // progress left it.
    if (result.stopped)
        return;
    if (!result.covered) {
        List2->addItem(kFault);
        // The last multiple of 100 reached; below it the label keeps what
        // it showed.
        if (result.examined >= 100)
            Label4->setText(q(suite::plain(static_cast<long long>(result.examined / 100 * 100))));
        return;
    }
    List2->addItem(kNoFault);
    Label4->setText(q(suite::plain(static_cast<long long>(result.examined))));
    Label6->setText(QStringLiteral("1"));
}

// Unlike the checks, this also runs with an empty error box or an empty range, subject to the
// refusal below.
void Form1::SSCommand1_Click() {
    if (busy.isBusy())
        return;
    if (List1->count() == 0) {
        // An empty wheel just shows a row count of 0.
        Label7->setText(QStringLiteral("0"));
        return;
    }
    const CheckInput in = currentCheckInput();
    // With no outcome to cover every row would look spare: a range box
    // emptied by a double-click must not strip the wheel to one row.
    if (in.space.count == 0) {
        say(this, kMessages[Message::NoOutcome]);
        return;
    }
    if (!confirmLongCheck(in))
        return;
    holdOff(true);
    Label3->setText(q(numberText(in.space.product)));
    Label3->repaint();
    // A copy taken before any change: Reduction and ShownWheel both index rows by their position
    // in this vector.
    const std::vector<std::string> rows = wheel();
    Reduction reduction(in);
    // The window follows the trials: each time it is brought up to date,
    // Label7 shows the position of the row on trial, List1 has lost the
    // rows left out so far and List2 holds the last trial's verdict.
    ShownWheel shown(*List1, rows.size());
    std::optional<bool> verdict;
    // Called by Run at each hand-over and once more after the run. It flushes the pending removals
    // and shows the latest trial's verdict only if one came since the last call.
    const auto show = [&](std::int64_t) {
        Label7->setText(q(suite::str(static_cast<long long>(reduction.position() + 1))));
        shown.follow(reduction, rows);
        if (verdict) {
            const std::string& line = *verdict ? kNoFault : kFault;
            // The verdict line is rewritten only when it changes, so trial after trial with the
            // same verdict costs no repaint.
            if (List2->items() != std::vector<std::string>{line}) {
                List2->clear();
                List2->addItem(line);
                List2->doItemsLayout();
            }
            verdict.reset();
        }
    };
    bool stopped = false;
    {
        Run run(*this, show);
        // start and step report a stop as false and as an empty trial.
        stopped = !reduction.start(run);
        while (!stopped && !reduction.finished()) {
            const std::optional<Trial> trial = reduction.step(run);
            stopped = !trial;
            // A checked trial whose row was left out means the wheel without that row still
            // covered, so it shows "Nincs hiba !".
            if (trial && trial->checked)
                verdict = trial->leftOut;
            if (trial && trial->leftOut)
                shown.leftOut(reduction.position());
        }
    }
    // Run's last hand-over came before the loop's last trials, so the final removals and verdict
    // are shown here.
    show(0);
    Label7->setText(q(suite::plain(List1->count())));
    if (!stopped) {
        // The kept rows get a full check, so List2, Label4 and Label6 end with its result. A
        // stopped reduction skips it and leaves List1 as the last show made it.
        CheckInput reduced = in;
        reduced.rows.clear();
        for (const std::size_t i : reduction.keptPositions())
            reduced.rows.push_back(in.rows[i]);
        runCoverageCheck(reduced);
    }
    holdOff(false);
}

Form1::ShownWheel::ShownWheel(ListBox& list, std::size_t rows) : list_(list), rows_(rows) {}

void Form1::ShownWheel::leftOut(std::size_t position) {
    // The rows that left before it and are still shown stand before it.
    pending_.push_back(position + pending_.size());
}

void Form1::ShownWheel::follow(const Reduction& reduction, const std::vector<std::string>& rows) {
    if (pending_.empty())
        return;
    // Taking a row out moves every row below it; rebuilding moves them all
    // once. Whichever moves fewer.
    std::size_t moves = 0;
    std::size_t size = rows_;
    // Removal runs from the end, so earlier indices stay valid, and each removal moves the rows
    // after it. Example: 10 rows with pending {2, 6} gives 10-6 + 9-2 = 11 moves, which is more
    // than 10, so the list is rebuilt.
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it)
        moves += size-- - *it;
    if (moves <= rows_) {
        for (auto it = pending_.rbegin(); it != pending_.rend(); ++it)
            list_.removeItem(static_cast<int>(*it));
    } else {
        // The scroll position is kept across the rebuild so the view does not jump to the top.
        const int scrolled = list_.verticalScrollBar()->value();
        std::vector<std::string> kept;
        kept.reserve(reduction.remaining());
        for (const std::size_t i : reduction.keptPositions())
            kept.push_back(rows[i]);
        list_.clear();
        list_.addItems(std::move(kept));
        // Laid out now, not on the view's own timer: the next hand-over may
        // paint before that timer runs, and show an empty list.
        list_.doItemsLayout();
        list_.verticalScrollBar()->setValue(scrolled);
    }
    // `rows_` follows the list's size so the next cost estimate starts from the right count.
    rows_ -= pending_.size();
    pending_.clear();
}

// ---- The catalogue and the end

Gyari* Form1::catalogueWindow() const { return gyari_ && gyari_->isVisible() ? gyari_ : nullptr; }

// The catalogue window is made once, on first use, shares this window's file dialog, and is
// reloaded only when it is not already open. An open one keeps its state and is brought to the
// front.
void Form1::Command3D10_Click() {
    if (!gyari_)
        gyari_ = new Gyari(CMDialog1, this);
    if (!gyari_->isVisible()) {
        gyari_->Form_Load();
        gyari_->show();
    }
    gyari_->raise();
    gyari_->activateWindow();
}

void Form1::Command3D3_Click() {
    // "Kilép" stays enabled during runs; the stop takes effect at the run's next hand-over.
    busy.requestStop();
    emit endProgram();
}

void Form1::closeEvent(QCloseEvent* e) {
    // Closing ends the program, the catalogue window with it; a running
    // check stops at its next hand-over.
    busy.requestStop();
    e->accept();
    emit endProgram();
}

}  // namespace goaltoto
