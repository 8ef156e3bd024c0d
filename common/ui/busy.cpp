#include "common/ui/busy.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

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

// Raises the flag every quarter slice until the slice ends.
class TimeSlice::Ticker {
public:
    Ticker(std::atomic<bool>& tick, int ms)
        : thread_([this, &tick, period = std::chrono::milliseconds(std::max(1, ms / 4))] {
              std::unique_lock lock(mutex_);
              while (!cv_.wait_for(lock, period, [this] { return stop_; }))
                  tick.store(true, std::memory_order_relaxed);
          }) {}
    ~Ticker() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        cv_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool stop_ = false;
    std::thread thread_;  // last: it starts once the rest is there
};

// A slice of 0 ms passes at every poll and needs no ticker.
TimeSlice::TimeSlice(int milliseconds)
    : ms_(milliseconds), ticker_(milliseconds > 0 ? std::make_unique<Ticker>(tick_, milliseconds) : nullptr) {
    timer_.start();
}

TimeSlice::~TimeSlice() = default;

bool TimeSlice::due() {
    if (!ticker_)
        return true;
    if (!tick_.load(std::memory_order_relaxed))
        return false;
    tick_.store(false, std::memory_order_relaxed);
    return timer_.elapsed() >= ms_;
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

SlicedRun::SlicedRun(BusyState& busy, int sliceMs, Show show)
    : busy_(busy), scope_(busy), show_(std::move(show)), slice_(sliceMs) {}

SlicedRun::~SlicedRun() = default;

bool SlicedRun::stopRequested() {
    if (slice_.due()) {
        refresh();
        if (yield_)
            slice_.yieldNow();
        else
            slice_.restart();
    }
    return busy_.stopAsked();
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
