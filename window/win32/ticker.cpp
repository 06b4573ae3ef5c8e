#include "ticker.h"

#include <timeapi.h>

namespace forms::win32 {

Ticker::Ticker(HWND target, UINT message, WPARAM id, std::function<void()> tick)
    : target_(target), message_(message), id_(id), tick_(std::move(tick))
{
}

bool Ticker::start(int ms)
{
    stop();
    ++count_;
    timeBeginPeriod(1);
    if (!CreateTimerQueueTimer(&timer_, nullptr, fire, this, DWORD(ms), DWORD(ms), WT_EXECUTEINTIMERTHREAD)) {
        timer_ = nullptr;
        timeEndPeriod(1);
        return false;
    }
    return true;
}

void Ticker::stop()
{
    if (!timer_)
        return;
    // INVALID_HANDLE_VALUE: returns once no callback runs any more.
    DeleteTimerQueueTimer(nullptr, timer_, INVALID_HANDLE_VALUE);
    timer_ = nullptr;
    timeEndPeriod(1);
    posted_ = false;
}

void CALLBACK Ticker::fire(void* self, BOOLEAN)
{
    auto* t = static_cast<Ticker*>(self);
    if (!t->posted_.exchange(true))
        PostMessageW(t->target_, t->message_, t->id_, t->count_);
}

void Ticker::deliver(LPARAM count)
{
    if (count != count_ || !timer_)
        return;
    posted_ = false;
    tick_();
}

}  // namespace forms::win32
