#pragma once
// `gyari`: the wheel catalogue, a modal window over the error-wheel window.
// Lists the descriptions of "ktippek.inf", adds and deletes lines, shows
// them ordered by their file-name stem, and hands the file name of a
// clicked line to the main window's file dialog.
#include <QDialog>

#include "common/ui/cataloguewindow.h"

namespace errorwheel {

class Gyari : public suite::ui::CatalogueWindow<QDialog> {
    Q_OBJECT
public:
    // mainDialog: the file dialog of the main window, which receives the
    // file name of the clicked line.
    explicit Gyari(suite::ui::FileDialog& mainDialog, QWidget* parent = nullptr);

    // Chooses the line and closes the catalogue, saved.
    void List1_DblClick();
};

}  // namespace errorwheel
