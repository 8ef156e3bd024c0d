#pragma once
// The set-up of a wheel catalogue window's tests: the window opened on its
// catalogue file, with the controls the tests read by designed name.
#include <QString>

#include <optional>
#include <string>
#include <utility>

#include "common/ui/dialogs.h"
#include "common/ui/layout.h"
#include "common/ui/listbox.h"
#include "common/ui/widgets.h"
#include "window_test.h"

namespace suite::ui::test {

template <class W>
class CatalogueWindowTest : public WindowTest<W> {
protected:
    explicit CatalogueWindowTest(QString fileName) : fileName_(std::move(fileName)) {}

    // Opens the window on a catalogue file of these bytes (none: no file).
    void open(const std::optional<std::string>& bytes) {
        if (bytes)
            this->writeFile(fileName_, *bytes);
        this->make(mainDialog);
        List1 = this->list("List1");
        List2 = this->list("List2");
        Text1 = this->box("Text1");
        Label1 = this->label("Label1");
    }
    Option3D* option(int i) const { return this->template c<Option3D>(arrayName("Option1", i)); }
    // The catalogue file as it is now.
    std::string file() const { return readBytes(this->folder.file(fileName_)); }
    void select(int row) { List1->setCurrentIndexRow(row); }

    FileDialog mainDialog;
    ListBox* List1 = nullptr;
    ListBox* List2 = nullptr;
    TextBox* Text1 = nullptr;
    Label* Label1 = nullptr;

private:
    QString fileName_;
};

}  // namespace suite::ui::test
