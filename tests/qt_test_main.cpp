/*
 * Runs the Qt widget tests inside a temporary folder of their own, on the offscreen platform
 * unless one is already set, with the application set up as the program sets it up and opened
 * windows watched.
 */
#include <gtest/gtest.h>
#include <QApplication>

#include "common/ui/platform.h"
#include "support/own_temp.h"
#include "support/window_watch.h"

int main(int argc, char** argv) {
    const suite::test::OwnTempFolder temp;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    suite::ui::initApplication(app);
    suite::ui::test::watchOpenedWindows(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
