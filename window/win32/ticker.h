// The game timer's clock on Windows: a periodic tick posted to a window,
// so that it arrives on the user-interface thread as any other message.
//
// Why not the window timer (SetTimer): its WM_TIMER rides the system clock,
// which ticks every 15.6 ms, so a pace of 400 ms would come as 406 or 390.
// A timer-queue timer fires from a pool thread on the 1 ms clock that
// timeBeginPeriod(1) asks for while it runs, takes any interval, and its
// deletion waits for a callback under way, so no tick outlives stop().
#pragma once

#include "timer_rule.h"

#include <windows.h>

#include <atomic>
#include <functional>

namespace forms::win32 {

class Ticker : public Clock {
public:
    // Posts `message` to `target` with `id` as its first parameter; the
    // window hands it back to deliver().
    Ticker(HWND target, UINT message, WPARAM id, std::function<void()> tick);
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;
    ~Ticker() override { stop(); }

    // Starts the count afresh: the first tick comes `ms` from now.
    bool start(int ms) override;
    void stop() override;

    // For the window, on `message`: ticks unless the message is left from
    // a count since stopped.
    void deliver(LPARAM count);

private:
    static void CALLBACK fire(void* self, BOOLEAN);

    HWND target_;
    UINT message_;
    WPARAM id_;
    std::function<void()> tick_;
    HANDLE timer_ = nullptr;
    LPARAM count_ = 0;  // which start() the ticks belong to
    // A tick posted and not yet delivered: a busy window gets one tick for
    // the time it was busy, not a burst, as with WM_TIMER.
    std::atomic<bool> posted_{false};
};

}  // namespace forms::win32
