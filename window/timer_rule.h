// The game's timer, the same on every backend, over the backend's clock.
//
// While the timer is enabled with an interval above 0 its clock runs and
// each expiry is a tick.  A new interval starts the count afresh; setting
// Enabled to what it was leaves the count running; disabling stops it; an
// interval of 0 never ticks, as with the design's kind of timer, rather
// than without pause.  Ticks are dropped while a message box is open.  A
// clock the desktop cannot give is a run-time error.
#pragma once

#include "desktop_runtime.h"
#include "forms.h"

#include <functional>
#include <memory>

namespace forms {

// A backend's periodic wake-up on the user-interface thread, the most
// precise it has.  Single-threaded and asynchronous: an expiry is a call
// from the event loop, never from inside start() or stop().
class Clock {
public:
    virtual ~Clock() = default;
    // Expires every `ms` (> 0) milliseconds counted from now, afresh even
    // when running.  After a stall of the event loop it expires once, not
    // once for every beat it missed.  False where the desktop gives no
    // timer.
    virtual bool start(int ms) = 0;
    // No expiry after this, not even one already due.
    virtual void stop() = 0;
};

class TimerPeer : public Peer {
public:
    // `make_clock` makes the backend's clock, which calls the function it
    // is given on every expiry.
    using ClockMaker = std::function<std::unique_ptr<Clock>(std::function<void()> expired)>;
    TimerPeer(Timer& timer, DesktopRuntime& rt, const ClockMaker& make_clock);
    void changed(Property p) override;

private:
    void expired();

    Timer& timer_;
    DesktopRuntime& rt_;
    std::unique_ptr<Clock> clock_;
    bool running_ = false;
};

}  // namespace forms
