#include "timer_rule.h"

#include <cmath>

namespace forms {

void Timers::box_closed()
{
    if (--boxes_open_ == 0)
        for (TimerRule* timer : timers_)
            timer->boxes_closed();
}

TimerRule::TimerRule(Timer& timer, Runtime& rt, Timers& timers, const ClockMaker& make_clock)
    : timer_(timer), rt_(rt), timers_(timers), clock_(make_clock([this] { woken(); }))
{
    timers_.watch(*this);
}

TimerRule::~TimerRule() { timers_.unwatch(*this); }

void TimerRule::changed(Property p)
{
    if (!timer_.enabled() || timer_.interval() <= 0) {
        clock_->cancel();
        running_ = false;
    } else if (p == Property::interval || !running_) {
        period_ = timer_.interval();
        next_ = clock_->now() + period_;
        running_ = clock_->wake_at(next_);
        if (!running_)
            rt_.error("The game's timer cannot be started: the desktop gives it no clock.");
    }
}

// The game's procedures are not written to be entered again while one of
// them waits on a box.
void TimerRule::woken()
{
    if (!running_)
        return;
    const double now = clock_->now();
    if (now < next_)  // woken early: on to the deadline
        return void(clock_->wake_at(next_));
    pass(now);
    // Asked before the tick, which may change the timer.
    clock_->wake_at(next_);
    if (!timers_.ticks_held())
        timer_.tick();
}

void TimerRule::boxes_closed()
{
    if (!running_)
        return;
    const double now = clock_->now();
    if (now >= next_) {
        pass(now);
        clock_->wake_at(next_);
    }
}

// The deadlines missed meanwhile are passed over: the next is the first
// of the pace still to come.
void TimerRule::pass(double now) { next_ += (std::floor((now - next_) / period_) + 1) * period_; }

}  // namespace forms
