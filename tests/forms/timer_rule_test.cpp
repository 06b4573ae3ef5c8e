// The timer rule over a clock that a test winds by hand: which deadlines
// it asks for, when it runs on, when it stops, what becomes a tick.
#include "design_form.h"
#include "null/runtime.h"
#include "timer_rule.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// A clock whose time a test sets, and which says each wake-up asked for.
class HandClock : public forms::Clock {
public:
    HandClock(std::function<void()> woken, std::vector<std::string>& log, bool refuse)
        : woken_(std::move(woken)), log_(log), refuse_(refuse)
    {
    }
    double now() override { return time; }
    bool wake_at(double deadline) override
    {
        log_.push_back("wake at " + std::to_string(int(deadline)));
        return !refuse_;
    }
    void cancel() override { log_.push_back("cancel"); }
    // The time set to `t`, and the wake-up given.
    void wake(double t)
    {
        time = t;
        woken_();
    }

    double time = 0;

private:
    std::function<void()> woken_;
    std::vector<std::string>& log_;
    bool refuse_;
};

class TimerRule : public testing::Test {
protected:
    void bind(bool refuse = false)
    {
        peer = std::make_unique<forms::TimerRule>(timer, rt, rt.timers(), [&](std::function<void()> expired) {
            auto c = std::make_unique<HandClock>(std::move(expired), log, refuse);
            clock = c.get();
            return c;
        });
        timer.attach(peer.get());
        timer.on_timer = [this] { ++ticks; };
    }
    void TearDown() override { timer.attach(nullptr); }

    DesignForm form;
    forms::Timer& timer = form.get<forms::Timer>("Timer1");
    forms::null::Runtime rt{forms::design::form1()};
    std::vector<std::string> log;
    HandClock* clock = nullptr;
    std::unique_ptr<forms::TimerRule> peer;
    int ticks = 0;
};

}  // namespace

TEST_F(TimerRule, ANewIntervalStartsAfreshEnablingAgainRunsOnDisablingStops)
{
    timer.set_interval(1500);
    bind();
    timer.set_enabled(true);
    clock->time = 100;
    timer.set_interval(400);
    clock->time = 200;
    timer.set_enabled(true);
    timer.set_interval(400);
    timer.set_enabled(false);
    timer.set_interval(800);
    timer.set_enabled(true);
    EXPECT_EQ(log, (std::vector<std::string>{"wake at 1500", "wake at 500", "wake at 600", "cancel", "cancel",
                                             "wake at 1000"}));
}

TEST_F(TimerRule, AnIntervalOfZeroNeverTicks)
{
    bind();
    timer.set_enabled(true);
    timer.set_interval(0);
    EXPECT_EQ(log, (std::vector<std::string>{"cancel", "cancel"}));
}

// Each deadline an interval after the one before, whenever the tick came;
// a wake-up before its deadline waits on to it; a stall passes over the
// deadlines it missed.
TEST_F(TimerRule, TheDeadlinesKeepThePaceWhenWokenLateEarlyOrAfterAStall)
{
    timer.set_interval(100);
    bind();
    timer.set_enabled(true);
    struct Wake {
        double at;
        int ticks;
        const char* next;
    };
    for (const Wake& w : {Wake{103, 1, "wake at 200"}, Wake{199, 1, "wake at 200"}, Wake{200, 2, "wake at 300"},
                          Wake{650, 3, "wake at 700"}, Wake{700, 4, "wake at 800"}}) {
        clock->wake(w.at);
        EXPECT_EQ(ticks, w.ticks) << "woken at " << w.at;
        EXPECT_EQ(log.back(), w.next) << "woken at " << w.at;
    }
}

TEST_F(TimerRule, NoTickForADeadlineThatPassesWhileABoxIsOpen)
{
    timer.set_interval(100);
    bind();
    timer.set_enabled(true);
    clock->wake(100);
    EXPECT_EQ(ticks, 1);

    // A backend whose box runs a loop of its own wakes the rule inside it.
    rt.on_box = [&](const forms::BoxRequest& b) {
        clock->wake(200);
        return b.enter;
    };
    rt.msgbox("level 2");
    EXPECT_EQ(ticks, 1) << "held while the box was open";
    clock->wake(300);
    EXPECT_EQ(ticks, 2);

    // One whose box loop waits on no clock wakes it only after: the
    // deadlines of the box are passed over as it closes.
    rt.on_box = [&](const forms::BoxRequest& b) {
        clock->time = 450;
        return b.enter;
    };
    rt.msgbox("level 3");
    EXPECT_EQ(log.back(), "wake at 500");
    clock->wake(460);
    EXPECT_EQ(ticks, 2) << "a deadline the box held gives no tick after it";
    clock->wake(500);
    EXPECT_EQ(ticks, 3);

    timer.set_enabled(false);
    clock->wake(600);  // one already due as it stopped
    EXPECT_EQ(ticks, 3);
}

TEST_F(TimerRule, AClockTheDesktopCannotGiveIsARunTimeError)
{
    timer.set_interval(1500);
    bind(true);
    timer.set_enabled(false);  // a timer that is not running needs none
    EXPECT_EXIT(
        {
            rt.on_box = [](const forms::BoxRequest& b) {
                std::fprintf(stderr, "box%s: %s\n", b.fault ? ", icon" : "", b.prompt.c_str());
                return b.enter;
            };
            timer.set_enabled(true);
        },
        testing::ExitedWithCode(1),
        "The game.s timer cannot be started: the desktop gives it no clock.\nbox, icon: The game.s timer");
}
