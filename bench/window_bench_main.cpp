// The main of the benchmarks that run real windows. The platform is the
// caller's (QT_QPA_PLATFORM, DISPLAY): offscreen only when there is no
// display at all.
#include <benchmark/benchmark.h>
#include <QApplication>

#include <cstdlib>

#include "common/ui/platform.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    suite::ui::initApplication(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
