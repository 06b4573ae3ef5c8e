// The game timer's clock on Windows: a periodic tick posted to a window,
// so that it arrives on the user-interface thread as any other message.
//
// Why a thread of its own: the window timer (SetTimer) rides the system
// clock, which ticks every 15.6 ms, so a pace of 400 ms would come as 406
// or 390; a timer-queue timer comes 4 to 8 ms late under Wine, more under
// load.  The thread waits for each deadline on the performance counter, on
// a high-resolution waitable timer where the system has one (else a plain
// one, on the 1 ms system clock asked for while it runs), and the
// deadlines follow each other by the interval, so no lateness adds up.
#pragma once

#include "timer_rule.h"

#include <windows.h>

#include <functional>

namespace forms::win32 {

class Ticker : public Clock {
public:
    // Posts `message` to `target` with `id` as its first parameter; the
    // window hands it back to deliver().
    Ticker(HWND target, UINT message, WPARAM id, std::function<void()> tick);
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;
    ~Ticker() override;

    // Starts the count afresh: the first tick comes `ms` from now.
    bool start(int ms) override;
    void stop() override;

    // For the window, on `message`: ticks unless the message is left from
    // a count since stopped.
    void deliver(LPARAM count);

private:
    static DWORD WINAPI thread_main(void* self);
    bool make_thread();
    void wait_for_deadlines();

    HWND target_;
    UINT message_;
    WPARAM id_;
    std::function<void()> tick_;
    bool running_ = false;
    LPARAM count_ = 0;  // which start() the ticks belong to

    // The waiting thread, made at the first start, and what it shares with
    // the window's thread, under lock_.
    HANDLE thread_ = nullptr;
    HANDLE changed_ = nullptr;  // set on start, stop and the end
    HANDLE timer_ = nullptr;
    bool high_resolution_ = false;
    SRWLOCK lock_ = SRWLOCK_INIT;
    LONGLONG period_ = 0;  // in counts of the performance counter; 0 while stopped
    LONGLONG next_ = 0;    // the next deadline, on the counter
    LPARAM posting_ = 0;   // the count its ticks are posted with
    // A tick posted and not yet delivered: a busy window gets one tick for
    // the time it was busy, not a burst, as with WM_TIMER.
    bool posted_ = false;
    bool ending_ = false;
};

}  // namespace forms::win32
