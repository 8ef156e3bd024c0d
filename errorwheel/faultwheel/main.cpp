// faultwheel: error-wheel generator and wheel catalogue.
#include <QApplication>

#include "common/ui/platform.h"
#include "errorwheel/faultwheel/hibasak.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    suite::ui::initApplication(app);
    errorwheel::Hibasak window;
    // The connection is queued, so quitting runs from the event loop after the handler that
    // emitted endProgram has returned.
    QObject::connect(&window, &errorwheel::Hibasak::endProgram, &app, &QApplication::quit, Qt::QueuedConnection);
    // This sets the window's starting state before it is shown.
    window.Form_Load();
    window.show();
    return app.exec();
}
