// The game timer's clock on Linux: a timer file watched by the GUI
// thread's event loop, which fires to well under a millisecond.  Qt's own
// timers wait in whole milliseconds; a timer file wakes the loop at the
// kernel's precision.
#pragma once

#include "backend.h"

#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace forms::qt {

class TimerClock : public Clock {
public:
    // `woken` runs at every wake-up asked for.
    explicit TimerClock(std::function<void()> woken) : woken_(std::move(woken)) {}
    ~TimerClock() override;

    // The steady clock the kernel's timer files count on.
    double now() override;
    // The timer file is made at the first wake-up asked for: false where
    // the kernel gives none.
    bool wake_at(double deadline) override;
    void cancel() override;

private:
    void expired();

    std::function<void()> woken_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace forms::qt
