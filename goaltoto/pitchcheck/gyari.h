#pragma once
// `gyari`: the goal-toto wheel catalogue, a window beside the wheel window
// that does not block it. Keeps one description per stored wheel in
// "gtippek.inf", shows them by file name or by event text, and hands the
// file name of a clicked description to the wheel window's file dialog.
#include <QWidget>

#include "common/ui/cataloguewindow.h"

namespace goaltoto {

class Gyari : public suite::ui::CatalogueWindow<QWidget> {
    Q_OBJECT
public:
    // mainDialog: the wheel window's file dialog, which receives the file
    // name of a clicked description.
    explicit Gyari(suite::ui::FileDialog& mainDialog, QWidget* parent = nullptr);

    // A click in the event view proposes the file and clears the entry line.
    void List2_Click();
};

}  // namespace goaltoto
