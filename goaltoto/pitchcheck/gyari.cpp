#include "goaltoto/pitchcheck/gyari.h"

#include <algorithm>
#include <iterator>

#include "common/core/catalogue.h"
#include "common/core/listorder.h"
#include "common/core/numtext.h"
#include "common/core/textfile.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/qtpath.h"
#include "common/ui/widgets.h"
#include "goaltoto/catalogue.h"
#include "goaltoto/messages.h"

namespace goaltoto {

using namespace suite::ui;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The file name a line hands to the file dialog. Its 12-character column
// is padded with blanks, which the file system the catalogue was made for
// drops from a name; here they would name another file. That file system
// also finds a name whatever its letter case, as the catalogue file itself
// is found: a wheel of the program folder is proposed as it is spelt there.
QString proposedName(const std::string& line) {
    std::string name = suite::catalogueFileName(line);
    name.erase(name.find_last_not_of(' ') + 1);
    if (name.empty() || name.find('/') != std::string::npos)
        return q(name);
    return fromPath(suite::findInFolder(programFolder(), name).filename());
}

MsgResult say(QWidget* parent, Message m, const std::string& value = {}) {
    const MessageText& t = messageText(m);
    return messageBox(parent, q(messageWith(m, value)), QString::fromUtf8(t.title),
                      t.question ? MsgIcon::Question : MsgIcon::Critical,
                      t.question ? MsgButtons::OkCancel : MsgButtons::Ok);
}

constexpr WindowDesign kWindow{"gyari", "Eddigi beépített kulcsok !", 7440, 4575, colour::FormGrey};

// The descriptions are read by character positions: the lists and the
// entry line keep the fixed-width face. List1 and List2 share one place.
// clang-format off
const Control kControls[] = {
    {"List1", Kind::SortedList, "", {}, {120, 120, 7200, 3375}, nullptr, flag::FixedFont | flag::Overlaps},
    {"List2", Kind::List, "", {}, {120, 120, 7200, 3375}, nullptr, flag::FixedFont | flag::Overlaps | flag::Hidden},
    {"Text1", Kind::TextBox, "", {}, {120, 3600, 7200, 315}, nullptr, flag::FixedFont},
    {"Option1(0)", Kind::Option3D, "File név", colour::Black, {120, 4140, 1215, height::CheckBox}},
    {"Option1(1)", Kind::Option3D, "Események", colour::Black, {1440, 4140, 1335, height::CheckBox}},
    {"Command3D2", Kind::Button3D, "Töröl", colour::DarkRed, {2880, 4080, 1215, height::Button}},
    {"Command3D3", Kind::Button3D, "Hozzáad", colour::Blue, {4200, 4080, 1215, height::Button}},
    {"Label1", Kind::Label, "", {}, {5520, 4140, 735, height::Label}},
    {"Kilép", Kind::Button3D, "Kilép", colour::Red, {6360, 4080, 960, height::Button}},
};
// clang-format on

}  // namespace

Gyari::Gyari(FileDialog& mainDialog, QWidget* parent) : QWidget(parent, Qt::Window), mainDialog_(mainDialog) {
    setupWindow(this, kWindow);
    buildControls(this, kControls);

    List1 = control<ListBox>(this, "List1");
    List2 = control<ListBox>(this, "List2");
    Text1 = control<TextBox>(this, "Text1");
    Label1 = control<Label>(this, "Label1");
    auto* add = control<Button3D>(this, "Command3D3");
    auto* remove = control<Button3D>(this, "Command3D2");
    editButtons_ = {remove, add};

    connect(add, &QPushButton::clicked, this, &Gyari::Command3D3_Click);
    connect(remove, &QPushButton::clicked, this, &Gyari::Command3D2_Click);
    connect(control<Button3D>(this, "Kilép"), &QPushButton::clicked, this, &Gyari::kilép_click);
    connect(List1, &ListBox::Click, this, &Gyari::List1_Click);
    connect(List2, &ListBox::Click, this, &Gyari::List2_Click);
    for (int i = 0; i < 2; ++i)
        connect(control<Option3D>(this, arrayName("Option1", i)), &QRadioButton::clicked, this,
                [this, i] { Option1_Click(i); });
    Text1->clearOnDoubleClick();
}

