#include "timer_clock.h"

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>

namespace forms::qt {

TimerClock::~TimerClock()
{
    // The notifier must stop watching before the file goes.
    notifier_.reset();
    if (fd_ >= 0)
        close(fd_);
}

double TimerClock::now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

// The deadline as the kernel's own time, so the wake-up comes at it
// however late the loop got round to asking.
bool TimerClock::wake_at(double deadline)
{
    if (fd_ < 0) {
        fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd_ < 0)
            return false;
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { expired(); });
    }
    const double ms = std::floor(deadline);
    itimerspec at{};
    at.it_value = {time_t(ms / 1000), long(std::fmod(ms, 1000) * 1e6 + (deadline - ms) * 1e6)};
    // A time of 0 would disarm it: the start of the count is long past.
    if (at.it_value.tv_sec == 0 && at.it_value.tv_nsec == 0)
        at.it_value.tv_nsec = 1;
    return timerfd_settime(fd_, TFD_TIMER_ABSTIME, &at, nullptr) == 0;
}

// Disarming also clears an expiry not yet read: no wake-up comes after.
void TimerClock::cancel()
{
    if (fd_ < 0)
        return;
    const itimerspec never{};
    timerfd_settime(fd_, 0, &never, nullptr);
}

void TimerClock::expired()
{
    // The file stays readable until read.  Nothing to read means the
    // wake-up was cancelled or asked for anew first.
    std::uint64_t expiries = 0;
    if (read(fd_, &expiries, sizeof expiries) == sizeof expiries)
        woken_();
}

}  // namespace forms::qt
