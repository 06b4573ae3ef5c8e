// The game timer's clock on Windows: wake-ups fired on the user-interface
// thread by its own message loop, which waits for each armed clock's
// deadline beside its messages (wait_for_input).
//
// Why so: the window timer (SetTimer) rides the system clock, which ticks
// every 15.6 ms, so a pace of 400 ms would come as 406 or 390; a
// timer-queue timer comes 4 to 8 ms late under Wine, and a thread of its
// own that posts each tick to the window wakes twice a tick, the second
// time late under load.  The loop waits on a high-resolution waitable timer
// where the system has one (else a plain one, on the 1 ms system clock asked
// for while it runs).  Inside a message box's loop no wake-up fires; the
// timer rule passes over the deadlines the box held.
#pragma once

#include "backend.h"

#include <windows.h>

#include <functional>

namespace forms::win32 {

class TimerClock : public Clock {
public:
    explicit TimerClock(std::function<void()> woken);
    ~TimerClock() override;

    // The performance counter, in milliseconds.
    double now() override;
    bool wake_at(double deadline) override;
    void cancel() override;

private:
    friend void wait_for_input(DWORD ms);
    void due();

    std::function<void()> woken_;
    HANDLE timer_ = nullptr;  // made at the first wake-up asked for
    bool high_resolution_ = false;
    bool fine_clock_ = false;  // the 1 ms system clock asked for
};

// Waits until a message comes to the thread's queue or `ms` have passed
// (INFINITE for no end), firing the wake-up of an armed clock whose
// deadline comes first.  Every message loop of the user-interface thread
// waits here.
void wait_for_input(DWORD ms);

// The program's message loop, until the quit message; hands back its code.
int run_messages();

}  // namespace forms::win32
