#include "timer_clock.h"

#include "counter.h"

#include <algorithm>
#include <vector>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x2  // Windows 10 1803 on
#endif

namespace forms::win32 {
namespace {

// Where the system has no high-resolution timer (before Windows 10 1803):
// asks for the 1 ms system clock, or gives it back.  The multimedia library
// that does so is loaded there alone, since loading it (and the sound
// drivers it brings) costs a program's start-up dearly under Wine.
void one_ms_clock(bool wanted)
{
    using Call = UINT(WINAPI*)(UINT);
    static const HMODULE winmm = LoadLibraryW(L"winmm.dll");
    const FARPROC call = winmm ? GetProcAddress(winmm, wanted ? "timeBeginPeriod" : "timeEndPeriod") : nullptr;
    if (call)
        reinterpret_cast<Call>(reinterpret_cast<void (*)()>(call))(1);
}

// The clocks with a wake-up to come on the user-interface thread: what
// its loops wait on.
std::vector<TimerClock*>& armed()
{
    static std::vector<TimerClock*> clocks;
    return clocks;
}

}  // namespace

TimerClock::TimerClock(std::function<void()> woken) : woken_(std::move(woken)) {}

TimerClock::~TimerClock()
{
    cancel();
    if (timer_)
        CloseHandle(timer_);
}

double TimerClock::now() { return counter_ms(); }

bool TimerClock::wake_at(double deadline)
{
    if (!timer_) {
        timer_ = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
        high_resolution_ = timer_ != nullptr;
        if (!timer_)
            timer_ = CreateWaitableTimerW(nullptr, FALSE, nullptr);
        if (!timer_)
            return false;
    }
    if (!high_resolution_ && !fine_clock_)
        one_ms_clock(fine_clock_ = true);
    if (std::find(armed().begin(), armed().end(), this) == armed().end())
        armed().push_back(this);
    // In units of 100 ns, from now; setting it anew clears a signal left.
    LARGE_INTEGER due;
    due.QuadPart = -LONGLONG(std::max(0.0, (deadline - counter_ms()) * 10'000));
    SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE);
    return true;
}

void TimerClock::cancel()
{
    // A timer already signalled stays so, but it is no longer waited on,
    // and wake_at() sets it afresh.
    if (timer_)
        CancelWaitableTimer(timer_);
    std::erase(armed(), this);
    if (fine_clock_)
        one_ms_clock(fine_clock_ = false);
}

void TimerClock::due()
{
    std::erase(armed(), this);
    // Last: the rule asks for its next wake-up and may show a box.
    woken_();
}

void wait_for_input(DWORD ms)
{
    std::vector<TimerClock*> clocks = armed();
    std::vector<HANDLE> timers;
    for (TimerClock* t : clocks)
        timers.push_back(t->timer_);
    const DWORD woke = MsgWaitForMultipleObjectsEx(DWORD(timers.size()), timers.data(), ms, QS_ALLINPUT,
                                                   MWMO_INPUTAVAILABLE);
    if (woke < WAIT_OBJECT_0 + timers.size())
        clocks[woke - WAIT_OBJECT_0]->due();
}

int run_messages()
{
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT)
                return int(msg.wParam);
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        wait_for_input(INFINITE);
    }
}

}  // namespace forms::win32
