#pragma once
// `gyari`: the goal-toto wheel catalogue, a window beside the wheel window
// that does not block it. Keeps one description per stored wheel in
// "gtippek.inf", shows them by file name or by event text, and hands the
// file name of a clicked description to the wheel window's file dialog.
#include <QWidget>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ui/dialogs.h"

namespace suite::ui {
class Button3D;
class Label;
class ListBox;
class TextBox;
}  // namespace suite::ui

namespace goaltoto {

class Gyari : public QWidget {
    Q_OBJECT
public:
    // mainDialog: the wheel window's file dialog, which receives the file
    // name of a clicked description.
    explicit Gyari(suite::ui::FileDialog& mainDialog, QWidget* parent = nullptr);

    // The catalogue file in the program folder.
    static std::filesystem::path catalogueFile();

    void Form_Load();
    void Command3D3_Click();  // "Hozzáad"
    void Command3D2_Click();  // "Töröl"
    void kilép_click();       // "Kilép": saves and closes
    void List1_Click();
    void List2_Click();
    void Option1_Click(int index);

private:
    suite::ui::FileDialog& mainDialog_;
    // The catalogue's lines past what List1 can hold, in list order: never
    // shown, written back unchanged with the others by "Kilép".
    std::vector<std::string> beyondList_;
    suite::ui::ListBox* List1;  // the catalogue, sorted: the file-name view
    suite::ui::ListBox* List2;  // the event view, in the same place
    suite::ui::TextBox* Text1;
    suite::ui::Label* Label1;
    // "Töröl" and "Hozzáad": only the file-name view edits.
    std::array<suite::ui::Button3D*, 2> editButtons_{};
};

}  // namespace goaltoto
