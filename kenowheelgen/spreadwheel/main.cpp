// spreadwheel: keno wheel generator over thirty colour groups.
#include <QApplication>

#include "common/ui/platform.h"
#include "kenowheelgen/spreadwheel/kiertekel.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    suite::ui::initApplication(app);
    // A second instance exits at once with status 0.
    if (!suite::ui::acquireSingleInstance()) return 0;
    kenowheelgen::SpreadWheelState state;
    kenowheelgen::Kiertekel window(state);
    // Queued, so the quit happens only after the handler that emitted endProgram has returned.
    QObject::connect(&window, &kenowheelgen::Kiertekel::endProgram, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    // The form's load step runs before the window is shown.
    window.Form_Load();
    window.show();
    return app.exec();
}
