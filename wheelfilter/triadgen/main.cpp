// triadgen: block patterns of the 5/90 draws, and the wheel filter by them.
#include <QApplication>

#include "common/ui/platform.h"
#include "wheelfilter/triadgen/triad.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    suite::ui::initApplication(app);
    if (!suite::ui::acquireSingleInstance()) return 0;
    wheelfilter::Triad window;
    QObject::connect(&window, &wheelfilter::Triad::endProgram, &app, &QApplication::quit, Qt::QueuedConnection);
    window.Form_Load();
    window.show();
    return app.exec();
}
