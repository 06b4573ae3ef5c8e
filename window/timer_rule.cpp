#include "timer_rule.h"

namespace forms {

TimerPeer::TimerPeer(Timer& timer, DesktopRuntime& rt, const ClockMaker& make_clock)
    : timer_(timer), rt_(rt), clock_(make_clock([this] { expired(); }))
{
}

void TimerPeer::changed(Property p)
{
    if (!timer_.enabled() || timer_.interval() <= 0) {
        clock_->stop();
        running_ = false;
    } else if (p == Property::interval || !running_) {
        running_ = clock_->start(timer_.interval());
        if (!running_)
            rt_.error("The game's timer cannot be started: the desktop gives it no clock.");
    }
}

// The game's procedures are not written to be entered again while one of
// them waits on a box.
void TimerPeer::expired()
{
    if (running_ && !rt_.ticks_held())
        timer_.tick();
}

}  // namespace forms
