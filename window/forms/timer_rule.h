// The game's timer, the same on every backend, over the backend's clock.
//
// While the timer is enabled with an interval above 0 it ticks at every
// deadline, each an interval after the one before whatever a tick took,
// so the pace does not drift.  A new interval starts the count afresh;
// setting Enabled to what it was leaves the count running; disabling
// stops it; an interval of 0 never ticks, as with the design's kind of
// timer, rather than without pause.  After a stall of the event loop one
// tick comes, then the pace again, not a burst.  No tick comes for a
// deadline that passes while a message box is open.  A clock the desktop
// cannot give is a run-time error.
#pragma once

#include "backend.h"
#include "forms.h"

#include <functional>
#include <memory>
#include <vector>

namespace forms {

class TimerRule;

// The timers of one run time, and the message boxes that hold their ticks
// back: the game's procedures are not written to be entered again while
// one of them waits on a box, so ticks are dropped while one is open.
class Timers {
public:
    bool ticks_held() const { return boxes_open_ > 0; }
    void box_opened() { ++boxes_open_; }
    // The last open box closing tells every timer (TimerRule::boxes_closed()).
    void box_closed();

    void watch(TimerRule& timer) { timers_.push_back(&timer); }
    void unwatch(TimerRule& timer) { std::erase(timers_, &timer); }

private:
    int boxes_open_ = 0;
    std::vector<TimerRule*> timers_;
};

class TimerRule : public Watcher {
public:
    // `make_clock` makes the backend's clock, which calls the function it
    // is given at every wake-up; a clock it cannot give is an error() of
    // `rt`.
    using ClockMaker = std::function<std::unique_ptr<Clock>(std::function<void()> woken)>;
    TimerRule(Timer& timer, Runtime& rt, Timers& timers, const ClockMaker& make_clock);
    TimerRule(const TimerRule&) = delete;
    TimerRule& operator=(const TimerRule&) = delete;
    ~TimerRule() override;

    void changed(Property p) override;
    // The last open box has closed: a deadline that passed while it was
    // open, the clock's wake-up held back by the box's own loop, gives no
    // tick after it either.
    void boxes_closed();

private:
    void woken();
    void pass(double now);

    Timer& timer_;
    Runtime& rt_;
    Timers& timers_;
    std::unique_ptr<Clock> clock_;
    bool running_ = false;
    double period_ = 0;
    double next_ = 0;  // the next deadline, on the clock's count
};

}  // namespace forms
