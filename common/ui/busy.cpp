#include "common/ui/busy.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include "common/core/numtext.h"

namespace suite::ui {

BusyState::BusyState(QWidget* window, QWidget* stopButton) : window_(window), stopButton_(stopButton) {}

// Widget cursors rather than an application override cursor: an override
// would cover the stop button too.
void BusyState::begin() {
    busy_ = true;
    stopAsked_ = false;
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

bool TimeSlice::due() {
    if (--countdown_ > 0)
        return false;
    const qint64 elapsed = timer_.elapsed();
    // Aim at a few clock readings a slice, however long a step takes.
    if (elapsed * 8 < ms_ && stride_ < (1u << 16))
        stride_ *= 2;
    else if (elapsed > ms_ * 2 && stride_ > 1)
        stride_ /= 2;
    countdown_ = stride_;
    return elapsed >= ms_;
}

bool TimeSlice::poll() {
    if (!due())
        return false;
    yieldNow();
    return true;
}

void TimeSlice::yieldNow() {
    QCoreApplication::processEvents();
    timer_.restart();
}

Hourglass::Hourglass(QWidget* window) : state_(window) { state_.begin(); }

Hourglass::~Hourglass() { state_.end(); }

SlicedRun::SlicedRun(BusyState& busy, int sliceMs, Show show) : SlicedRun(busy, {}, sliceMs, std::move(show)) {}

SlicedRun::SlicedRun(BusyState& busy, std::function<bool()> stopAsked, int sliceMs, Show show)
    : busy_(busy), scope_(busy), stopAsked_(std::move(stopAsked)), show_(std::move(show)), slice_(sliceMs) {}

SlicedRun::~SlicedRun() = default;

bool SlicedRun::stopRequested() {
    if (slice_.due()) {
        refresh();
        if (yield_)
            slice_.yieldNow();
        else
            slice_.restart();
    }
    return busy_.stopAsked() || (stopAsked_ && stopAsked_());
}

SlicedRun::Show showCountIn(QLabel* label) {
    return [label](std::int64_t done) {
        label->setText(QString::fromStdString(suite::plain(done)));
        label->repaint();
    };
}

void SlicedRun::yieldNow() {
    refresh();
    slice_.yieldNow();
}

}  // namespace suite::ui
