#pragma once
// What the main windows `FOKEP` of quinteval and kenoaudit share: the end
// of the program ("Vége" or closing the window), the wheel file chosen in
// the file dialog ("Kulcs választás") and the window's picture.
#include <QString>
#include <QWidget>
#include <optional>

#include "common/ui/dialogs.h"

class QCloseEvent;
class QPixmap;

namespace drawreplay {

class FokepBase : public QWidget {
    Q_OBJECT
public:
    void Command3D2_Click();  // "Vége"

signals:
    void endProgram();

protected:
    explicit FokepBase(QWidget* parent);
    void closeEvent(QCloseEvent* e) override;

    // The wheel file chosen in the open dialog, which starts at the last
    // path; no value when the player cancels.
    std::optional<QString> chooseWheelFile();

    suite::ui::FileDialog CMDialog1;
};

// The window's picture in its control table.
QWidget* pictureLabel(QWidget* parent, const QPixmap& picture);

}  // namespace drawreplay
