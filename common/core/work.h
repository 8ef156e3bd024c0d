#pragma once
// What a long computation tells whoever watches it, and how it is stopped.
// Engines poll stopRequested() at each small step; a window answers it on a
// time slice (repaint, "Állj"), a test or a benchmark answers at once.
#include <cstdint>
#include <string>

namespace suite {

class WorkObserver {
public:
    virtual ~WorkObserver() = default;
    // Polled at every small step of the work. True ends the work at its next
    // safe point.
    virtual bool stopRequested() { return false; }
    // A new stage of the work starts (a generation pass), 1-based.
    virtual void stageStarted(int stage) { (void)stage; }
    // The work's own counter: slots done, candidates walked, sets checked.
    virtual void progress(std::int64_t done) { (void)done; }
    // A row the work accepted, as its row text.
    virtual void accepted(const std::string& row) { (void)row; }
};

// Watches nothing and never stops: for tests and benchmarks.
class QuietObserver final : public WorkObserver {};

}  // namespace suite
