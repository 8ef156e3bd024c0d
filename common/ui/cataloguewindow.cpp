/*
 * Builds a catalogue window from a program's design, for a dialog frame or a plain widget frame.
 * The constructor makes the designed controls, looks them up by name and wires their clicks.
 * Form_Load reads the catalogue file, sorts its lines, shows as many as List1 holds and keeps the
 * rest aside. Adding and deleting change only List1. "Kilép" merges List1 with the lines kept
 * aside and writes the file only when the result differs from what was loaded. Both frames are
 * instantiated at the end of this file.
 */
#include "common/ui/cataloguewindow.h"

#include <QKeyEvent>
#include <algorithm>
#include <iterator>
#include <type_traits>

#include "common/core/listorder.h"
#include "common/core/numtext.h"
#include "common/core/textfile.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/qtext.h"
#include "common/ui/qtpath.h"
#include "common/ui/widgets.h"

namespace suite::ui {

template <class Frame>
CatalogueWindow<Frame>::CatalogueWindow(const CatalogueDesign& design, FileDialog& mainDialog, QWidget* parent,
                                        Qt::WindowFlags flags)
    : Frame(parent, flags), mainDialog_(mainDialog), design_(design) {
    setupWindow(this, design_.window);
    buildControls(this, design_.controls);

    // These lookups need the controls that buildControls has just made.
    List1 = control<ListBox>(this, "List1");
    List2 = control<ListBox>(this, "List2");
    Text1 = control<TextBox>(this, "Text1");
    Label1 = control<Label>(this, "Label1");
    // Kept so that Option1_Click can enable them in the first view and disable them in the second.
    for (const char* name : design_.editButtons)
        editButtons_.push_back(control<QAbstractButton>(this, name));

    connectClicks(this, {{"Command3D3", &CatalogueWindow::Command3D3_Click},
                         {"Command3D2", &CatalogueWindow::Command3D2_Click},
                         {"Kilép", &CatalogueWindow::kilép_click},
                         {"Option1", &CatalogueWindow::Option1_Click}});
    QObject::connect(List1, &ListBox::Click, this, &CatalogueWindow::List1_Click);
    Text1->clearOnDoubleClick();
}

template <class Frame>
CatalogueWindow<Frame>::~CatalogueWindow() = default;

template <class Frame>
std::filesystem::path CatalogueWindow<Frame>::catalogueFile() const {
    return suite::findInFolder(programFolder(), design_.fileName);
}

template <class Frame>
void CatalogueWindow<Frame>::Form_Load() {
    List1->clear();
    List2->clear();
    Text1->clear();
    Label1->clear();
    // Reset on every open, so nothing from an earlier load carries over; with no file, Cp1250
    // stays the encoding a first save uses.
    beyondList_.clear();
    loaded_.clear();
    encoding_ = suite::TextEncoding::Cp1250;
    // The first view is checked and its handler called directly, so the views and buttons match
    // before any line is shown.
    control<Option3D>(this, arrayName("Option1", 0))->setChecked(true);
    Option1_Click(0);
    auto content = suite::readCatalogue(catalogueFile());
    // With no file the lists stay empty and loaded_ is empty too, so "Kilép" without an added line
    // writes nothing.
    if (!content)
        return;
    std::vector<std::string> lines = std::move(content->lines);
    const std::size_t total = lines.size();
    // The list shows the first lines in its order; the rest wait for the
    // save.
    std::stable_sort(lines.begin(), lines.end(), suite::listTextLess);
    // The whole sorted list, taken before the split, is what "Kilép" compares the merged lines
    // against.
    loaded_ = lines;
    encoding_ = content->encoding;
    // With three lines more than kListCapacity, the last three in list order go to beyondList_.
    const auto shown = std::min(lines.size(), static_cast<std::size_t>(kListCapacity));
    beyondList_.assign(std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(shown)),
                       std::make_move_iterator(lines.end()));
    lines.resize(shown);
    List1->addItems(std::move(lines));
    if (content->counted)
        showCount();
    if (!beyondList_.empty())
        say(this, design_.beyondList, {suite::plain(static_cast<long long>(total))});
}

template <class Frame>
void CatalogueWindow<Frame>::showCount() {
    Label1->setText(q(suite::plain(List1->count())));
}

