#pragma once
// The one entry of every program: the application, the single running copy,
// the centred main window, its load step and the event loop.
#include <QApplication>
#include <concepts>
#include <utility>

#include "common/ui/platform.h"

namespace suite::ui {

struct ProgramOptions {
    bool singleCopy = false;  // a second copy says "<name> márt fut ! " and ends
    bool centred = false;     // the main window starts in the middle of the screen
};

// The window's load step, Form_Load(); false when it ends the program
// before the window shows.
template <class Window>
bool formLoad(Window& window) {
    if constexpr (std::same_as<decltype(window.Form_Load()), bool>) {
        return window.Form_Load();
    } else {
        window.Form_Load();
        return true;
    }
}

// Window: a QWidget with the signal endProgram() and the load step.
template <class Window, class... Args>
int runProgram(int argc, char** argv, ProgramOptions options, Args&&... args) {
    QApplication app(argc, argv);
    initApplication(app);
    if (options.singleCopy && !acquireSingleInstance())
        return 0;
    Window window(std::forward<Args>(args)...);
    QObject::connect(&window, &Window::endProgram, &app, &QApplication::quit, Qt::QueuedConnection);
    if (options.centred)
        centreOnScreen(&window);
    if (!formLoad(window))
        return 0;
    window.show();
    return app.exec();
}

}  // namespace suite::ui
