#include "errorwheel/faultwheel/gyari.h"

#include <QFontDatabase>
#include <QItemSelectionModel>

#include "common/core/catalogue.h"
#include "common/core/numtext.h"
#include "common/core/textfile.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"

namespace errorwheel {

using namespace suite::ui;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The selected line, -1 when none. The focus alone makes a line current
// without selecting it; such a line is not the user's choice.
int selectedRow(const ListBox* list) {
    const QModelIndexList rows = list->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

Button3D* button(QWidget* parent, const QString& caption, QColor colour, int left) {
    auto* b = new Button3D(caption, colour, parent);
    placeTwips(b, left, 4080, 1335, 375);
    return b;
}

}  // namespace

Gyari::Gyari(FileDialog& mainDialog, QWidget* parent) : QDialog(parent), mainDialog_(mainDialog) {
    setObjectName("gyari");
    setWindowTitle(QStringLiteral("  Eddigi beépített kulcsok !"));
    setModal(true);
    setClientSizeTwips(this, 6480, 4575);
    setBackground(this, QColor(224, 224, 224));

    List1 = new ListBox(true, this);
    placeTwips(List1, 120, 120, 6240, 3015);
    List2 = new ListBox(true, this);
    placeTwips(List2, 120, 120, 6240, 3015);
    List2->hide();
    // The file names stand in a column of 12 characters.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (ListBox* l : {List1, List2}) l->setFont(fixed);
    Text1 = new TextBox(this);
    Text1->setFont(fixed);
    placeTwips(Text1, 120, 3240, 6240, 315);

    Option1[0] = new Option3D(QStringLiteral("Tipus"), QColor(0, 0, 0), this);
    placeTwips(Option1[0], 120, 3660, 1095, 255);
    Option1[1] = new Option3D(QStringLiteral("Szám db."), QColor(0, 0, 0), this);
    placeTwips(Option1[1], 1320, 3660, 1215, 255);
    Option1[0]->setChecked(true);
    Label1 = new Label({}, this);
    placeTwips(Label1, 2760, 3660, 1095, 255);

    Command3D3 = button(this, QStringLiteral("Hozzáad"), QColor(0, 0, 255), 120);
    Command3D2 = button(this, QStringLiteral("Töröl"), QColor(128, 0, 0), 1575);
    Kilép = button(this, QStringLiteral("Kilép"), QColor(255, 0, 0), 5025);

    connect(Command3D3, &QPushButton::clicked, this, &Gyari::Command3D3_Click);
    connect(Command3D2, &QPushButton::clicked, this, &Gyari::Command3D2_Click);
    connect(Kilép, &QPushButton::clicked, this, &Gyari::kilép_click);
    connect(List1, &QAbstractItemView::clicked, this, &Gyari::List1_Click);
    connect(List1, &QAbstractItemView::doubleClicked, this, &Gyari::List1_DblClick);
    for (int i = 0; i < 2; ++i)
        connect(Option1[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    Text1->clearOnDoubleClick();
}

std::filesystem::path Gyari::catalogueFile() {
    return suite::findInFolder(programFolder(), suite::kWheelCatalogueName);
}

void Gyari::Form_Load() {
    List1->clear();
    Label1->clear();
    const auto content = suite::readCatalogue(catalogueFile());
    if (!content) return;
    List1->addItems(content->lines);
    if (content->counted) Label1->setText(q(suite::plain(List1->count())));
}

void Gyari::Command3D3_Click() {
    if (Text1->text().isEmpty()) return;
    List1->addItem(Text1->text());
    Text1->clear();
    Label1->setText(q(suite::plain(List1->count())));
}

void Gyari::Command3D2_Click() {
    const int row = selectedRow(List1);
    if (row < 0) {
        messageBox(this, QStringLiteral("Nincs listasor kiválasztva "), kTitle, MsgIcon::Critical);
        return;
    }
    List1->removeItem(row);
    List1->setCurrentIndexRow(-1);
    Label1->setText(q(suite::plain(List1->count())));
}

void Gyari::List1_Click() {
    const int row = selectedRow(List1);
    if (row < 0) return;
    const std::string& line = List1->item(row);
    Text1->setText(q(line));
    // The name column is padded with blanks to 12 characters; the file
    // system the catalogue was made for drops trailing blanks from a name,
    // this one keeps them, so the padding would name another file.
    std::string name = suite::catalogueFileName(line);
    name.erase(name.find_last_not_of(' ') + 1);
    mainDialog_.setFileName(q(name));
}

void Gyari::List1_DblClick() {
    if (selectedRow(List1) < 0) return;
    List1_Click();
    kilép_click();
}

void Gyari::kilép_click() {
    const std::filesystem::path file = catalogueFile();
    if (!suite::writeCatalogue(file, List1->items())) {
        // The window stays open with the edits, so nothing the user typed
        // is lost to a file that could not be written.
        showSaveFailure(this, QString::fromStdString(file.string()), kTitle);
        return;
    }
    accept();
}

void Gyari::Option1_Click(int index) {
    const bool plainView = index == 0;
    if (!plainView) {
        List2->clear();
        std::vector<std::string> keyed;
        keyed.reserve(List1->items().size());
        for (const std::string& line : List1->items()) keyed.push_back(suite::keyViewLine(line));
        List2->addItems(std::move(keyed));
    }
    List1->setVisible(plainView);
    List2->setVisible(!plainView);
    for (QWidget* b : std::initializer_list<QWidget*>{Command3D2, Command3D3, Kilép}) b->setEnabled(plainView);
}

}  // namespace errorwheel
