// The Qt backend's own clock: the kernel's timer file armed and disarmed
// with each set, and a run-time error where the kernel gives none.  What
// the ticks do is the conformance suite's.
#include "backend.h"
#include "qt_driver.h"
#include "fixture.h"
#include "qt/precise_timer.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace conformance {
namespace {

class PreciseTimerTest : public Backend {
protected:
    forms::Timer& timer() { return form.get<forms::Timer>("Timer1"); }
    // The timer as the window has it armed, by the control's name.
    forms::qt::PreciseTimer& armed() const
    {
        auto& window = static_cast<QtDriver&>(*driver).window();
        auto* t = dynamic_cast<forms::qt::PreciseTimer*>(window.findChild<QObject*>("Timer1"));
        EXPECT_NE(t, nullptr);
        return *t;
    }
};

}  // namespace

TEST_F(PreciseTimerTest, ArmedAndDisarmedAtOnce)
{
    timer().set_interval(700);
    EXPECT_FALSE(armed().active()) << "disabled by the design";

    // No event loop runs between the sets and the looks.
    timer().set_enabled(true);
    EXPECT_TRUE(armed().active());
    EXPECT_EQ(armed().interval(), 700);

    timer().set_enabled(false);
    EXPECT_FALSE(armed().active());
}

// No file left for the timer: a run-time error, as any other.  The limit
// is the lowest free file number, so that the box's loop can still poll
// the files already open.
TEST_F(PreciseTimerTest, ATimerTheKernelCannotGiveIsARunTimeError)
{
    EXPECT_EXIT(
        {
            driver->on_next_box([](const Box& box) {
                std::fprintf(stderr, "box \"%s\"\n", box.title.c_str());
                return Key::enter;
            });
            rlimit files{};
            getrlimit(RLIMIT_NOFILE, &files);
            const int lowest_free = dup(0);
            close(lowest_free);
            files.rlim_cur = rlim_t(lowest_free);
            setrlimit(RLIMIT_NOFILE, &files);
            timer().set_interval(5);
            timer().set_enabled(true);
        },
        testing::ExitedWithCode(1),
        "The game.s timer cannot be started: the desktop gives it no clock.\n.*box \"MrWuzzet\"");
}

}  // namespace conformance
