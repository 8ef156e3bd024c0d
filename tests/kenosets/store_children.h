#pragma once
// Copies that act on a count store in a child process: one that dies at a
// step of its action, or stops there until the test lets it go on or
// kills it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <utility>

#include "kenosets/countstore.h"

namespace kenosets::test {

// Runs `body` in a child process; its wait status.
inline int childStatus(const std::function<void()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// Runs a function before each step; its answer is whether the step goes
// on (false: it fails as a full disk or a refused write would).
class Hook final : public StoreFaults {
public:
    explicit Hook(std::function<bool(StoreStep)> at) : at_(std::move(at)) {}
    bool proceed(StoreStep s) override { return at_(s); }

private:
    std::function<bool(StoreStep)> at_;
};

// Runs `at` just before one step, which then goes on.
inline Hook pauseAt(StoreStep step, std::function<void()> at) {
    return Hook([step, at = std::move(at)](StoreStep s) {
        if (s == step)
            at();
        return true;
    });
}

// Ends the process just before one step, as kill -9 does.
inline Hook killAtStep(StoreStep step) {
    return Hook([step](StoreStep s) {
        if (s == step)
            ::raise(SIGKILL);
        return true;
    });
}

// A child process that runs `body` and, where the body calls the pause it
// is given, stops until the test lets it go on or kills it. Made once the
// child has paused or ended.
class HeldChild {
public:
    using Pause = std::function<void()>;

    explicit HeldChild(const std::function<void(const Pause&)>& body) {
        int up[2];
        int hold[2];
        if (::pipe(up) != 0)
            return;
        if (::pipe(hold) != 0) {
            ::close(up[0]);
            ::close(up[1]);
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(up[0]);
            ::close(hold[1]);
            body([&] {
                char b = 1;
                if (::write(up[1], &b, 1) == 1)
                    (void)!::read(hold[0], &b, 1);
            });
            ::_exit(0);
        }
        ::close(up[1]);
        ::close(hold[0]);
        hold_ = hold[1];
        char b = 0;
        paused_ = pid_ > 0 && ::read(up[0], &b, 1) == 1;
        ::close(up[0]);
    }
    HeldChild(const HeldChild&) = delete;
    HeldChild& operator=(const HeldChild&) = delete;
    ~HeldChild() { release(); }

    // Whether the child stopped at its pause (false: it ended without).
    bool paused() const { return paused_; }
    // Ends it as kill -9 does, and waits for it.
    void kill() {
        if (pid_ > 0)
            ::kill(pid_, SIGKILL);
        reap();
    }
    // Lets it go on and waits for its end.
    void release() {
        if (hold_ >= 0)
            ::close(hold_);
        hold_ = -1;
        reap();
    }

private:
    void reap() {
        if (pid_ > 0)
            ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    pid_t pid_ = -1;
    int hold_ = -1;
    bool paused_ = false;
};

}  // namespace kenosets::test
