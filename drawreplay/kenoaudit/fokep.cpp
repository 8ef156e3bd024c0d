/*
 * Builds the keno audit window from a table of control designs and drives it. The wheel file list,
 * in name or date order, fills the path box. Evaluating reads that wheel, replays its rows over
 * the draw range given in the three boxes, and fills a file-order list and a by-count list, which
 * share one place on the window. fileRows_ and countRows_ hold the wheel rows behind each line of
 * those two lists, so the life path and gap buttons can turn a selected line back into its row.
 * Every action that needs the draw history reads it again through readDraws.
 */
#include "drawreplay/kenoaudit/fokep.h"

#include <QPainter>
#include <QPixmap>

#include "common/core/drawline.h"
#include "common/core/listorder.h"
#include "common/core/numtext.h"
#include "common/core/textfile.h"
#include "common/core/wheelfile.h"
#include "common/ui/busy.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/qtext.h"
#include "common/ui/qtpath.h"
#include "common/ui/widgets.h"
#include "drawreplay/messages.h"

namespace drawreplay::kenoaudit {

using namespace suite::ui;

namespace {

// Converts Qt text into the std::string that the core routines take.
std::string s(const QString& t) { return t.toStdString(); }

// The 32 by 32 picture of the window: a keno slip with marked numbers.
QPixmap slipIcon() {
    QPixmap pm(32, 32);
    pm.fill(colour::Cream.toQColor());
    QPainter p(&pm);
    p.setPen(colour::Blood.toQColor());
    p.drawRect(0, 0, 31, 31);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            const QRect cell(3 + c * 6, 3 + r * 6, 4, 4);
            p.drawRect(cell);
            // The 5 by 5 boxes sit at a 6-pixel pitch starting at 3. A box is filled when its
            // index r*5+c leaves 2 modulo 7, that is indexes 2, 9, 16 and 23, which are boxes
            // (0,2), (1,4), (3,1) and (4,3).
            if ((r * 5 + c) % 7 == 2)
                p.fillRect(cell, colour::DeepBlue.toQColor());
        }
    return pm;
}

// This is the factory that the Picture1 row of the control table calls to build its picture.
QWidget* createPicture(QWidget* parent) { return pictureLabel(parent, slipIcon()); }

constexpr WindowDesign kWindow{"FOKEP", "  Melyik \"sort\" hányszor húzták - Keno!", 9600, 7575, colour::Grey};

// The two short buttons beside the life path list.
constexpr int kShortButton = 345;

// clang-format off
const Control kControls[] = {
    {"Command3D4", Kind::Button3D, "Név", colour::Navy, {120, 120, 1335, height::Button}},
    {"Command3D5", Kind::Button3D, "Dátum", colour::Navy, {1575, 120, 1335, height::Button}},
    {"List4", Kind::List, "", {}, {120, 555, 4455, 2250}},
    {"List8", Kind::List, "", {}, {4800, 120, 4680, 2040}, nullptr, flag::FixedFont},
    {"Command3D9", Kind::Button3D, "Soronkénti életút", colour::Green, {4800, 2235, 2295, kShortButton}},
    {"Command3D10", Kind::Button3D, "Teljes", colour::Purple, {4800, 2640, 2295, kShortButton}},
    {"Command3D8", Kind::Button3D, "", colour::Black, {7200, 2640, 375, kShortButton}, nullptr, flag::Hidden},
    {"Picture1", Kind::Custom, "", {}, {8880, 2280, 480, 480}, nullptr, 0, {}, nullptr, createPicture},
    {"List1", Kind::List, "", {}, {120, 3105, 4455, 2895}, nullptr, flag::Overlaps},
    {"List2", Kind::SortedList, "", {}, {120, 3105, 4455, 2895}, nullptr, flag::Hidden | flag::Overlaps | flag::FixedFont},
    {"List9", Kind::List, "", {}, {}, nullptr, flag::Hidden},
    {"Label7", Kind::Label, "", {}, {4680, 3105, 975, height::Label}},
    {"Option1(0)", Kind::Option3D, "", colour::Black, {120, 6135, 255, 255}},
    {"Option1(1)", Kind::Option3D, "", colour::Black, {2040, 6135, 255, 255}},
    {"Command3D6", Kind::Button3D, "Mentés", colour::Black, {420, 6075, 1455, height::Button}},
    {"Command3D7", Kind::Button3D, "Húzás-szám ", colour::Black, {2340, 6075, 1455, height::Button}},
    {"Label2", Kind::Label, "Hiba:", {}, {4800, 3540, 615, height::Label}},
    {"Text3", Kind::TextBox, "0", {}, {5460, 3510, 735, height::TextBox}},
    {"Text4", Kind::TextBox, " 1", {}, {4800, 4050, 1095, height::TextBox}},
    {"Text2", Kind::TextBox, "", {}, {4800, 4440, 1095, height::TextBox}},
    {"Label6", Kind::Label, "Összesen:", {}, {6060, 4080, 1095, height::Label}},
    {"Label5", Kind::Label, "", {}, {6060, 4470, 1095, height::Label}},
    {"Label1", Kind::Label, "", {}, {120, 6645, 975, height::Label}},
    {"Command3D3", Kind::Button3D, "Kulcs választás", colour::Black, {1155, 6600, 1695, height::Button}},
    {"Text1", Kind::TextBox, "", {}, {2940, 6645, 6540, height::TextBox}},
    {"Command3D1", Kind::Button3D, "Kezdés", colour::Blue, {5880, 7080, 1695, height::Button}},
    {"Command3D2", Kind::Button3D, "Vége", colour::Red, {7785, 7080, 1695, height::Button}},
};
// clang-format on

}  // namespace

