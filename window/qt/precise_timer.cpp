#include "precise_timer.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>

namespace forms::qt {
namespace {

timespec span(int ms) { return {ms / 1000, long(ms % 1000) * 1'000'000}; }

itimerspec armed(int fd)
{
    itimerspec now{};
    if (fd >= 0)
        timerfd_gettime(fd, &now);
    return now;
}

}  // namespace

PreciseTimer::PreciseTimer(std::function<void()> fire, QObject* parent) : QObject(parent), fire_(std::move(fire)) {}

PreciseTimer::~PreciseTimer()
{
    // The notifier must stop watching before the file goes.
    delete notifier_;
    if (fd_ >= 0)
        close(fd_);
}

// The kernel counts each next expiry from the last one, not from when the
// loop got round to it, so the pace does not drift.
bool PreciseTimer::start(int ms)
{
    if (fd_ < 0) {
        fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd_ < 0)
            return false;
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { expired(); });
    }
    const itimerspec every{span(ms), span(ms)};
    return timerfd_settime(fd_, 0, &every, nullptr) == 0;
}

// Disarming also clears any expiry not yet read: none fires after.
void PreciseTimer::stop()
{
    if (fd_ < 0)
        return;
    const itimerspec never{};
    timerfd_settime(fd_, 0, &never, nullptr);
}

bool PreciseTimer::active() const
{
    const timespec next = armed(fd_).it_value;
    return next.tv_sec != 0 || next.tv_nsec != 0;
}

int PreciseTimer::interval() const
{
    const timespec every = armed(fd_).it_interval;
    return int(every.tv_sec * 1000 + every.tv_nsec / 1'000'000);
}

void PreciseTimer::expired()
{
    // The file stays readable until read.  After a stall it holds several
    // expiries, and they make one firing, not a burst: the missed ones are
    // gone.  Nothing to read means a stop or new start came first.
    std::uint64_t expiries = 0;
    if (read(fd_, &expiries, sizeof expiries) == sizeof expiries)
        fire_();
}

}  // namespace forms::qt
