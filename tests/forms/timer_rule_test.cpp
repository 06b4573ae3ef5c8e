// The timer rule over a clock that a test winds by hand: when the clock
// starts afresh, when it runs on, when it stops, what becomes a tick.
#include "design_form.h"
#include "stub_desktop.h"
#include "timer_rule.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class HandClock : public forms::Clock {
public:
    HandClock(std::function<void()> expired, std::vector<std::string>& log, bool refuse)
        : expired_(std::move(expired)), log_(log), refuse_(refuse)
    {
    }
    bool start(int ms) override
    {
        log_.push_back("start " + std::to_string(ms));
        return !refuse_;
    }
    void stop() override { log_.push_back("stop"); }
    void expire() { expired_(); }

private:
    std::function<void()> expired_;
    std::vector<std::string>& log_;
    bool refuse_;
};

class TimerRule : public testing::Test {
protected:
    void bind(bool refuse = false)
    {
        peer = std::make_unique<forms::TimerPeer>(timer, rt, [&](std::function<void()> expired) {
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
    StubDesktop rt;
    std::vector<std::string> log;
    HandClock* clock = nullptr;
    std::unique_ptr<forms::TimerPeer> peer;
    int ticks = 0;
};

}  // namespace

TEST_F(TimerRule, ANewIntervalStartsAfreshEnablingAgainRunsOnDisablingStops)
{
    timer.set_interval(1500);
    bind();
    timer.set_enabled(true);
    timer.set_interval(400);
    timer.set_enabled(true);
    timer.set_interval(400);
    timer.set_enabled(false);
    timer.set_interval(800);
    timer.set_enabled(true);
    EXPECT_EQ(log, (std::vector<std::string>{"start 1500", "start 400", "start 400", "stop", "stop", "start 800"}));
}

TEST_F(TimerRule, AnIntervalOfZeroNeverTicks)
{
    bind();
    timer.set_enabled(true);
    timer.set_interval(0);
    EXPECT_EQ(log, (std::vector<std::string>{"stop", "stop"}));
}

TEST_F(TimerRule, EachExpiryIsATickExceptWhileABoxIsOpenOrOnceStopped)
{
    timer.set_interval(5);
    bind();
    timer.set_enabled(true);
    clock->expire();
    EXPECT_EQ(ticks, 1);

    rt.while_open = [&] { clock->expire(); };
    rt.msgbox("level 2");
    EXPECT_EQ(ticks, 1) << "held while the box was open";
    clock->expire();
    EXPECT_EQ(ticks, 2);

    timer.set_enabled(false);
    clock->expire();  // one already due as it stopped
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimerRule, AClockTheDesktopCannotGiveIsARunTimeError)
{
    timer.set_interval(1500);
    bind(true);
    timer.set_enabled(false);  // a timer that is not running needs none
    EXPECT_EXIT(timer.set_enabled(true), testing::ExitedWithCode(1),
                "The game.s timer cannot be started: the desktop gives it no clock.\nbox: The game.s timer");
}
