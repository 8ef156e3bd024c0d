// groupwheel: grouped lotto and keno wheel generator.
#include <QApplication>

#include "common/ui/platform.h"
#include "wheelgen/groupwheel/kiertekel.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    suite::ui::initApplication(app);
    if (!suite::ui::acquireSingleInstance()) return 0;
    // The state is declared before the window, so it outlives the window, which keeps a reference
    // to it.
    wheelgen::GroupWheelState state;
    wheelgen::Kiertekel window(state);
    // The connection is queued, so quitting waits until the emitting handler has returned to the
    // event loop.
    QObject::connect(&window, &wheelgen::Kiertekel::endProgram, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    window.Form_Load();
    window.show();
    return app.exec();
}
