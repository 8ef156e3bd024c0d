#pragma once
// Window-system services the programs were designed for: the program
// folder, twips, screen centring and the single running copy.
#include <QRect>
#include <QString>
#include <filesystem>

class QFont;
class QWidget;

class QApplication;

namespace suite::ui {

// The look every program shares: the Fusion style (so caption colours of
// the buttons show) and a small dialog font.
void initApplication(QApplication& app);

// The suite's own faces, by name: "Liberation Sans" 8 pt for the windows
// and "Liberation Mono" 8 pt for lists whose columns must line up.
QFont windowFont();
QFont fixedFont();

// The program folder: the folder of the executable. Tests point it at a
// folder of their own; an empty path goes back to the executable's folder.
std::filesystem::path programFolder();
QString programFolderText();
void setProgramFolder(const std::filesystem::path& folder);

// The program's file name without its extension ("groupwheel").
QString programName();

// 1440 twips to the inch, at the screen's logical resolution.
int twipsToPixels(int twips);
QRect twipsRect(int left, int top, int width, int height);
// Places a control on its parent's client area.
void placeTwips(QWidget* w, int left, int top, int width, int height);
void moveTwips(QWidget* w, int left, int top);
// Fixed client area of a window.
void setClientSizeTwips(QWidget* window, int width, int height);

// Moves the window to the middle of its screen; its size stays.
void centreOnScreen(QWidget* window);

// Single running copy: false when another copy of this program runs for
// this user; it has then shown programName() + " márt fut ! " with the
// exclamation icon itself, and the caller must end. The lock lives until the program ends.
bool acquireSingleInstance();

}  // namespace suite::ui
