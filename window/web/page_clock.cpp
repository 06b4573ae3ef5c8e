#include "page_clock.h"

#include "page.h"

#include <cmath>

namespace forms::web {

bool PageClock::start(int ms)
{
    interval_ = ms;
    deadline_ = page::now() + ms;
    page::wake(id_, ms);
    return true;
}

void PageClock::stop()
{
    interval_ = 0;
    page::wake(id_, -1);
}

void PageClock::woken()
{
    if (interval_ <= 0)
        return;
    const double now = page::now();
    if (now < deadline_)  // woken early: sleep on
        return page::wake(id_, deadline_ - now);
    pass(now);
    // Asked before the expiry, whose tick may change the timer.
    page::wake(id_, deadline_ - now);
    expired_();
}

void PageClock::held()
{
    if (interval_ <= 0)
        return;
    const double now = page::now();
    if (now >= deadline_)
        pass(now);
    page::wake(id_, deadline_ - now);
}

// The missed deadlines of a stall are dropped.
void PageClock::pass(double now) { deadline_ += interval_ * std::floor((now - deadline_) / interval_ + 1); }

}  // namespace forms::web
