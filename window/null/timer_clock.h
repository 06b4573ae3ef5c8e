// The null backend's clock: a count of milliseconds that the test moves
// on, firing the wake-ups that come due on the way, in their order.
#pragma once

#include "backend.h"

#include <functional>
#include <memory>
#include <vector>

namespace forms::null {

class TimerClock;

// The time of all the clocks of a runtime.
class Time {
public:
    double now() const { return now_; }
    // `ms` on, each wake-up due on the way fired at its deadline.
    void pass(double ms);

private:
    friend class TimerClock;
    double now_ = 0;
    std::vector<TimerClock*> clocks_;
};

class TimerClock : public Clock {
public:
    TimerClock(std::shared_ptr<Time> time, std::function<void()> woken);
    ~TimerClock() override;
    double now() override { return time_->now(); }
    bool wake_at(double deadline) override;
    void cancel() override { armed_ = false; }

private:
    friend class Time;
    const std::shared_ptr<Time> time_;
    std::function<void()> woken_;
    bool armed_ = false;
    double deadline_ = 0;
};

}  // namespace forms::null
