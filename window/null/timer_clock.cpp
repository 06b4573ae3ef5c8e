/*
 * Moves the shared time on, firing the wake-ups of its registered clocks one at a time by
 * deadline.
 */
#include "timer_clock.h"

#include <algorithm>

namespace forms::null {

void Time::pass(double ms)
{
    const double until = now_ + ms;
    for (;;) {
        // Sought afresh each round, since woken_() may arm or cancel clocks; of equal deadlines
        // the first made fires first.
        TimerClock* due = nullptr;
        for (TimerClock* c : clocks_)
            if (c->armed_ && c->deadline_ <= until && (!due || c->deadline_ < due->deadline_))
                due = c;
        if (!due)
            break;
        now_ = std::max(now_, due->deadline_);
        // Before the call, so that a wake_at() within it stays armed.
        due->armed_ = false;
        due->woken_();
    }
    now_ = std::max(now_, until);
}

TimerClock::TimerClock(std::shared_ptr<Time> time, std::function<void()> woken)
    : time_(std::move(time)), woken_(std::move(woken))
{
    time_->clocks_.push_back(this);
}

TimerClock::~TimerClock() { std::erase(time_->clocks_, this); }

bool TimerClock::wake_at(double deadline)
{
    armed_ = true;
    deadline_ = deadline;
    return true;
}

}  // namespace forms::null