template <class Frame>
void CatalogueWindow<Frame>::keyPressEvent(QKeyEvent* e) {
    // Esc is swallowed so that it cannot close a dialog and drop the edits.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    Frame::keyPressEvent(e);
}

template <class Frame>
void CatalogueWindow<Frame>::Command3D3_Click() {
    if (Text1->text().isEmpty())
        return;
    // On a full list the typed text stays in Text1.
    if (List1->count() >= kListCapacity) {
        say(this, design_.listFull);
        return;
    }
    // Asked only when the design gives a question; any answer but OK leaves the list unchanged.
    if (design_.confirmAdd && say(this, *design_.confirmAdd) != MsgResult::Ok)
        return;
    List1->addItem(Text1->text());
    Text1->clear();
    showCount();
}

template <class Frame>
void CatalogueWindow<Frame>::Command3D2_Click() {
    const int row = List1->selectedRow();
    if (row < 0) {
        say(this, design_.noLineSelected);
        return;
    }
    if (design_.confirmDelete && say(this, *design_.confirmDelete) != MsgResult::Ok)
        return;
    List1->removeItem(row);
    // The current row is cleared after the removal.
    List1->setCurrentIndexRow(-1);
    showCount();
}

template <class Frame>
void CatalogueWindow<Frame>::kilép_click() {
    const std::filesystem::path file = catalogueFile();
    std::vector<std::string> merged;
    if (!beyondList_.empty()) {
        merged.reserve(List1->items().size() + beyondList_.size());
        // std::merge needs both ranges ordered by listTextLess.
        std::merge(List1->items().begin(), List1->items().end(), beyondList_.begin(), beyondList_.end(),
                   std::back_inserter(merged), suite::listTextLess);
    }
    // A reference, so List1's items are not copied when nothing was kept aside.
    const std::vector<std::string>& lines = beyondList_.empty() ? List1->items() : merged;
    // An unchanged catalogue is not written: the file keeps its bytes, its
    // line ends and its order, and a missing one stays missing.
    if (lines != loaded_ && !suite::writeCatalogue(file, lines, encoding_)) {
        // The window stays open with the edits: nothing typed is lost to a
        // file that could not be written.
        showSaveFailure(this, fromPath(file), q(design_.saveFailureTitle));
        return;
    }
    // Chosen at compile time: a dialog closes with an accepted result, a widget simply closes.
    if constexpr (std::is_base_of_v<QDialog, Frame>)
        this->accept();
    else
        this->close();
}

template <class Frame>
void CatalogueWindow<Frame>::List1_Click() {
    const int row = List1->selectedRow();
    if (row < 0)
        return;
    const std::string& line = List1->item(row);
    Text1->setText(q(line));
    proposeFileOf(line);
}

// The name column is padded with blanks to 12 characters; the file system
// the catalogue was made for drops trailing blanks from a name, this one
// keeps them, so the padding would name another file. That file system also
// finds a name whatever its letter case, as the catalogue file is found.
template <class Frame>
void CatalogueWindow<Frame>::proposeFileOf(const std::string& line) {
    std::string name = suite::catalogueFileName(line);
    // A name made only of blanks gives npos + 1 = 0, which erases all of it and leaves an empty
    // name.
    name.erase(name.find_last_not_of(' ') + 1);
    // Only a bare, non-empty name is looked up in the program folder; anything else goes to the
    // dialog as it stands.
    if (!name.empty() && name.find('/') == std::string::npos) {
        mainDialog_.setFileName(fromPath(suite::findInFolder(programFolder(), name).filename()));
        return;
    }
    mainDialog_.setFileName(q(name));
}

template <class Frame>
void CatalogueWindow<Frame>::Option1_Click(int index) {
    const bool firstView = index == 0;
    // Rebuilt from List1 each time it is chosen, so the second view shows the current edits.
    if (!firstView) {
        List2->clear();
        List2->addItems(design_.secondView(List1->items()));
    }
    List1->setVisible(firstView);
    List2->setVisible(!firstView);
    for (QAbstractButton* b : editButtons_)
        b->setEnabled(firstView);
}

// Explicit instantiations for the two frames, matching the extern declarations in the header.
template class CatalogueWindow<QDialog>;
template class CatalogueWindow<QWidget>;

}  // namespace suite::ui