// Controls are looked up by the names in kControls, so each name used here must match a row of
// that table. Option1[0] starts checked, matching List1, which is the visible one of the two
// overlapping result lists.
Fokep::Fokep(QWidget* parent) : FokepBase(parent) {
    setupWindow(this, kWindow);
    buildControls(this, kControls);
    Command3D4 = control<Button3D>(this, "Command3D4");
    Command3D5 = control<Button3D>(this, "Command3D5");
    List4 = control<ListBox>(this, "List4");
    List8 = control<ListBox>(this, "List8");
    List1 = control<ListBox>(this, "List1");
    List2 = control<ListBox>(this, "List2");
    List9 = control<ListBox>(this, "List9");
    Label7 = control<Label>(this, "Label7");
    for (int i = 0; i < 2; ++i)
        Option1[static_cast<std::size_t>(i)] = control<Option3D>(this, arrayName("Option1", i));
    Text3 = control<TextBox>(this, "Text3");
    Text4 = control<TextBox>(this, "Text4");
    Text2 = control<TextBox>(this, "Text2");
    Label5 = control<Label>(this, "Label5");
    Text1 = control<TextBox>(this, "Text1");
    Label1 = control<Label>(this, "Label1");
    Option1[0]->setChecked(true);

    // Option1 stands for both option buttons, and its handler receives the index of the button
    // clicked.
    connectClicks(this, {{"Command3D4", &Fokep::Command3D4_Click},
                         {"Command3D5", &Fokep::Command3D5_Click},
                         {"Command3D1", &Fokep::Command3D1_Click},
                         {"Command3D10", &Fokep::Command3D10_Click},
                         {"Command3D8", &Fokep::Command3D8_Click},
                         {"Command3D9", &Fokep::Command3D9_Click},
                         {"Command3D3", &Fokep::Command3D3_Click},
                         {"Command3D6", &Fokep::Command3D6_Click},
                         {"Command3D7", &Fokep::Command3D7_Click},
                         {"Command3D2", &Fokep::Command3D2_Click},
                         {"Option1", &Fokep::Option1_Click}});
    connect(List4, &ListBox::Click, this, &Fokep::List4_Click);
    connect(List4, &ListBox::DblClick, this, &Fokep::List4_DblClick);
    Text2->clearOnDoubleClick();
    Text3->clearOnDoubleClick();
    Text4->clearOnDoubleClick();
}

Fokep::~Fokep() = default;

// Reads the keno copy of the draw history afresh on each call. When it can't be read the result
// holds no draws, so the replay finds no start serial and the gap and life-path work sees an empty
// history.
KenoDraws Fokep::readDraws() const {
    const auto history = suite::readDrawHistory(programFolder(), suite::kKenoCopyName);
    return history ? KenoDraws(*history) : KenoDraws{};
}

// Both orders of the wheel files are built once here. The name order is shown first, so its button
// starts disabled and the date button enabled. Without a readable history, the to box, newest_ and
// toDraw_ keep their earlier values.
void Fokep::Form_Load() {
    const Hourglass wait(this);
    byName_ = listWheelFiles(programFolder());
    byDate_ = byDate(byName_);
    showWheelFiles(byName_);
    Command3D4->setEnabled(false);
    Command3D5->setEnabled(true);

    const auto history = suite::readDrawHistory(programFolder(), suite::kKenoCopyName);
    if (!history)
        return;
    const KenoDraws draws(*history);
    // The to box shows the newest serial followed by a space, and newest_ is parsed back from that
    // same text, so the two agree. A text that doesn't fit 32 bits gives 0.
    const QString newest = q(draws.newestText()) + QLatin1Char(' ');
    Text2->setText(newest);
    // Wider than the designed 16 bits: serials pass 32767 in time.
    newest_ = suite::toInt32(suite::val(s(newest))).value_or(0);
    // toDraw_ starts at the newest serial. replaySettings takes it as the to draw when the to box
    // can't be read as a 16-bit number.
    toDraw_ = newest_;
}

