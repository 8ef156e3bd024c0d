#pragma once
// The random draws of a generator window: from the clock-seeded generator,
// reseeded where the design reseeds, unless a test scripts them.
#include "common/core/random.h"

namespace suite {

class DrawSource {
public:
    // Draws from `scripted` from now on; null goes back to the clock.
    void script(UniformSource* scripted) { current_ = scripted ? scripted : &clock_; }
    UniformSource& draws() { return *current_; }
    // A fresh seed from the clock; scripted draws go on as scripted.
    void reseed() {
        if (current_ == &clock_)
            clock_.reseedFromClock();
    }

private:
    ClockRandom clock_;
    UniformSource* current_ = &clock_;
};

}  // namespace suite
