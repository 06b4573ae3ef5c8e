// The page's clock for the game's timer: the page's steady clock, and a
// wake-up from the page at the deadline the timer rule asks for.
#pragma once

#include "timer_rule.h"

#include <functional>

namespace forms::web {

class PageClock : public Clock {
public:
    // `id` tells the page's wake-ups for this clock apart.
    PageClock(int id, std::function<void()> woken) : id_(id), woken_(std::move(woken)) {}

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