// shownFiles_ points at whichever member vector List4 now shows, so a List4 row index picks the
// entry at the same position.
void Fokep::showWheelFiles(const std::vector<WheelFileEntry>& files) {
    shownFiles_ = &files;
    std::vector<std::string> lines;
    lines.reserve(files.size());
    for (const WheelFileEntry& e : files)
        lines.push_back(e.text());
    List4->clear();
    List4->addItems(std::move(lines));
}

void Fokep::Command3D4_Click() {
    showWheelFiles(byName_);
    Command3D4->setEnabled(false);
    Command3D5->setEnabled(true);
}

void Fokep::Command3D5_Click() {
    showWheelFiles(byDate_);
    Command3D5->setEnabled(false);
    Command3D4->setEnabled(true);
}

// Only the row vectors are dropped here; callers clear the lists themselves, so that each line and
// its row stay paired.
void Fokep::forgetRows() {
    fileRows_.clear();
    countRows_.clear();
}

// A row outside the shown entries, such as -1 when nothing is selected, is ignored. Choosing a
// file clears the file-order list, its rows and the loaded-row count, since they belonged to the
// previous wheel.
void Fokep::List4_Click() {
    const int row = List4->currentIndexRow();
    if (row < 0 || static_cast<std::size_t>(row) >= shownFiles_->size())
        return;
    // The file's real name: long names are as usable as short ones.
    Text1->setText(programFolderText() + QLatin1Char('/') + q((*shownFiles_)[static_cast<std::size_t>(row)].name));
    List1->clear();
    fileRows_.clear();
    Label1->clear();
}

// The click runs first, so the path box holds the double-clicked file before the evaluation reads
// it.
void Fokep::List4_DblClick() {
    List4_Click();
    EvaluateRows();
}

void Fokep::Command3D1_Click() { EvaluateRows(); }

// An unreadable wheel path leaves every list as it was. Once the settings are read, the errors box
// is rewritten with the value actually used. Both lists and their rows are emptied before the
// range is checked, so a bad range leaves them empty.
void Fokep::EvaluateRows() {
    const auto fields = suite::readWheelFile(toPath(Text1->text()));
    if (!fields)
        return;
    const ReplaySettings set = replaySettings(s(Text3->text()), s(Text4->text()), s(Text2->text()), toDraw_, newest_);
    Text3->setText(q(suite::plain(set.allowedErrors)));
    List1->clear();
    List2->clear();
    forgetRows();
    // The to draw in use is kept as the fallback for the next evaluation. When the asked-for draw
    // was past the newest serial, the box shows the lowered value.
    toDraw_ = set.to;
    if (set.toLowered)
        Text2->setText(q(suite::plain(set.to)));
    if (set.nothing) {
        say(this, kMessages[Message::BadRange], {}, kReplayTitle);
        return;
    }

    const Hourglass wait(this);
    // kenoWheelRows drops empty fields, so blank lines inside the wheel don't end it here, unlike
    // Command3D3_Click, which stops at the first empty field.
    const std::vector<std::string> rows = kenoWheelRows(*fields);
    List9->clear();
    List9->addItems(rows);
    const KenoReplay r = replayKeno(readDraws(), rows, set.from, set.to, set.allowedErrors);
    if (!r.found) {
        // No draw carries the from serial: nothing was replayed.
        Label5->setText(QStringLiteral("0"));
        return;
    }
    // The to box is set to the last draw actually replayed. This is lower than the asked-for draw
    // when the history ends first: from 100 to 150 with only 20 draws left from 100 gives 119.
    Text2->setText(q(suite::str(r.lastDraw)));
    List1->addItems(r.fileLines);
    List2->addItems(r.countLines);
    // Only the rows that got a line are kept, so fileRows_ stays line for line with List1.
    // countRows_ arrives already in List2's by-count order.
    fileRows_.assign(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(r.fileLines.size()));
    countRows_ = r.rowsByCount;
    Label5->setText(q(suite::plain(r.total)));
    showByCount(false);
    // Rows past the lists are neither counted nor listed: say how many.
    if (rows.size() > r.fileLines.size()) {
        const auto all = static_cast<long long>(rows.size());
        say(this, kMessages[Message::KenoRowsLeftOut],
            {suite::plain(all), suite::plain(all - static_cast<long long>(r.fileLines.size()))}, kReplayTitle);
    }
}

