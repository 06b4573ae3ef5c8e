// Idle: the game's window open with no game running, focused as a desktop
// focuses a new window, watched for ten seconds.  Every time one of its
// threads is woken the kernel counts a voluntary context switch, so a
// count that stays put means that no timer, nor anything else, woke it.
#include "programs.h"
#include "row.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

constexpr auto settle = std::chrono::seconds(1);
constexpr auto watched = std::chrono::seconds(10);

struct Usage {
    double cpu_ms = 0;
    long wakeups = 0;
};

// From /proc: user and system time of the whole process, and the
// voluntary switches of each of its threads.
Usage usage(pid_t pid)
{
    const std::string proc = "/proc/" + std::to_string(pid);
    Usage u;
    std::ifstream stat(proc + "/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command name, which is in parentheses: utime
    // and stime are the 12th and 13th of them.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 13 && rest >> field; ++i)
        if (i >= 12)
            ticks += std::stod(field);
    u.cpu_ms = ticks * 1000 / double(::sysconf(_SC_CLK_TCK));
    for (const auto& task : std::filesystem::directory_iterator(proc + "/task")) {
        std::ifstream status(task.path() / "status");
        while (std::getline(status, line))
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                u.wakeups += std::stol(line.substr(line.find(':') + 1));
    }
    return u;
}

}  // namespace

int main(int argc, char** argv)
try {
    const bench::Programs programs = bench::programs(argc, argv);
    Display* d = bench::open_display();
    bench::Launch run(d, programs.game);
    XSetInputFocus(d, run.window(), RevertToParent, CurrentTime);
    XSync(d, False);
    std::this_thread::sleep_for(settle);

    const Usage before = usage(run.pid());
    std::this_thread::sleep_for(watched);
    const Usage after = usage(run.pid());
    run.close();

    const double cpu = after.cpu_ms - before.cpu_ms;
    const long wakeups = after.wakeups - before.wakeups;
    bench::print({"idle 10 s" + programs.under + ": CPU time, wakeups",
                  bench::fixed(cpu, 0) + " ms, " + std::to_string(wakeups) + " wakeups", "0 ms, 0 wakeups", "-",
                  "no wakeup", wakeups == 0});
} catch (const std::exception& e) {
    std::fprintf(stderr, "idle_bench: %s\n", e.what());
    return 1;
}
