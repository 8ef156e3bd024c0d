/*
 * Connects the file dialog, the wheel file reader and writer, and a ListBox. saveWheelList checks
 * that the list is not empty, asks for a path in the save dialog, and then writes the file.
 * loadWheelList asks for a path in the open dialog and reads the file. Only after a successful
 * read does it replace the list's contents.
 */
#include "common/ui/wheellist.h"

#include <string>

#include "common/core/generatormessages.h"
#include "common/core/wheelfile.h"
#include "common/ui/dialogs.h"
#include "common/ui/listbox.h"
#include "common/ui/qtpath.h"

namespace suite::ui {

std::optional<QString> saveWheelList(QWidget* parent, FileDialog& dialog, const ListBox& list, const QString& title) {
    if (list.count() == 0)
        return std::nullopt;
    dialog.presetSave(QStringLiteral("kulcs.txt"));
    const std::optional<QString> path = dialog.showSave(parent);
    if (!path)
        return std::nullopt;
    // The write failure is reported here, so the caller sees only the empty result.
    if (!suite::writeWheelFile(toPath(*path), list.items())) {
        showSaveFailure(parent, *path, title);
        return std::nullopt;
    }
    return path;
}

bool loadWheelList(QWidget* parent, FileDialog& dialog, ListBox& list, const QString& title) {
    dialog.presetOpen();
    const std::optional<QString> path = dialog.showOpen(parent);
    if (!path)
        return false;
    std::optional<std::vector<std::string>> rows = suite::readWheelFile(toPath(*path));
    if (!rows)
        return false;
    list.clear();
    const std::size_t read = rows->size();
    list.addItems(std::move(*rows));
    // addItems may stop at the list's capacity, so comparing the number of rows read with the
    // count afterwards is how an overflow is found.
    if (read > static_cast<std::size_t>(list.count())) {
        // Only the rows that fit were taken: say so, or a later save would
        // silently drop the rest of the user's wheel.
        say(parent, suite::gen::kMessages[suite::gen::Message::WheelListFull], {std::to_string(kListCapacity)}, title);
    }
    return true;
}

}  // namespace suite::ui
