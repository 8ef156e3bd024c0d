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

// Window: a QWidget with the signal endProgram() and the load step
// Form_Load(), which may return false to end the program before the window
// shows.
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
    if constexpr (std::same_as<decltype(window.Form_Load()), bool>) {
        if (!window.Form_Load())
            return 0;
    } else {
        window.Form_Load();
    }
    window.show();
    return app.exec();
}

}  // namespace suite::ui
