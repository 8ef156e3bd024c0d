#include "common/ui/seged.h"

#include "common/core/fieldreader.h"
#include "common/core/listmessages.h"
#include "common/core/numtext.h"
#include "common/core/textfile.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/qtpath.h"
#include "common/ui/widgets.h"

namespace suite::ui {

namespace {

constexpr WindowDesign kWindow{"seged", " Segéd lista megjelenítése           Velmoro-Soft/2001", 6075, 3075};

// clang-format off
const Control kControls[] = {
    {"List1", Kind::List, "", {}, {30, 120, 5985, 2205}},
    {"Command3D1", Kind::Button3D, "Betölt", colour::Black, {915, 2580, 1725, 405}},
    {"Command3D2", Kind::Button3D, "Vége", colour::Black, {3385, 2580, 1725, 390}},
};
// clang-format on

}  // namespace

Seged::Seged(QWidget* parent) : QWidget(parent, Qt::Window) {
    setupWindow(this, kWindow);
    buildControls(this, kControls);
    List1 = control<ListBox>(this, "List1");
    Command3D1 = control<Button3D>(this, "Command3D1");
    Command3D2 = control<Button3D>(this, "Command3D2");
    connectClicks(this, {{"Command3D1", &Seged::Command3D1_Click}, {"Command3D2", &Seged::Command3D2_Click}});
    // The close box only hides the window as well (QWidget's default), so
    // the owner's one viewer keeps its items.
}

void Seged::showViewer() {
    if (!loaded_) {
        loaded_ = true;
        centreOnScreen(this);
    }
    show();
    raise();
    activateWindow();
}

void Seged::setOpenFilter(const QString& filter, const QString& defaultExt) {
    filter_ = filter;
    defaultExt_ = defaultExt;
}

void Seged::Command3D1_Click() {
    // Cleared before the dialog: a cancelled load leaves an empty list.
    List1->clear();
    CMDialog1.presetOpen();
    CMDialog1.setFilter(filter_);
    CMDialog1.setDefaultExt(defaultExt_);
    const auto chosen = CMDialog1.showOpen(this);
    if (!chosen)
        return;
    const auto text = suite::readTextFile(toPath(*chosen));
    if (!text)
        return;
    // In file order; what does not fit in the list is left out, and the
    // viewer says how much, under the maker's stamp of its caption.
    std::vector<std::string> fields = suite::readFields(*text);
    const auto all = static_cast<long long>(fields.size());
    const long long out = all - List1->addItems(std::move(fields));
    if (out > 0)
        say(this, suite::kListMessages[suite::ListMessage::RowsLeftOut], {suite::plain(all), suite::plain(out)},
            windowTitle().section(QLatin1Char(' '), -1));
}

void Seged::Command3D2_Click() { hide(); }

}  // namespace suite::ui
