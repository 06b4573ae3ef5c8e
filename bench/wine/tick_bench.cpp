// The game's ticks under Wine: its window on the Windows backend in the
// benchmark's own process, in the folder of its pictures, the timer at
// three paces, each move timed on the performance counter as it starts.
// Beside it a thread waits to the same pace on performance-counter
// deadlines: how precisely this Wine wakes a waiting thread at all.
#include "counter.h"
#include "form1.h"
#include "row.h"
#include "stats.h"
#include "win32/runtime.h"
#include "win32/timer_clock.h"

#include <windows.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x2
#endif

namespace {

const auto now_ms = forms::win32::counter_ms;

constexpr int paces[] = {400, 1000, 1400};  // master at level 4, master and beginer at level 1
constexpr int intervals = 25;

// |interval - pace| between each two of `times`; their median length too.
std::vector<double> deviations(const std::vector<double>& times, int pace, double* median_ms = nullptr)
{
    std::vector<double> d, lengths;
    for (std::size_t i = 1; i < times.size(); ++i) {
        lengths.push_back(times[i] - times[i - 1]);
        d.push_back(std::abs(lengths.back() - pace));
    }
    if (median_ms)
        *median_ms = bench::median(lengths);
    return d;
}

// The floor: each deadline one pace after the last, waited for on a
// waitable timer until the counter has reached it.
class Waiter {
public:
    explicit Waiter(int pace) : pace_(pace)
    {
        timer_ = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
        if (!timer_)
            timer_ = CreateWaitableTimerW(nullptr, FALSE, nullptr);
        thread_ = CreateThread(nullptr, 0, main, this, 0, nullptr);
    }
    std::vector<double> stop()
    {
        done_ = true;
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
        CloseHandle(timer_);
        return wakes_;
    }

private:
    static DWORD WINAPI main(void* self)
    {
        static_cast<Waiter*>(self)->run();
        return 0;
    }
    void run()
    {
        double next = now_ms();
        while (!done_) {
            next += pace_;
            for (double left; (left = next - now_ms()) > 0;) {
                LARGE_INTEGER due;
                due.QuadPart = -LONGLONG(left * 10'000);
                SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE);
                WaitForSingleObject(timer_, INFINITE);
            }
            wakes_.push_back(now_ms());
        }
    }

    const int pace_;
    HANDLE timer_, thread_;
    std::atomic<bool> done_ = false;
    std::vector<double> wakes_;
};

void measure(Form1& form, int pace)
{
    std::vector<double> moves;
    // The move runs as the count's change: its start is taken there, and
    // the game's own move follows.
    const forms::Handler move = form.Text1.on_change;
    form.Text1.on_change = [&] {
        moves.push_back(now_ms());
        move();
        if (moves.size() > std::size_t(intervals)) {
            form.Timer1.set_enabled(false);
            PostQuitMessage(0);
        }
    };
    Waiter waiter(pace);
    // What go! and the score watch set for a pace.
    form.Timer1.set_interval(pace);
    form.Timer1.set_enabled(true);
    forms::win32::run_messages();
    form.Text1.on_change = move;
    const std::vector<double> floor = deviations(waiter.stop(), pace);

    double median_ms;
    const std::vector<double> d = deviations(moves, pace, &median_ms);
    const double p99 = bench::percentile(d, 99), max = bench::percentile(d, 100);
    const double floor_p99 = bench::percentile(floor, 99), floor_max = bench::percentile(floor, 100);
    bench::print({"tick every " + std::to_string(pace) + " ms under Wine, " + std::to_string(intervals) + " intervals",
                  bench::fixed(median_ms, 2) + " ms; dev p99 " + bench::fixed(p99, 2) + ", max " + bench::fixed(max, 2) +
                      " ms",
                  "a waiting thread: dev p99 " + bench::fixed(floor_p99, 2) + ", max " + bench::fixed(floor_max, 2) +
                      " ms",
                  bench::fixed(median_ms / pace, 4), "dev p99 <= 2 ms or the thread's",
                  p99 <= std::max(2.0, floor_p99)});
}

}  // namespace

// Run in the folder of the game's pictures.
int main()
try {
    forms::win32::Runtime rt(forms::design::form1());
    Form1 form(rt);
    rt.open(form);
    // As go! shows them.
    for (forms::PictureBox* cell : {&form.Picture1, &form.Picture2, &form.Picture3, &form.Picture4, &form.Picture5,
                                    &form.Picture6, &form.Picture7, &form.Picture8, &form.Picture9})
        cell->set_visible(true);
    for (int pace : paces)
        measure(form, pace);
} catch (const std::exception& e) {
    std::fprintf(stderr, "tick_bench: %s\n", e.what());
    return 1;
}
