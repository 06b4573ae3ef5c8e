#include "runtime.h"

#include "accessible.h"
#include "look.h"
#include "message_box.h"
#include "timer_clock.h"


namespace forms::qt {

Runtime::Runtime(const design::Design& design) : PeersOn(design)
{
    install_look(design);
    install_accessibility();
}

// The peers, which the middle's window owns, go before their widgets.
Runtime::~Runtime() = default;

QWidget& Runtime::open(Form& form)
{
    DesktopRuntime::open(form);
    return *surface_;
}

void Runtime::frame(const design::Design& d, Window& window)
{
    surface_ = std::make_unique<Surface>(d.frame, window, [this] { end(); });
    tell_frame(*surface_, d);
}


std::unique_ptr<Clock> Runtime::clock(std::function<void()> woken)
{
    return std::make_unique<TimerClock>(std::move(woken));
}

int Runtime::show_box(const BoxRequest& box) { return message_box(surface_.get(), box); }

}  // namespace forms::qt
