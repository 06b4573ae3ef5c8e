// The timer ticks while enabled at its interval, drops its ticks while a
// message box waits and makes up for a stall with one tick, not a burst.
// Paces are told apart by far, never measured.
#include "suite_fixture.h"

#include <chrono>
#include <thread>

namespace conformance {
namespace {

constexpr int fast = 5;           // ms: many ticks in any wait below
constexpr int never = 3'600'000;  // ms: no tick in any wait below
constexpr int quiet = 300;        // ms to see that no tick comes
constexpr int patience = 5000;    // ms to wait for a tick that must come
constexpr int slow = 250;         // ms: no second tick while the first is taken

class TimerTest : public Backend {
protected:
    void SetUp() override
    {
        Backend::SetUp();
        timer().on_timer = [this] { ++ticks; };
    }
    forms::Timer& timer() { return form.get<forms::Timer>("Timer1"); }
    bool ticks_come()
    {
        const int before = ticks;
        return driver->pump_until([&] { return ticks >= before + 3; }, patience);
    }
    bool no_tick_comes()
    {
        const int before = ticks;
        pump(quiet);
        return ticks == before;
    }
    int ticks = 0;
};

}  // namespace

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

TEST_F(TimerTest, NoTickWhileAMessageBoxWaits)
{
    timer().set_interval(fast);
    timer().set_enabled(true);
    ASSERT_TRUE(ticks_come());

    // The box's own loop runs meanwhile: it is there that ticks would come.
    bool quiet_while_open = false;
    driver->on_next_box([&](const Box&) {
        quiet_while_open = no_tick_comes();
        return Key::enter;
    });
    rt.msgbox("level 2");

    EXPECT_TRUE(quiet_while_open);
    EXPECT_TRUE(timer().enabled());
    EXPECT_EQ(timer().interval(), fast);
    EXPECT_TRUE(ticks_come()) << "the ticks come again once the box is closed";
}

// A window kept busy gets one tick for the time it was busy, not a burst.
TEST_F(TimerTest, AStallMakesOneTickNotABurst)
{
    timer().set_interval(slow);
    timer().set_enabled(true);
    const int before = ticks;
    std::this_thread::sleep_for(std::chrono::milliseconds(4 * slow + slow / 2));  // four beats missed

    ASSERT_TRUE(driver->pump_until([&] { return ticks > before; }, patience));
    EXPECT_EQ(ticks, before + 1);
}

}  // namespace conformance
