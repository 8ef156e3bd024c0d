#pragma once
// Which windows the programs open, as their tests see them. Each program's
// line in CMake (suite_program) names its main window class and its other
// windows; every window of the suite that a test shows must be one of
// those: a window a program opens but its line does not name would escape
// the test over every window.
#include <string>
#include <vector>

class QApplication;
class QObject;

namespace suite::ui::test {

// One program's line: its name, its main window's class ("wheelgen::
// Kiertekel") and the designed names of its other windows ("valaszt").
struct ProgramWindows {
    std::string program;
    std::string mainWindow;
    std::vector<std::string> windows;
};

// Every program's line, in the order CMake read them.
const std::vector<ProgramWindows>& suitePrograms();

// From now on each window of the suite that is shown (a top-level widget
// of the suite's classes with a caption or a designed name) is checked: a
// main window of a program passes; any other window must be named, by its
// designed name, in the line of every program whose main window is up at
// that moment, or, with none up (a window tested on its own), in the line
// of some program. A window that is not fails the test that showed it.
void watchOpenedWindows(QApplication& app);

// The class of an object as the code names it: "suite::ui::Seged".
std::string classNameOf(const QObject& object);

}  // namespace suite::ui::test
