// The game timer's clock on Linux: a timer file watched by the GUI
// thread's event loop, which fires to well under a millisecond.  Qt's own
// timers wait in whole milliseconds; a timer file wakes the loop at the
// kernel's precision.
#pragma once

#include "timer_rule.h"

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace forms::qt {

class PreciseTimer : public QObject, public Clock {
public:
    // `fire` runs on every expiry while started.
    PreciseTimer(std::function<void()> fire, QObject* parent);
    ~PreciseTimer() override;

    // The timer file is made at the first start: false where the kernel
    // gives none.
    bool start(int ms) override;
    void stop() override;

    // As the kernel has the timer armed: these read it back.
    bool active() const;
    int interval() const;

private:
    void expired();

    std::function<void()> fire_;
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace forms::qt
