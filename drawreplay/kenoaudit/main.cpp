// kenoaudit: replays a keno wheel over recorded keno draws, with the
// full-hit gaps and the life path of its rows.
#include <QApplication>

#include "common/ui/platform.h"
#include "drawreplay/kenoaudit/fokep.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    suite::ui::initApplication(app);
    if (!suite::ui::acquireSingleInstance()) return 0;
    drawreplay::kenoaudit::Fokep window;
    QObject::connect(&window, &drawreplay::kenoaudit::Fokep::endProgram, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    window.Form_Load();
    window.show();
    return app.exec();
}
