/*
 * Turns each deadline into a delay for the page, under the number the surface gave.
 */
#include "timer_clock.h"

#include "page.h"

#include <algorithm>

namespace forms::web {

TimerClock::TimerClock(Elements& surface, std::function<void()> woken)
    : id_(surface.add(*this)), woken_(std::move(woken))
{
}

double TimerClock::now() { return page::now(); }

bool TimerClock::wake_at(double deadline)
{
    // A deadline 20 ms past asks for 0, not -20: a negative delay is how cancel() calls it off.
    page::wake(id_, std::max(0.0, deadline - page::now()));
    return true;
}

void TimerClock::cancel() { page::wake(id_, -1); }

}  // namespace forms::web