// List1 and List2 lie on the same rectangle, so only one of them is shown at a time.
void Fokep::showByCount(bool byCount) {
    List1->setVisible(!byCount);
    List2->setVisible(byCount);
}

// Index 0 shows the file-order list and index 1 the by-count list.
void Fokep::Option1_Click(int index) {
    Option1[static_cast<std::size_t>(index)]->setChecked(true);
    showByCount(index == 1);
}

// gap_ is reset first, so a missing selection or a row that was never hit leaves it at its
// default. The first five characters of a List2 line are its count column, and a count of 0 means
// no gap is computed. The line's row comes from countRows_, which shares List2's order.
void Fokep::ComputeFullHitGaps() {
    gap_ = {};
    const int row = List2->currentIndexRow();
    if (row < 0 || static_cast<std::size_t>(row) >= countRows_.size())
        return;
    if (suite::val(s(List2->itemText(row).left(5))) == 0)
        return;
    gap_ = fullHitGap(readDraws(), readKenoRow(countRows_[static_cast<std::size_t>(row)]));
}

void Fokep::Command3D8_Click() { ComputeFullHitGaps(); }

// Adds the current and longest full-hit gaps to each counted line of List2, then sorts the lines
// and countRows_ together so each line keeps its row. The hidden List9 and the Label7 count follow
// the new order. Both selections are cleared, since the old indexes no longer point at the same
// rows.
void Fokep::Command3D10_Click() {
    if (List2->count() == 0)
        return;
    showByCount(true);
    List2->setFocus();
    std::vector<std::string> lines = appendGaps(readDraws(), List2->items(), countRows_);
    sortCountLines(lines, countRows_);
    List2->clear();
    List2->addItems(std::move(lines));
    List2->setCurrentIndexRow(-1);
    List1->setCurrentIndexRow(-1);
    List9->clear();
    List9->addItems(countRows_);
    Label7->setText(QString::number(List2->count()));
}

// The life path follows whichever result list is visible, using the row vector paired with it;
// nothing happens when neither list is visible. List8 is emptied before the selection check, so
// having no selection leaves it empty.
void Fokep::Command3D9_Click() {
    ListBox* view = !List1->isHidden() ? List1 : !List2->isHidden() ? List2 : nullptr;
    if (!view)
        return;
    const std::vector<std::string>& rows = view == List1 ? fileRows_ : countRows_;
    List8->clear();
    const int row = view->currentIndexRow();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size())
        return;
    List8->addItems(lifePathLines(readDraws(), rows[static_cast<std::size_t>(row)]));
}

// Loads a wheel chosen through the dialog into the file-order list without replaying it, so its
// lines are the bare rows with no counts. An unreadable file leaves the path box set but the lists
// untouched.
void Fokep::Command3D3_Click() {
    const auto path = chooseWheelFile();
    if (!path)
        return;
    Text1->setText(*path);
    const auto fields = suite::readWheelFile(toPath(*path));
    if (!fields)
        return;
    List1->clear();
    List2->clear();
    List9->clear();
    forgetRows();
    const Hourglass wait(this);
    // An empty line ends the wheel; the list holds at most kListCapacity rows.
    bool full = false;
    for (const std::string& row : *fields) {
        if (row.empty())
            break;
        if (fileRows_.size() == static_cast<std::size_t>(suite::kListCapacity)) {
            full = true;
            break;
        }
        fileRows_.push_back(row);
    }
    List1->addItems(fileRows_);
    List9->addItems(fileRows_);
    if (full)
        say(this, kMessages[Message::WheelTooLong], {}, kLoadTitle);
    // Label1 shows how many rows were taken, which is at most kListCapacity.
    Label1->setText(q(suite::str(static_cast<long long>(fileRows_.size()))));
    showByCount(false);
}

// An empty list saves nothing and opens no dialog. The list's lines are written as they stand
// through an atomic write, and a failed write is reported with the chosen path.
void Fokep::SaveRowCounts(const ListBox* list, const QString& proposedName) {
    if (list->count() == 0)
        return;
    CMDialog1.presetSave(proposedName);
    CMDialog1.setDefaultExt(QStringLiteral("txt"));
    const auto path = CMDialog1.showSave(this);
    if (!path)
        return;
    if (!suite::writeLinesAtomic(toPath(*path), list->items()))
        showSaveFailure(this, *path, kSaveTitle);
}

// The file-order list is offered as kulcs.txt, and the by-count list below as kulcsr.txt.
void Fokep::Command3D6_Click() { SaveRowCounts(List1, QStringLiteral("kulcs.txt")); }
void Fokep::Command3D7_Click() { SaveRowCounts(List2, QStringLiteral("kulcsr.txt")); }

}  // namespace drawreplay::kenoaudit
