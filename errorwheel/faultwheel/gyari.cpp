#include "errorwheel/faultwheel/gyari.h"

#include <QKeyEvent>

#include "common/core/catalogue.h"
#include "common/core/numtext.h"
#include "common/core/textfile.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/widgets.h"
#include "errorwheel/faultwheel/refusal.h"

namespace errorwheel {

using namespace suite::ui;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr WindowDesign kWindow{"gyari", "  Eddigi beépített kulcsok !", 6480, 4575, colour::FormGrey};

// The file names stand in a column of 12 characters: the lists and the
// entry line keep the fixed-width face. List1 and List2 share one place.
// clang-format off
const Control kControls[] = {
    {"List1", Kind::SortedList, "", {}, {120, 120, 6240, 3015}, nullptr, flag::FixedFont | flag::Overlaps},
    {"List2", Kind::SortedList, "", {}, {120, 120, 6240, 3015}, nullptr, flag::FixedFont | flag::Overlaps | flag::Hidden},
    {"Text1", Kind::TextBox, "", {}, {120, 3240, 6240, 315}, nullptr, flag::FixedFont},
    {"Option1(0)", Kind::Option3D, "Tipus", colour::Black, {120, 3660, 1095, height::CheckBox}},
    {"Option1(1)", Kind::Option3D, "Szám db.", colour::Black, {1320, 3660, 1215, height::CheckBox}},
    {"Label1", Kind::Label, "", {}, {2760, 3660, 1095, height::Label}},
    {"Command3D3", Kind::Button3D, "Hozzáad", colour::Blue, {120, 4080, 1335, height::Button}},
    {"Command3D2", Kind::Button3D, "Töröl", colour::DarkRed, {1575, 4080, 1335, height::Button}},
    {"Kilép", Kind::Button3D, "Kilép", colour::Red, {5025, 4080, 1335, height::Button}},
};
// clang-format on

}  // namespace

Gyari::Gyari(FileDialog& mainDialog, QWidget* parent) : QDialog(parent), mainDialog_(mainDialog) {
    setupWindow(this, kWindow);
    setModal(true);
    buildControls(this, kControls);

    List1 = control<ListBox>(this, "List1");
    List2 = control<ListBox>(this, "List2");
    Text1 = control<TextBox>(this, "Text1");
    Label1 = control<Label>(this, "Label1");
    auto* add = control<Button3D>(this, "Command3D3");
    auto* remove = control<Button3D>(this, "Command3D2");
    auto* leave = control<Button3D>(this, "Kilép");
    editButtons_ = {remove, add, leave};

    control<Option3D>(this, arrayName("Option1", 0))->setChecked(true);
    connect(add, &QPushButton::clicked, this, &Gyari::Command3D3_Click);
    connect(remove, &QPushButton::clicked, this, &Gyari::Command3D2_Click);
    connect(leave, &QPushButton::clicked, this, &Gyari::kilép_click);
    connect(List1, &ListBox::Click, this, &Gyari::List1_Click);
    connect(List1, &ListBox::DblClick, this, &Gyari::List1_DblClick);
    for (int i = 0; i < 2; ++i)
        connect(control<Option3D>(this, arrayName("Option1", i)), &QRadioButton::clicked, this,
                [this, i] { Option1_Click(i); });
    Text1->clearOnDoubleClick();
}

std::filesystem::path Gyari::catalogueFile() {
    return suite::findInFolder(programFolder(), suite::kWheelCatalogueName);
}

void Gyari::Form_Load() {
    List1->clear();
    Label1->clear();
    const auto content = suite::readCatalogue(catalogueFile());
    if (!content)
        return;
    List1->addItems(content->lines);
    if (content->counted)
        Label1->setText(q(suite::plain(List1->count())));
}

// Esc would close the dialog and drop the unsaved edits: the catalogue
// closes only through "Kilép" or its close box.
void Gyari::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Gyari::Command3D3_Click() {
    if (Text1->text().isEmpty())
        return;
    List1->addItem(Text1->text());
    Text1->clear();
    Label1->setText(q(suite::plain(List1->count())));
}

void Gyari::Command3D2_Click() {
    const int row = List1->selectedRow();
    if (row < 0) {
        showRefusal(this, Refusal::NoLineSelected);
        return;
    }
    List1->removeItem(row);
    List1->setCurrentIndexRow(-1);
    Label1->setText(q(suite::plain(List1->count())));
}

void Gyari::List1_Click() {
    const int row = List1->selectedRow();
    if (row < 0)
        return;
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
    if (List1->selectedRow() < 0)
        return;
    List1_Click();
    kilép_click();
}

void Gyari::kilép_click() {
    const std::filesystem::path file = catalogueFile();
    if (!suite::writeCatalogue(file, List1->items())) {
        // The window stays open with the edits, so nothing the user typed
        // is lost to a file that could not be written.
        showSaveFailure(this, QString::fromStdString(file.string()), QString::fromUtf8(kGenerationTitle));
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
        for (const std::string& line : List1->items())
            keyed.push_back(suite::keyViewLine(line));
        List2->addItems(std::move(keyed));
    }
    List1->setVisible(plainView);
    List2->setVisible(!plainView);
    for (Button3D* b : editButtons_)
        b->setEnabled(plainView);
}

}  // namespace errorwheel
