// The Windows backend's own clock: its ticks come from the thread's own
// loop, and no message posted to the window is taken for one.  What the ticks do is the
// conformance suite's.
#include "suite_fixture.h"
#include "win32_driver.h"

namespace conformance {

// Any program may post any message to the window: one of the numbers
// programs use for their own, or the tick's with a ticker no one made, is
// no tick and no crash.
TEST_F(Backend, APostedMessageNoTickerSentIsNoTick)
{
    auto& timer = form.get<forms::Timer>("Timer1");
    int ticks = 0;
    timer.on_timer = [&] { ++ticks; };
    timer.set_interval(3'600'000);
    timer.set_enabled(true);
    HWND window = static_cast<Win32Driver&>(*driver).window();
    for (UINT message : {UINT(WM_APP), UINT(WM_APP + 1), UINT(WM_USER + 1)})
        for (WPARAM w : {WPARAM(0), WPARAM(1), WPARAM(0x12345678), ~WPARAM(0)})
            for (LPARAM l : {LPARAM(0), LPARAM(1), LPARAM(2)})
                PostMessageW(window, message, w, l);
    const UINT tick = RegisterWindowMessageW(L"MrWuzzet.Tick");
    for (WPARAM w : {WPARAM(1), WPARAM(0x12345678), ~WPARAM(0)})
        PostMessageW(window, tick, w, 1);
    pump(300);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(IsWindow(window));
}

// A drag of the window (or its system menu) runs a loop of the system's
// own, which knows nothing of the tickers: the ticks go on inside it.
TEST_F(Backend, TicksGoOnInsideTheLoopOfADrag)
{
    auto& timer = form.get<forms::Timer>("Timer1");
    int ticks = 0;
    timer.on_timer = [&] { ++ticks; };
    timer.set_interval(50);
    timer.set_enabled(true);
    HWND window = static_cast<Win32Driver&>(*driver).window();
    SendMessageW(window, WM_ENTERSIZEMOVE, 0, 0);
    const DWORD end = GetTickCount() + 3000;
    while (ticks < 3 && GetTickCount() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
    SendMessageW(window, WM_EXITSIZEMOVE, 0, 0);
    timer.set_enabled(false);
    EXPECT_GE(ticks, 3);
}

}  // namespace conformance
