#include "ticker.h"

#include <cmath>

namespace forms::web {

void Ticker::start(double now, int interval)
{
    interval_ = interval;
    if (interval <= 0)
        return stop();
    deadline_ = now + interval;
    wake_(interval);
}

void Ticker::stop()
{
    interval_ = 0;
    wake_(-1);
}

void Ticker::woken(double now)
{
    if (interval_ <= 0)
        return;
    if (now < deadline_)  // woken early: sleep on
        return wake_(deadline_ - now);
    pass(now);
    // Asked before the tick, whose procedure may change the timer.
    wake_(deadline_ - now);
    tick_();
}

void Ticker::held(double now)
{
    if (interval_ <= 0)
        return;
    if (now >= deadline_)
        pass(now);
    wake_(deadline_ - now);
}

// The missed deadlines of a stall are dropped.
void Ticker::pass(double now) { deadline_ += interval_ * std::floor((now - deadline_) / interval_ + 1); }

}  // namespace forms::web
