#include "common/ui/busy.h"

#include <QCoreApplication>
#include <QWidget>

namespace suite::ui {

BusyState::BusyState(QWidget* window, QWidget* stopButton) : window_(window), stopButton_(stopButton) {}

// Widget cursors rather than an application override cursor: an override
// would cover the stop button too.
void BusyState::begin() {
    busy_ = true;
    if (window_)
        window_->setCursor(Qt::WaitCursor);
    if (stopButton_)
        stopButton_->setCursor(Qt::ArrowCursor);
}

void BusyState::end() {
    busy_ = false;
    if (window_)
        window_->unsetCursor();
}

TimeSlice::TimeSlice(int milliseconds) : ms_(milliseconds) { timer_.start(); }

bool TimeSlice::poll() {
    if (!timer_.hasExpired(ms_))
        return false;
    yieldNow();
    return true;
}

void TimeSlice::yieldNow() {
    QCoreApplication::processEvents();
    timer_.restart();
}

}  // namespace suite::ui
