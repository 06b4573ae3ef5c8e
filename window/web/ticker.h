// A timer's ticks from deadlines on a steady clock: every interval from
// the start, whatever each tick took, so they do not drift; after a stall
// (a busy page, a hidden tab) one tick and the pace again, not a burst.
#pragma once

#include <functional>

namespace forms::web {

class Ticker {
public:
    // `wake(delay)` asks to be woken after delay ms (negative: never);
    // `tick` is the timer's.
    Ticker(std::function<void(double)> wake, std::function<void()> tick)
        : wake_(std::move(wake)), tick_(std::move(tick))
    {
    }

    // Runs from `now` every `interval` ms; 0 stops.
    void start(double now, int interval);
    void stop();
    // The wake-up asked for has come.
    void woken(double now);
    // It came while the ticks were held (a box was open): the deadlines
    // passed meanwhile give no tick.
    void held(double now);

private:
    // Moves the deadline to the first one of the pace after `now`.
    void pass(double now);

    std::function<void(double)> wake_;
    std::function<void()> tick_;
    double deadline_ = 0;
    int interval_ = 0;
};

}  // namespace forms::web
