#pragma once
// The windows of every program, for the one test that looks at them all.
// Each program's line in CMake (suite_program) registers its main window,
// made as the program makes it, and names its secondary windows; each
// subsystem's tests register those in a file named with
// suite_window_list().
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/program.h"

namespace suite::ui::test {

struct WindowEntry {
    std::string name;  // "groupwheel/valaszt"
    std::function<std::unique_ptr<QWidget>()> make;
};

std::vector<WindowEntry>& windowRegistry();

// The windows the programs' lines name, "program/window": the main
// window by its class name without the namespace, the others by their
// designed names.
std::vector<std::string> declaredWindows();

struct RegisterWindow {
    RegisterWindow(const char* name, std::function<std::unique_ptr<QWidget>()> make) {
        windowRegistry().push_back({name, std::move(make)});
    }
};

// A program's line: its main window, registered; its tests register the
// secondary windows the line names.
struct DeclareProgram {
    DeclareProgram(const std::string& program, const char* mainWindow,
                   std::function<std::unique_ptr<QWidget>()> makeMain) {
        windowRegistry().push_back({program + "/" + mainWindow, std::move(makeMain)});
    }
};

// A main window as its program makes it: constructed, then its load step.
template <class Window, class... Args>
std::unique_ptr<QWidget> loadedWindow(Args&&... args) {
    auto w = std::make_unique<Window>(std::forward<Args>(args)...);
    formLoad(*w);
    return w;
}

}  // namespace suite::ui::test
