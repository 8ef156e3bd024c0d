#pragma once
// The busy state of a window, and handing control back to the event loop
// during a long action.
#include <QElapsedTimer>

class QWidget;

namespace suite::ui {

// While busy the window shows the hourglass, except over the stop button,
// where the pointer stays normal. Handlers start with `if (busy.isBusy())
// return;` (the busy guard).
class BusyState {
public:
    BusyState(QWidget* window, QWidget* stopButton = nullptr);
    bool isBusy() const { return busy_; }
    void begin();
    void end();

private:
    QWidget* window_;
    QWidget* stopButton_;
    bool busy_ = false;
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

// Call poll() at every step of a long loop: once a time slice has passed it
// lets the event loop run (repaints, "Állj"), never once per step.
class TimeSlice {
public:
    explicit TimeSlice(int milliseconds = 30);
    // True when it let the event loop run.
    bool poll();
    // Whether the slice has passed (to update the window before yielding).
    bool due() const { return timer_.hasExpired(ms_); }
    // Lets the event loop run now.
    void yieldNow();

private:
    QElapsedTimer timer_;
    int ms_;
};

}  // namespace suite::ui
