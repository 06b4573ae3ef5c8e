// The timer ticks while enabled at its interval, drops its ticks while a
// message box waits and makes up for a stall with one tick, not a burst.
// Paces are told apart by far, never measured.
#include "fixture.h"
#include "qt/precise_timer.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

using forms::Timer;
using forms::qt::PreciseTimer;

namespace {

constexpr int fast = 5;          // ms: many ticks in any wait below
constexpr int never = 3'600'000;  // ms: no tick in any wait below
constexpr int quiet = 300;        // ms to see that no tick comes
constexpr int patience = 5000;    // ms to wait for a tick that must come
constexpr int slow = 250;         // ms: no second tick while the first is taken

}  // namespace

class TimerTest : public QtWindow {
protected:
    void SetUp() override
    {
        QtWindow::SetUp();
        timer().on_timer = [this] { ++ticks; };
    }
    Timer& timer() { return form.get<Timer>("Timer1"); }
    // The timer as the window has it armed, by the control's name.
    PreciseTimer& armed() const
    {
        auto* t = dynamic_cast<PreciseTimer*>(window->findChild<QObject*>("Timer1"));
        EXPECT_NE(t, nullptr);
        return *t;
    }
    bool ticks_come()
    {
        const int before = ticks;
        return QTest::qWaitFor([&] { return ticks >= before + 3; }, patience);
    }
    bool no_tick_comes()
    {
        const int before = ticks;
        QTest::qWait(quiet);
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

    timer().set_enabled(false);
    EXPECT_TRUE(no_tick_comes());
}

TEST_F(TimerTest, NoTickWhileAMessageBoxWaits)
{
    timer().set_interval(fast);
    timer().set_enabled(true);
    ASSERT_TRUE(ticks_come());

    bool quiet_while_open = false;
    on_next_box([&](QMessageBox& box) {
        quiet_while_open = no_tick_comes();
        press(box, Qt::Key_Return);
    });
    rt.msgbox("level 2");

    EXPECT_TRUE(quiet_while_open);
    EXPECT_TRUE(timer().enabled());
    EXPECT_EQ(timer().interval(), fast);
    EXPECT_TRUE(ticks_come()) << "the ticks come again once the box is closed";
}

TEST_F(TimerTest, ArmedAndDisarmedAtOnce)
{
    EXPECT_FALSE(armed().active()) << "disabled by the design";

    // No event loop runs between the sets and the looks.
    timer().set_interval(700);
    timer().set_enabled(true);
    EXPECT_TRUE(armed().active());
    EXPECT_EQ(armed().interval(), 700);

    timer().set_enabled(false);
    EXPECT_FALSE(armed().active());
}

TEST_F(TimerTest, AStallMakesOneTickNotABurst)
{
    timer().set_interval(slow);
    timer().set_enabled(true);
    const int before = ticks;
    QTest::qSleep(4 * slow + slow / 2);  // the loop misses four beats

    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > before; }, patience));
    EXPECT_EQ(ticks, before + 1);
}

// No file left for the timer: a run-time error, as any other.  The limit
// is the lowest free file number, so that the box's loop can still poll
// the files already open.
TEST_F(TimerTest, ATimerTheKernelCannotGiveIsARunTimeError)
{
    EXPECT_EXIT(
        {
            on_next_box([](QMessageBox& box) {
                std::fprintf(stderr, "box \"%s\"\n", qPrintable(box.windowTitle()));
                press(box, Qt::Key_Return);
            });
            rlimit files{};
            getrlimit(RLIMIT_NOFILE, &files);
            const int lowest_free = dup(0);
            close(lowest_free);
            files.rlim_cur = rlim_t(lowest_free);
            setrlimit(RLIMIT_NOFILE, &files);
            timer().set_interval(fast);
            timer().set_enabled(true);
        },
        testing::ExitedWithCode(1),
        "The game.s timer cannot be started: the desktop gives it no clock.\n.*box \"MrWuzzet\"");
}