std::filesystem::path Gyari::catalogueFile() { return suite::findInFolder(programFolder(), kCatalogueName); }

void Gyari::Form_Load() {
    List1->clear();
    List2->clear();
    Text1->clear();
    Label1->clear();
    beyondList_.clear();
    control<Option3D>(this, arrayName("Option1", 0))->setChecked(true);
    Option1_Click(0);
    // A line of blanks is a description the player wrote, at the end of the
    // file too.
    auto content = suite::readCatalogue(catalogueFile(), suite::TrailingBlankLines::Keep);
    if (!content)
        return;
    // The list shows the first lines in its order; the rest wait for the save.
    std::vector<std::string> lines = std::move(content->lines);
    std::stable_sort(lines.begin(), lines.end(), suite::listTextLess);
    const auto shown = std::min(lines.size(), static_cast<std::size_t>(kListCapacity));
    beyondList_.assign(std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(shown)),
                       std::make_move_iterator(lines.end()));
    lines.resize(shown);
    List1->addItems(std::move(lines));
    if (content->counted)
        Label1->setText(q(suite::plain(List1->count())));
    if (!beyondList_.empty())
        say(this, Message::CatalogueBeyondList, suite::plain(static_cast<long long>(shown + beyondList_.size())));
}

void Gyari::Command3D3_Click() {
    if (Text1->text().isEmpty())
        return;
    if (List1->count() >= kListCapacity) {
        say(this, Message::CatalogueFull);
        return;
    }
    if (say(this, Message::ConfirmAddDescription) != MsgResult::Ok)
        return;
    List1->addItem(Text1->text());
    Text1->clear();
    Label1->setText(q(suite::plain(List1->count())));
}

void Gyari::Command3D2_Click() {
    const int row = List1->selectedRow();
    if (row < 0) {
        say(this, Message::NoLineSelected);
        return;
    }
    if (say(this, Message::ConfirmDeleteDescription) != MsgResult::Ok)
        return;
    List1->removeItem(row);
    List1->setCurrentIndexRow(-1);
    Label1->setText(q(suite::plain(List1->count())));
}

void Gyari::kilép_click() {
    const std::filesystem::path file = catalogueFile();
    std::vector<std::string> lines;
    lines.reserve(List1->items().size() + beyondList_.size());
    std::merge(List1->items().begin(), List1->items().end(), beyondList_.begin(), beyondList_.end(),
               std::back_inserter(lines), suite::listTextLess);
    if (!suite::writeCatalogue(file, lines)) {
        // The window stays open with the edits: nothing typed is lost to a
        // file that could not be written.
        showSaveFailure(this, fromPath(file), QString::fromUtf8(kCatalogueTitle));
        return;
    }
    close();
}

void Gyari::List1_Click() {
    const int row = List1->selectedRow();
    if (row < 0)
        return;
    const std::string& line = List1->item(row);
    Text1->setText(q(line));
    mainDialog_.setFileName(proposedName(line));
}

void Gyari::List2_Click() {
    const int row = List2->selectedRow();
    if (row < 0)
        return;
    Text1->clear();
    mainDialog_.setFileName(proposedName(List2->item(row)));
}

void Gyari::Option1_Click(int index) {
    const bool byName = index == 0;
    if (!byName) {
        List2->clear();
        List2->addItems(eventView(List1->items()));
    }
    List1->setVisible(byName);
    List2->setVisible(!byName);
    for (Button3D* b : editButtons_)
        b->setEnabled(byName);
}

}  // namespace goaltoto
