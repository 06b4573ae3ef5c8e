#include "ticker.h"

#include <algorithm>
#include <vector>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x2  // Windows 10 1803 on
#endif

namespace forms::win32 {
namespace {

LONGLONG counter()
{
    LARGE_INTEGER c;
    QueryPerformanceCounter(&c);
    return c.QuadPart;
}

LONGLONG frequency()
{
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f.QuadPart;
}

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

// The tickers running on the user-interface thread: what its loops wait on.
std::vector<Ticker*>& running()
{
    static std::vector<Ticker*> tickers;
    return tickers;
}

}  // namespace

Ticker::Ticker(std::function<void()> tick) : tick_(std::move(tick)) {}

Ticker::~Ticker()
{
    stop();
    if (timer_)
        CloseHandle(timer_);
}

bool Ticker::start(int ms)
{
    if (!timer_) {
        timer_ = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
        high_resolution_ = timer_ != nullptr;
        if (!timer_)
            timer_ = CreateWaitableTimerW(nullptr, FALSE, nullptr);
        if (!timer_)
            return false;
    }
    if (!running_) {
        if (!high_resolution_)
            one_ms_clock(true);
        running().push_back(this);
    }
    running_ = true;
    period_ = LONGLONG(ms) * frequency() / 1000;
    next_ = counter() + period_;
    arm();
    return true;
}

void Ticker::stop()
{
    if (!running_)
        return;
    running_ = false;
    // A timer already signalled stays so, but it is no longer waited on,
    // and start() sets it afresh.
    CancelWaitableTimer(timer_);
    std::erase(running(), this);
    if (!high_resolution_)
        one_ms_clock(false);
}

void Ticker::arm()
{
    // In units of 100 ns, from now.
    LARGE_INTEGER due;
    due.QuadPart = -std::max<LONGLONG>(0, (next_ - counter()) * 10'000'000 / frequency());
    SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE);
}

void Ticker::due()
{
    const LONGLONG now = counter();
    // Early (or signalled for a count since started afresh): wait on.
    if (now < next_) {
        arm();
        return;
    }
    // Deadlines missed meanwhile (the thread was held up) are passed over:
    // one tick, then on at the pace.
    next_ += ((now - next_) / period_ + 1) * period_;
    arm();
    // Last: the tick may stop or start this ticker, or show a box.
    tick_();
}

void wait_for_input(DWORD ms)
{
    std::vector<Ticker*> tickers = running();
    std::vector<HANDLE> timers;
    for (Ticker* t : tickers)
        timers.push_back(t->timer_);
    const DWORD woke = MsgWaitForMultipleObjectsEx(DWORD(timers.size()), timers.data(), ms, QS_ALLINPUT,
                                                   MWMO_INPUTAVAILABLE);
    if (woke < WAIT_OBJECT_0 + timers.size())
        tickers[woke - WAIT_OBJECT_0]->due();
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
