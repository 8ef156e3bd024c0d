#pragma once
// `gyari`: the wheel catalogue, a modal window over the error-wheel window.
// Lists the descriptions of "ktippek.inf", adds and deletes lines, shows
// them ordered by their file-name stem, and hands the file name of a
// clicked line to the main window's file dialog.
#include <QDialog>
#include <array>
#include <filesystem>

#include "common/ui/dialogs.h"

namespace suite::ui {
class Button3D;
class Label;
class ListBox;
class TextBox;
}  // namespace suite::ui

namespace errorwheel {

class Gyari : public QDialog {
    Q_OBJECT
public:
    // mainDialog: the file dialog of the main window, which receives the
    // file name of the clicked line.
    explicit Gyari(suite::ui::FileDialog& mainDialog, QWidget* parent = nullptr);

    // The catalogue file in the program folder.
    static std::filesystem::path catalogueFile();

    void Form_Load();
    void Command3D3_Click();
    void Command3D2_Click();
    void List1_Click();
    void List1_DblClick();
    void kilép_click();
    void Option1_Click(int index);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    suite::ui::FileDialog& mainDialog_;
    suite::ui::ListBox* List1;  // catalogue lines, sorted
    suite::ui::ListBox* List2;  // key view, sorted, in the same place
    suite::ui::TextBox* Text1;
    suite::ui::Label* Label1;
    // "Töröl", "Hozzáad" and "Kilép": only the plain view edits.
    std::array<suite::ui::Button3D*, 3> editButtons_;
};

}  // namespace errorwheel
