// The page's clock for the game's timer: the page's steady clock, and a
// wake-up from the page at the deadline the timer rule asks for.
#pragma once

#include "backend.h"
#include "elements.h"

#include <functional>

namespace forms::web {

class TimerClock : public Clock {
public:
    // Numbered by the surface, which tells the page's wake-ups apart.
    TimerClock(Elements& surface, std::function<void()> woken);

    double now() override;
    bool wake_at(double deadline) override;
    void cancel() override;

    // The wake-up asked for has come.
    void woken() { woken_(); }

private:
    const int id_;
    std::function<void()> woken_;
};

}  // namespace forms::web
