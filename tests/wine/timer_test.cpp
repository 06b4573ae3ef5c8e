// The Windows backend's own clock: its ticks come as messages to the
// window, and no other message is taken for one.  What the ticks do is the
// conformance suite's.
#include "backend.h"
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

}  // namespace conformance
