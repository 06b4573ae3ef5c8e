// The page's clock for the game's timer: expiries from deadlines on the
// page's steady clock, every interval from the start whatever each tick
// took, so they do not drift; after a stall (a busy page, a hidden tab)
// one expiry and the pace again, not a burst.
#pragma once

#include "timer_rule.h"

#include <functional>

namespace forms::web {

class PageClock : public Clock {
public:
    // `id` tells the page's wake-ups for this clock apart.
    PageClock(int id, std::function<void()> expired) : id_(id), expired_(std::move(expired)) {}

    bool start(int ms) override;
    void stop() override;

    // The wake-up asked for has come.
    void woken();
    // It came while a box was open, the program waiting on it: the
    // deadlines passed meanwhile give no expiry.
    void held();

private:
    // Moves the deadline to the first one of the pace after `now`.
    void pass(double now);

    const int id_;
    std::function<void()> expired_;
    double deadline_ = 0;
    int interval_ = 0;
};

}  // namespace forms::web
