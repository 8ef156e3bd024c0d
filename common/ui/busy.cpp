#include "common/ui/busy.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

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

namespace detail {

// The time of a test's clock. Shared by the slices and stopwatches made
// under it, which may outlive the clock object: they then keep its time,
// no longer driven.
class ManualTime {
public:
    explicit ManualTime(std::int64_t eachPollUs) : eachPollUs_(eachPollUs) {}
    std::int64_t nowUs() const { return nowUs_.load(std::memory_order_relaxed); }
    // Raises the tick of every slice on this clock, as its ticking thread
    // would have since.
    void advance(std::int64_t us) {
        if (us <= 0)
            return;
        nowUs_.fetch_add(us, std::memory_order_relaxed);
        const std::lock_guard lock(mutex_);
        for (std::atomic<bool>* tick : ticks_)
            tick->store(true, std::memory_order_relaxed);
    }
    void polled() { advance(eachPollUs_.load(std::memory_order_relaxed)); }
    void setEachPoll(std::int64_t us) { eachPollUs_.store(us, std::memory_order_relaxed); }
    void watch(std::atomic<bool>* tick) {
        const std::lock_guard lock(mutex_);
        ticks_.push_back(tick);
    }
    void unwatch(std::atomic<bool>* tick) {
        const std::lock_guard lock(mutex_);
        ticks_.erase(std::find(ticks_.begin(), ticks_.end(), tick));
    }

private:
    std::atomic<std::int64_t> nowUs_{0};
    std::atomic<std::int64_t> eachPollUs_;
    std::mutex mutex_;
    std::vector<std::atomic<bool>*> ticks_;
};

}  // namespace detail

namespace {

// The clock new slices and stopwatches read: none means the wall clock.
std::shared_ptr<detail::ManualTime>& currentManualTime() {
    static std::shared_ptr<detail::ManualTime> time;
    return time;
}

}  // namespace

ManualClock::ManualClock(Duration eachPoll)
    : time_(std::make_shared<detail::ManualTime>(eachPoll.count())), previous_(currentManualTime()) {
    currentManualTime() = time_;
}

ManualClock::~ManualClock() { currentManualTime() = previous_; }

void ManualClock::advance(Duration by) { time_->advance(by.count()); }

void ManualClock::setEachPoll(Duration eachPoll) { time_->setEachPoll(eachPoll.count()); }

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

Stopwatch::Stopwatch() : manual_(currentManualTime()) {
    if (manual_)
        startUs_ = manual_->nowUs();
    else
        timer_.start();
}

std::int64_t Stopwatch::elapsedMs() const { return manual_ ? (manual_->nowUs() - startUs_) / 1000 : timer_.elapsed(); }

void Stopwatch::restart() {
    if (manual_)
        startUs_ = manual_->nowUs();
    else
        timer_.restart();
}

// A slice of 0 ms passes at every poll and needs no ticks.
TimeSlice::TimeSlice(int milliseconds) : ms_(milliseconds) {
    if (ms_ <= 0)
        return;
    if (clock_.manual_)
        clock_.manual_->watch(&tick_);
    else
        ticker_ = std::make_unique<Ticker>(tick_, ms_);
}

TimeSlice::~TimeSlice() {
    if (ms_ > 0 && clock_.manual_)
        clock_.manual_->unwatch(&tick_);
}

bool TimeSlice::due() {
    if (ms_ <= 0)
        return true;
    if (clock_.manual_)
        clock_.manual_->polled();
    if (!tick_.load(std::memory_order_relaxed))
        return false;
    tick_.store(false, std::memory_order_relaxed);
    return clock_.elapsedMs() >= ms_;
}

bool TimeSlice::poll() {
    if (!due())
        return false;
    yieldNow();
    return true;
}

void TimeSlice::yieldNow() {
    QCoreApplication::processEvents();
    clock_.restart();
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
