// quinteval: 5/90 draw entry, 5-number wheel editor and wheel replay.
#include <QApplication>

#include "common/ui/platform.h"
#include "drawreplay/quinteval/fokep.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    suite::ui::initApplication(app);
    // A second running copy exits at once with 0.
    if (!suite::ui::acquireSingleInstance()) return 0;
    drawreplay::Fokep window;
    // Queued, so quit runs from the event loop after the code that emitted endProgram has
    // returned.
    QObject::connect(&window, &drawreplay::Fokep::endProgram, &app, &QApplication::quit, Qt::QueuedConnection);
    // If loading fails, the program exits before the window is shown.
    if (!window.Form_Load()) return 0;
    window.show();
    return app.exec();
}
