/*
 * Keeps one NumberedLists counter for the whole run and exports a list box's lines through it into
 * the program folder, then tells the user whether the file was written.
 */
#include "common/ui/numberedlist.h"

#include "common/ui/dialogs.h"
#include "common/ui/listbox.h"
#include "common/ui/platform.h"
#include "common/ui/qtext.h"
#include "common/ui/qtpath.h"

namespace suite::ui {

suite::NumberedLists& numberedLists() {
    // This function-local static is made on first use and shared by every export in the run.
    static suite::NumberedLists lists;
    return lists;
}

void exportListNumbered(QWidget* parent, const ListBox& list) {
    const suite::NumberedListResult result = numberedLists().exportLines(programFolder(), list.items());
    const QString path = fromPath(result.file);
    if (!result.written) {
        showSaveFailure(parent, path, q(suite::kNumberedListStamp));
        return;
    }
    say(parent, suite::numberedlist::kMessages[suite::numberedlist::Message::Written], {path.toStdString()});
}

}  // namespace suite::ui
