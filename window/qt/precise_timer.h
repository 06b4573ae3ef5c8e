// A periodic timer on the GUI thread's event loop that fires to well under
// a millisecond.  Qt's own timers wait in whole milliseconds; a Linux timer
// file wakes the loop at the kernel's precision.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace forms::qt {

class PreciseTimer : public QObject {
public:
    // `fire` runs on every expiry while started.
    PreciseTimer(std::function<void()> fire, QObject* parent);
    ~PreciseTimer() override;

    // Fires every `ms` (> 0) milliseconds counted from now, afresh even
    // when already started.
    void start(int ms);
    void stop();

    // As the kernel has the timer armed: these read it back.
    bool active() const;
    int interval() const;

private:
    void expired();

    std::function<void()> fire_;
    int fd_;
    QSocketNotifier* notifier_;
};

}  // namespace forms::qt
