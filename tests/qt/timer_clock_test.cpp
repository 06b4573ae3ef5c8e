// The Qt backend's own clock: the kernel's timer file armed and disarmed
// with each set, read back as the kernel tells it, and a run-time error
// where the kernel gives none.  What the ticks do is the conformance
// suite's.
#include "suite_fixture.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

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

// The milliseconds each of the process's timer files has still to run
// (0: disarmed), as the kernel shows them.
std::vector<double> timer_files()
{
    std::vector<double> left;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code e;
        if (std::filesystem::read_symlink(fd.path(), e).string() != "anon_inode:[timerfd]")
            continue;
        std::ifstream info("/proc/self/fdinfo/" + fd.path().filename().string());
        for (std::string line; std::getline(info, line);) {
            long long s = 0, ns = 0;
            if (std::sscanf(line.c_str(), "it_value: (%lld, %lld)", &s, &ns) == 2)
                left.push_back(double(s) * 1000 + double(ns) / 1e6);
        }
    }
    return left;
}

class TimerClockTest : public Backend {
protected:
    forms::Timer& timer() { return form.get<forms::Timer>("Timer1"); }
    // What is left of the one armed timer file; none where none is armed.
    std::optional<double> armed()
    {
        std::optional<double> found;
        for (double left : timer_files())
            if (left > 0) {
                EXPECT_FALSE(found) << "a second timer file armed";
                found = left;
            }
        return found;
    }
};

}  // namespace

TEST_F(TimerClockTest, ArmedAndDisarmedAtOnce)
{
    timer().set_interval(700);
    EXPECT_FALSE(armed()) << "disabled by the design";

    // No event loop runs between the sets and the looks.
    timer().set_enabled(true);
    const std::optional<double> left = armed();
    ASSERT_TRUE(left);
    EXPECT_GT(*left, 70) << "the first deadline is an interval from the start";
    EXPECT_LE(*left, 700);

    timer().set_enabled(false);
    EXPECT_FALSE(armed());
}

// No timer file to be had: a run-time error, as any other.
TEST_F(TimerClockTest, ATimerTheKernelCannotGiveIsARunTimeError)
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
