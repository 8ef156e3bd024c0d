/*
 * A modal picker that lists files of the program folder in name or date order and hands back a
 * path whose first line the rules accept. Form_Load fills files_ and builds two index orders into
 * it; shown_ holds the files_ index of each listed row, so a row maps back to its file, and
 * pressing Delete removes rows from both the list and shown_. Clicking a row writes its path into
 * Label8, and "Kiválaszt" reads that path's first line and either shows the rules' refusal or
 * emits chosen and accepts. cancelled_ records whether the picker ended without a choice.
 */
#include "common/ui/imputbox.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>

#include "common/ui/busy.h"
#include "common/ui/dialogs.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/qtpath.h"
#include "common/ui/widgets.h"

namespace suite::ui {

namespace {

constexpr WindowDesign kWindow{"ImputBox", "  Input FILE választás. ", 4725, 3330, colour::FormGrey};

// clang-format off
const Control kControls[] = {
    {"Command3D4", Kind::Button3D, "Név", colour::Green, {461, 210, 1673, 285}},
    {"Command3D5", Kind::Button3D, "Dátum", colour::Green, {2591, 210, 1673, 285}},
    {"List4", Kind::List, "", {}, {375, 525, 3975, 1620}},
    {"Label8", Kind::Label, "", {}, {375, 2325, 3975, 285}, nullptr, flag::Border | flag::AlignRight},
    {"Command3D1", Kind::Button3D, "Kiválaszt", colour::Green, {500, 2775, 1470, height::Button}},
    {"Command3D2", Kind::Button3D, "Mégsem", colour::Red, {2754, 2775, 1470, height::Button}},
};
// clang-format on

}  // namespace

ImputBox::ImputBox(PickerRules rules, QWidget* parent) : QDialog(parent), rules_(std::move(rules)) {
    setModal(true);
    setupWindow(this, kWindow);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    buildControls(this, kControls);
    Command3D4 = control<Button3D>(this, "Command3D4");
    Command3D5 = control<Button3D>(this, "Command3D5");
    List4 = control<ListBox>(this, "List4");
    Label8 = control<Label>(this, "Label8");
    // Extended selection lets one Delete remove several rows.
    List4->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Filtering List4's events lets a Delete key release reach List4_KeyUp.
    List4->installEventFilter(this);

    connectClicks(this, {{"Command3D4", &ImputBox::Command3D4_Click},
                         {"Command3D5", &ImputBox::Command3D5_Click},
                         {"Command3D1", &ImputBox::Command3D1_Click},
                         {"Command3D2", &ImputBox::Command3D2_Click}});
    connect(List4, &ListBox::Click, this, &ImputBox::List4_Click);
    connect(List4, &ListBox::DblClick, this, &ImputBox::List4_DblClick);
}

ImputBox::~ImputBox() = default;

void ImputBox::Form_Load() {
    // The picker is not shown yet: the hourglass goes over the window that
    // opened it.
    const Hourglass wait(parentWidget());
    centreOnScreen(this);
    const QFontMetrics metrics(font());
    // Measured pixel widths are turned into twips: pixels * 1440 / twipsToPixels(1440). If
    // twipsToPixels(1440) is 96, a 48-pixel text gives 720. std::max keeps the divisor at least 1.
    const TextWidth width = [&metrics](std::string_view text) {
        return metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) * 1440 /
               std::max(1, twipsToPixels(1440));
    };
    files_ = listPickerFiles(programFolder(), rules_.listed, width);
    // Only the first kListCapacity entries are kept, and both orders are built after this cut, so
    // their indexes always fall inside files_.
    if (files_.size() > static_cast<std::size_t>(kListCapacity))
        files_.resize(static_cast<std::size_t>(kListCapacity));
    byName_ = pickerNameOrder(files_);
    byDate_ = pickerDateOrder(files_);
    // Name order is shown first; the disabled button marks the order on screen.
    showOrder(byName_);
    Label8->clear();
    Command3D4->setEnabled(false);
    Command3D5->setEnabled(true);
    cancelled_ = false;
}

void ImputBox::showOrder(const std::vector<std::size_t>& order) {
    shown_ = order;
    std::vector<std::string> lines;
    lines.reserve(order.size());
    for (std::size_t i : order)
        lines.push_back(files_[i].entry);
    List4->clear();
    List4->addItems(std::move(lines));
}

// Names follow the list's current order, without the rows deleted since.
std::vector<std::string> ImputBox::shownNames() const {
    std::vector<std::string> names;
    for (std::size_t i : shown_)
        names.push_back(files_[i].name);
    return names;
}

void ImputBox::Command3D4_Click() {
    showOrder(byName_);
    Command3D4->setEnabled(false);
    Command3D5->setEnabled(true);
}

void ImputBox::Command3D5_Click() {
    showOrder(byDate_);
    Command3D5->setEnabled(false);
    Command3D4->setEnabled(true);
}

void ImputBox::List4_Click() {
    const int row = List4->currentIndexRow();
    // A negative row (no current row) or one past shown_ leaves Label8 as it is.
    if (row < 0 || static_cast<std::size_t>(row) >= shown_.size())
        return;
    Label8->setText(fromPath(files_[shown_[static_cast<std::size_t>(row)]].path));
}

// A double-click on a row shows its path and then tries to choose it at once.
void ImputBox::List4_DblClick() {
    if (List4->currentIndexRow() < 0)
        return;
    List4_Click();
    Command3D1_Click();
}

void ImputBox::List4_KeyUp() {
    const QModelIndexList selected = List4->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    std::vector<int> rows;
    for (const QModelIndex& i : selected)
        rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    // From the bottom up, so the rows still to go keep their places.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        List4->removeItem(*it);
        // shown_ loses the same position as the list, keeping rows and file indexes in step.
        shown_.erase(shown_.begin() + *it);
    }
    // After deleting, the first remaining row becomes current and its path is shown; with no rows
    // left Label8 stays empty, so "Kiválaszt" does nothing.
    Label8->clear();
    if (List4->count() > 0) {
        List4->setCurrentIndexRow(0);
        List4_Click();
    }
}

void ImputBox::Command3D1_Click() {
    const QString path = Label8->text().trimmed();
    // With no path shown the picker stays open and cancelled_ is unchanged.
    if (path.isEmpty())
        return;
    const auto first = readFirstLine(toPath(path));
    // A first line that cannot be read, or one the rules refuse, sets cancelled_ but leaves the
    // picker open for another choice.
    if (!first) {
        cancelled_ = true;
        return;
    }
    if (!rules_.choosable(*first)) {
        messageBox(this, rules_.refusal, rules_.title, MsgIcon::Critical);
        cancelled_ = true;
        return;
    }
    // chosen is emitted before accept, while the dialog is still open.
    cancelled_ = false;
    emit chosen(path);
    accept();
}

void ImputBox::Command3D2_Click() { reject(); }

// Escape, "Mégsem" and the close box all end without a choice.
void ImputBox::reject() {
    cancelled_ = true;
    QDialog::reject();
}

void ImputBox::closeEvent(QCloseEvent* e) {
    cancelled_ = true;
    QDialog::closeEvent(e);
}

bool ImputBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List4 && event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete)
        List4_KeyUp();
    // The Delete release is not consumed, so the list still receives it after the rows are
    // removed.
    return QDialog::eventFilter(watched, event);
}

}  // namespace suite::ui
