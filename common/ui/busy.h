#pragma once
// The busy state of a window, and handing control back to the event loop
// during a long action.
#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "common/core/work.h"

class QLabel;
class QWidget;

namespace suite::ui {

// While busy the window shows the hourglass, except over the stop button,
// where the pointer stays normal. Handlers start with `if (busy.isBusy())
// return;` (the busy guard).
class BusyState {
public:
    BusyState(QWidget* window, QWidget* stopButton = nullptr);
    bool isBusy() const { return busy_; }
    // A new action starts with no stop asked.
    void begin();
    void end();
    // The stop button (or closing the window) asks the running action to
    // end at its next poll.
    void requestStop() { stopAsked_ = true; }
    bool stopAsked() const { return stopAsked_; }

private:
    QWidget* window_;
    QWidget* stopButton_;
    bool busy_ = false;
    bool stopAsked_ = false;
};

// Sets the busy state for a scope.
class BusyScope {
public:
    explicit BusyScope(BusyState& s) : s_(s) { s_.begin(); }
    ~BusyScope() { s_.end(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    BusyState& s_;
};

namespace detail {
class ManualTime;
}

// Time since a start: on the wall clock, or on a test's ManualClock when
// one lived as it was made.
class Stopwatch {
public:
    Stopwatch();
    std::int64_t elapsedMs() const;
    void restart();

private:
    friend class TimeSlice;
    std::shared_ptr<detail::ManualTime> manual_;
    QElapsedTimer timer_;
    std::int64_t startUs_ = 0;  // on the test's clock
};

// Call poll() at every step of a long loop: once a time slice has passed it
// lets the event loop run (repaints, "Állj"), never once per step.
// A poll costs one relaxed load of a flag that a ticking thread raises a few
// times a slice; only then is the clock read. So a slow step is noticed as
// soon as a quick one, however the steps' cost changes within a run.
class TimeSlice {
public:
    static constexpr int kDefaultMs = 30;

    explicit TimeSlice(int milliseconds = kDefaultMs);
    ~TimeSlice();
    TimeSlice(const TimeSlice&) = delete;
    TimeSlice& operator=(const TimeSlice&) = delete;
    // True when it let the event loop run.
    bool poll();
    // Whether the slice has passed (to update the window before yielding).
    bool due();
    // Lets the event loop run now.
    void yieldNow();
    // Starts a new slice without running the event loop.
    void restart() { clock_.restart(); }

private:
    class Ticker;
    Stopwatch clock_;
    int ms_;
    std::atomic<bool> tick_{false};
    std::unique_ptr<Ticker> ticker_;
};

// A clock a test drives, in place of the wall clock (and the slices'
// ticking threads) for every time slice and stopwatch made while it lives;
// so a run hands control over at the same steps, and shows the same times,
// however fast the build and the machine are. Time moves only by advance()
// and, given `eachPoll`, by that much at every poll of any slice: a 30 ms
// slice then passes every 30 ms / eachPoll polls, and an `eachPoll` as long
// as the slice makes every poll a hand-over.
class ManualClock {
public:
    using Duration = std::chrono::microseconds;
    // Longer than any slice: every poll passes the slice.
    static constexpr Duration kEveryPoll = std::chrono::minutes(1);

    explicit ManualClock(Duration eachPoll = Duration::zero());
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    // Moves time on: a slice that has passed is due at its next poll.
    void advance(Duration by);
    void setEachPoll(Duration eachPoll);

private:
    std::shared_ptr<detail::ManualTime> time_;
    std::shared_ptr<detail::ManualTime> previous_;
};

// The hourglass over a window for a scope, where it only signals work.
class Hourglass {
public:
    explicit Hourglass(QWidget* window);
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    BusyState state_;
};

// One long action of a window: busy for its life (hourglass except over the
// stop button), and once a time slice has passed the window is brought up
// to date (refresh) and the event loop runs, so "Állj" and repaints get
// through. Engines see it as their observer.
class SlicedRun : public suite::WorkObserver {
public:
    // Shows the work's last progress count in the window.
    using Show = std::function<void(std::int64_t done)>;

    // The run stops when the busy state's stop is asked; `show`, when
    // given, brings the window up to date once a slice.
    explicit SlicedRun(BusyState& busy, int sliceMs = TimeSlice::kDefaultMs, Show show = {});
    SlicedRun(BusyState& busy, Show show) : SlicedRun(busy, TimeSlice::kDefaultMs, std::move(show)) {}
    ~SlicedRun() override;
    SlicedRun(const SlicedRun&) = delete;
    SlicedRun& operator=(const SlicedRun&) = delete;

    bool stopRequested() override;
    void progress(std::int64_t done) override { done_ = done; }
    // The last progress count the work reported.
    std::int64_t done() const { return done_; }
    // Quick mode: the window is brought up to date on each slice but the
    // event loop does not run.
    void setYield(bool yield) { yield_ = yield; }
    // Brings the window up to date and lets the event loop run now.
    void yieldNow();

protected:
    // Shows what the run has done so far; called once a slice.
    virtual void refresh() {
        if (show_)
            show_(done_);
    }

private:
    BusyState& busy_;
    BusyScope scope_;
    Show show_;
    std::int64_t done_ = 0;
    TimeSlice slice_;
    bool yield_ = true;
};

// Shows the progress count as a plain number in `label`, repainted at once
// (the event loop may not run during the work).
SlicedRun::Show showCountIn(QLabel* label);

}  // namespace suite::ui
