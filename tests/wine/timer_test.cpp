// The timer ticks while enabled at its interval, and drops its ticks while
// a message box waits.  Paces are told apart by far, never measured.
#include "window_fixture.h"

using forms::Timer;

namespace {

constexpr int fast = 5;          // ms: many ticks in any wait below
constexpr int never = 3'600'000;  // ms: no tick in any wait below
constexpr int quiet = 300;        // ms to see that no tick comes
constexpr int patience = 5000;    // ms to wait for a tick that must come

void CALLBACK answer_the_box(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    key(VK_RETURN);
}

}  // namespace

class TimerTest : public Win32Window {
protected:
    void SetUp() override
    {
        Win32Window::SetUp();
        timer().on_timer = [this] { ++ticks; };
    }
    Timer& timer() { return form.get<Timer>("Timer1"); }
    bool ticks_come()
    {
        const int before = ticks;
        return pump_until([&] { return ticks >= before + 3; }, patience);
    }
    bool no_tick_comes()
    {
        const int before = ticks;
        pump(quiet);
        return ticks == before;
    }
    int ticks = 0;
};

TEST_F(TimerTest, TicksWhileEnabledAtTheNewPaceAndStopsWhenDisabled)
{
    EXPECT_TRUE(no_tick_comes()) << "disabled by the design";

    timer().set_interval(fast);
    timer().set_enabled(true);
    EXPECT_TRUE(ticks_come());

    timer().set_interval(never);
    EXPECT_TRUE(no_tick_comes()) << "the new interval applies from the set on";

    timer().set_interval(fast);
    EXPECT_TRUE(ticks_come());

    timer().set_enabled(true);
    EXPECT_TRUE(ticks_come()) << "enabled again: the count runs on";

    timer().set_enabled(false);
    EXPECT_TRUE(no_tick_comes());
}

// A window kept busy gets one tick for the time it was busy, not a burst.
TEST_F(TimerTest, BusyWindowGetsNoBurstOfTicks)
{
    timer().set_interval(fast);
    timer().set_enabled(true);
    ASSERT_TRUE(ticks_come());
    Sleep(quiet);  // no message handled meanwhile
    const int before = ticks;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
    EXPECT_LE(ticks - before, 1);
}

TEST_F(TimerTest, NoTickWhileAMessageBoxWaits)
{
    timer().set_interval(fast);
    timer().set_enabled(true);
    ASSERT_TRUE(ticks_come());

    // The box's own loop runs the looks: it is there that ticks would come.
    int at_open = -1;
    on_next_box([&](HWND) {
        at_open = ticks;
        SetTimer(nullptr, 0, quiet, answer_the_box);
    });
    rt.msgbox("level 2");

    EXPECT_EQ(ticks, at_open);
    EXPECT_TRUE(timer().enabled());
    EXPECT_EQ(timer().interval(), fast);
    EXPECT_TRUE(ticks_come()) << "the ticks come again once the box is closed";
}

// Any program may post any message to the window: one of the numbers
// programs use for their own, or the tick's with a ticker no one made, is
// no tick and no crash.
TEST_F(TimerTest, APostedMessageNoTickerSentIsNoTick)
{
    timer().set_interval(never);
    timer().set_enabled(true);
    for (UINT message : {UINT(WM_APP), UINT(WM_APP + 1), UINT(WM_USER + 1)})
        for (WPARAM w : {WPARAM(0), WPARAM(1), WPARAM(0x12345678), ~WPARAM(0)})
            for (LPARAM l : {LPARAM(0), LPARAM(1), LPARAM(2)})
                PostMessageW(window, message, w, l);
    const UINT tick = RegisterWindowMessageW(L"MrWuzzet.Tick");
    for (WPARAM w : {WPARAM(1), WPARAM(0x12345678), ~WPARAM(0)})
        PostMessageW(window, tick, w, 1);
    EXPECT_TRUE(no_tick_comes());
    EXPECT_TRUE(IsWindow(window));
}
