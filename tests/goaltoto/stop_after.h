#pragma once
// An observer that asks the work to stop when it is asked for the n-th
// time (n = 0: at once).
#include "common/core/work.h"

namespace goaltoto::test {

class StopAfter final : public suite::WorkObserver {
public:
    explicit StopAfter(int n) : left_(n) {}
    bool stopRequested() override { return --left_ < 0; }

private:
    int left_;
};

}  // namespace goaltoto::test
