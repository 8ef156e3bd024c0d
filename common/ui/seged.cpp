#include "common/ui/seged.h"

#include "common/core/fieldreader.h"
#include "common/core/listmessages.h"
#include "common/core/numtext.h"
#include "common/core/textfile.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/qtpath.h"
#include "common/ui/widgets.h"

namespace suite::ui {

Seged::Seged(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral(" Segéd lista megjelenítése           Velmoro-Soft/2001"));
    setClientSizeTwips(this, 6075, 3075);

    List1 = new ListBox(false, this);
    placeTwips(List1, 30, 120, 5985, 2205);
    Command3D1 = new Button3D(QStringLiteral("Betölt"), Qt::black, this);
    placeTwips(Command3D1, 915, 2580, 1725, 405);
    Command3D2 = new Button3D(QStringLiteral("Vége"), Qt::black, this);
    placeTwips(Command3D2, 3385, 2580, 1725, 390);

    connect(Command3D1, &QPushButton::clicked, this, [this] { Command3D1_Click(); });
    connect(Command3D2, &QPushButton::clicked, this, [this] { Command3D2_Click(); });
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
