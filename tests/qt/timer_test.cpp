// The Qt backend's own clock: the kernel's timer file armed and disarmed
// with each set, and a run-time error where the kernel gives none.  What
// the ticks do is the conformance suite's.
#include "backend.h"
#include "qt_driver.h"
#include "fixture.h"
#include "qt/precise_timer.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>

namespace conformance {
namespace {

// From here on the kernel refuses every new timer file, as one that has
// none left; nothing else changes.
void no_timer_files()
{
    sock_filter refuse[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_timerfd_create, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EMFILE),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{sizeof refuse / sizeof refuse[0], refuse};
    ASSERT_EQ(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), 0);
    ASSERT_EQ(prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program), 0);
}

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

// No timer file to be had: a run-time error, as any other.
TEST_F(PreciseTimerTest, ATimerTheKernelCannotGiveIsARunTimeError)
{
    EXPECT_EXIT(
        {
            driver->on_next_box([](const Box& box) {
                std::fprintf(stderr, "box \"%s\"\n", box.title.c_str());
                return Key::enter;
            });
            no_timer_files();
            timer().set_interval(5);
            timer().set_enabled(true);
        },
        testing::ExitedWithCode(1),
        "The game.s timer cannot be started: the desktop gives it no clock.\n.*box \"MrWuzzet\"");
}

}  // namespace conformance
