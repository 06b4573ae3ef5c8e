// The game timer's clock on Windows: ticks fired on the user-interface
// thread by its own message loop, which waits for each running ticker's
// deadline beside its messages (wait_for_input).
//
// Why so: the window timer (SetTimer) rides the system clock, which ticks
// every 15.6 ms, so a pace of 400 ms would come as 406 or 390; a
// timer-queue timer comes 4 to 8 ms late under Wine, and a thread of its
// own that posts each tick to the window wakes twice a tick, the second
// time late under load.  The loop waits on a high-resolution waitable timer
// where the system has one (else a plain one, on the 1 ms system clock asked
// for while it runs) and the deadlines follow each other by the interval,
// so no lateness adds up.  Inside a message box's loop no tick fires (the
// ticks are held then anyway); after it, one tick for the time it took.
#pragma once

#include "timer_rule.h"

#include <windows.h>

#include <functional>

namespace forms::win32 {

class Ticker : public Clock {
public:
    explicit Ticker(std::function<void()> tick);
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;
    ~Ticker() override;

    // Starts the count afresh: the first tick comes `ms` from now.
    bool start(int ms) override;
    void stop() override;

private:
    friend void wait_for_input(DWORD ms);
    void arm();
    void due();

    std::function<void()> tick_;
    HANDLE timer_ = nullptr;  // made at the first start
    bool high_resolution_ = false;
    bool running_ = false;
    LONGLONG period_ = 0;  // in counts of the performance counter
    LONGLONG next_ = 0;    // the next deadline, on the counter
};

// Waits until a message comes to the thread's queue or `ms` have passed
// (INFINITE for no end), firing the tick of a running ticker whose deadline
// comes first.  Every message loop of the user-interface thread waits here.
void wait_for_input(DWORD ms);

// The program's message loop, until the quit message; hands back its code.
int run_messages();

}  // namespace forms::win32
