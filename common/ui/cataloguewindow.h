#pragma once
// The wheel catalogue window: a file of wheel descriptions in the program
// folder, one a line, each starting with its wheel's file name in 12
// characters. The window lists the lines sorted, adds and deletes them,
// shows them in a second order, and hands the file name of a clicked line
// to the main window's file dialog; "Kilép" writes the catalogue back when
// it changed.
// Each program gives its layout, its file, its messages and its second view.
#include <QDialog>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/catalogue.h"
#include "common/core/messagetable.h"
#include "common/ui/dialogs.h"
#include "common/ui/layout.h"

class QAbstractButton;
class QKeyEvent;

namespace suite::ui {

class Label;
class ListBox;
class TextBox;

// A program's catalogue. Its control table has, by these designed names:
// List1 (the lines, sorted: the view that edits), List2 (the second view,
// in the same place), Text1 (the entry line), Label1 (the line count),
// Option1(0) and Option1(1) (the two views), Command3D3 ("Hozzáad"),
// Command3D2 ("Töröl") and Kilép.
struct CatalogueDesign {
    const WindowDesign& window;
    std::span<const Control> controls;
    std::string_view fileName;  // in the program folder, found whatever its letter case
    // The lines of the second view, from the catalogue's lines in list order.
    std::vector<std::string> (*secondView)(const std::vector<std::string>& lines);
    // The buttons the second view holds off: only the first view edits.
    std::span<const char* const> editButtons;
    const suite::MessageText& noLineSelected;  // "Töröl" with no line selected
    std::string_view saveFailureTitle;
    // No player's line is dropped in silence: "Hozzáad" on a full list says
    // so and keeps the text; the lines a load finds past the list wait
    // unseen, said with `beyondList` (%1: all the file's lines), and
    // "Kilép" writes them back.
    const suite::MessageText& listFull;
    const suite::MessageText& beyondList;
    // Questions before a line is added or deleted, OK going on; none: at once.
    const suite::MessageText* confirmAdd = nullptr;
    const suite::MessageText* confirmDelete = nullptr;
};

// `Frame` is QDialog for a catalogue over the main window, closed with an
// accepted result, or QWidget for one beside it.
template <class Frame>
class CatalogueWindow : public Frame {
public:
    // mainDialog: the main window's file dialog, which receives the file
    // name of a clicked line.
    CatalogueWindow(const CatalogueDesign& design, FileDialog& mainDialog, QWidget* parent, Qt::WindowFlags flags = {});
    ~CatalogueWindow() override;

    // The catalogue file in the program folder.
    std::filesystem::path catalogueFile() const;

    // Each time the window opens: the first view, the file's lines.
    void Form_Load();
    void Command3D3_Click();  // "Hozzáad"
    void Command3D2_Click();  // "Töröl"
    void kilép_click();       // "Kilép": saves and closes
    void List1_Click();
    void Option1_Click(int index);

protected:
    // Esc would close a dialog and drop the unsaved edits: the catalogue
    // closes only through "Kilép" or its close box.
    void keyPressEvent(QKeyEvent* e) override;
    // Hands the file name of a line to the main window's file dialog.
    void proposeFileOf(const std::string& line);

    FileDialog& mainDialog_;
    ListBox* List1;
    ListBox* List2;
    TextBox* Text1;
    Label* Label1;

private:
    void showCount();

    const CatalogueDesign design_;
    // The catalogue's lines past what List1 can hold, in list order: never
    // shown, written back unchanged with the others by "Kilép".
    std::vector<std::string> beyondList_;
    // The catalogue as loaded, in list order, and how its file was written:
    // "Kilép" leaves an unchanged file alone and keeps its encoding.
    std::vector<std::string> loaded_;
    suite::TextEncoding encoding_ = suite::TextEncoding::Cp1250;
    std::vector<QAbstractButton*> editButtons_;
};

extern template class CatalogueWindow<QDialog>;
extern template class CatalogueWindow<QWidget>;

}  // namespace suite::ui
