#include "ticker.h"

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

class Locked {
public:
    explicit Locked(SRWLOCK& l) : l_(l) { AcquireSRWLockExclusive(&l_); }
    ~Locked() { ReleaseSRWLockExclusive(&l_); }

private:
    SRWLOCK& l_;
};

}  // namespace

Ticker::Ticker(HWND target, UINT message, WPARAM id, std::function<void()> tick)
    : target_(target), message_(message), id_(id), tick_(std::move(tick))
{
}

Ticker::~Ticker()
{
    stop();
    if (thread_) {
        {
            Locked l(lock_);
            ending_ = true;
        }
        SetEvent(changed_);
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
    }
    if (timer_)
        CloseHandle(timer_);
    if (changed_)
        CloseHandle(changed_);
}

bool Ticker::make_thread()
{
    changed_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    timer_ = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    high_resolution_ = timer_ != nullptr;
    if (!timer_)
        timer_ = CreateWaitableTimerW(nullptr, FALSE, nullptr);
    if (!changed_ || !timer_)
        return false;
    thread_ = CreateThread(nullptr, 0, thread_main, this, 0, nullptr);
    if (!thread_)
        return false;
    // It wakes once a tick, for a moment: it may go before all else.
    SetThreadPriority(thread_, THREAD_PRIORITY_TIME_CRITICAL);
    return true;
}

bool Ticker::start(int ms)
{
    if (!thread_ && !make_thread())
        return false;
    if (!running_ && !high_resolution_)
        one_ms_clock(true);
    running_ = true;
    ++count_;
    {
        Locked l(lock_);
        period_ = LONGLONG(ms) * frequency() / 1000;
        next_ = counter() + period_;
        posting_ = count_;
        posted_ = false;
    }
    SetEvent(changed_);
    return true;
}

void Ticker::stop()
{
    if (!running_)
        return;
    running_ = false;
    {
        Locked l(lock_);
        period_ = 0;
    }
    SetEvent(changed_);
    if (!high_resolution_)
        one_ms_clock(false);
}

DWORD WINAPI Ticker::thread_main(void* self)
{
    static_cast<Ticker*>(self)->wait_for_deadlines();
    return 0;
}

void Ticker::wait_for_deadlines()
{
    const LONGLONG per_second = frequency();
    for (;;) {
        LONGLONG left = -1;  // stopped: wait for a change alone
        {
            Locked l(lock_);
            if (ending_)
                return;
            if (period_) {
                const LONGLONG now = counter();
                if (now >= next_) {
                    if (!posted_) {
                        posted_ = true;
                        PostMessageW(target_, message_, id_, posting_);
                    }
                    // Deadlines missed meanwhile (the thread was held up)
                    // are passed over: one tick, then on at the pace.
                    next_ += ((now - next_) / period_ + 1) * period_;
                }
                left = next_ - now;
            }
        }
        if (left < 0) {
            WaitForSingleObject(changed_, INFINITE);
            continue;
        }
        // In units of 100 ns, from now.
        LARGE_INTEGER due;
        due.QuadPart = -(left * 10'000'000 / per_second);
        SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE);
        const HANDLE wake[] = {changed_, timer_};
        WaitForMultipleObjects(2, wake, FALSE, INFINITE);
    }
}

void Ticker::deliver(LPARAM count)
{
    if (count != count_ || !running_)
        return;
    {
        Locked l(lock_);
        posted_ = false;
    }
    tick_();
}

}  // namespace forms::win32
