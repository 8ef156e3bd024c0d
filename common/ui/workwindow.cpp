#include "common/ui/workwindow.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include "common/core/wheelfile.h"
#include "common/ui/qtpath.h"

namespace suite::ui {

WorkWindow::WorkWindow(QWidget* parent) : QWidget(parent), busy_(this) { setMouseTracking(true); }

WorkWindow::~WorkWindow() = default;

WorkWindow::Run::Run(WorkWindow& w) : SlicedRun(w.busy_, [&w](std::int64_t counter) { w.DrawProgress(counter); }) {}

void WorkWindow::endProgramUnlessBusy() {
    if (busy_.isBusy())
        return;
    emit endProgram();
}

std::optional<std::vector<std::string>> WorkWindow::openWheelFile() {
    CMDialog1.presetOpen();
    const std::optional<QString> path = CMDialog1.showOpen(this);
    if (!path)
        return std::nullopt;
    return suite::readWheelFile(toPath(*path));
}

void WorkWindow::mouseMoveEvent(QMouseEvent* e) {
    // The hourglass over the background for as long as a walk runs.
    if (busy_.isBusy() && !busy_.stopAsked())
        setCursor(Qt::WaitCursor);
    QWidget::mouseMoveEvent(e);
}

void WorkWindow::closeEvent(QCloseEvent* e) {
    // Closing ends the program; a running walk stops at its next hand-over
    // and its click returns before the program goes.
    busy_.requestStop();
    e->accept();
    emit endProgram();
}

}  // namespace suite::ui
