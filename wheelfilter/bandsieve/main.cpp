// bandsieve: filters a wheel by the number groups its rows touch.
#include <QApplication>

#include "common/ui/platform.h"
#include "wheelfilter/bandsieve/kiertekel.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    suite::ui::initApplication(app);
    if (!suite::ui::acquireSingleInstance()) return 0;
    wheelfilter::BandMarking state;
    wheelfilter::Kiertekel window(state);
    QObject::connect(&window, &wheelfilter::Kiertekel::endProgram, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    window.Form_Load();
    window.show();
    return app.exec();
}
