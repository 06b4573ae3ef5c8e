/*
 * Supplies Qt's window, clock and box to BaseRuntime; show(), open() and show_box() use the
 * pointer that frame() sets.
 */
#include "runtime.h"

#include "accessible.h"
#include "look.h"
#include "message_box.h"
#include "timer_clock.h"

namespace forms::qt {

Runtime::Runtime(const design::Design& design) : BaseRuntime(design)
{
    install_look(design);
    install_accessibility();
}

QWidget& Runtime::open(Form& form)
{
    BaseRuntime::open(form);
    return *form_window_;
}

std::unique_ptr<Framed> Runtime::frame(const design::Design& d, Window& window)
{
    // The raw pointer stays good after the return, since only ownership passes to the caller; it
    // must not outlive that owner.
    auto surface = std::make_unique<FormWindow>(d.frame, window);
    form_window_ = surface.get();
    tell_frame(*form_window_, d);
    return surface;
}

std::unique_ptr<Clock> Runtime::clock(std::function<void()> woken)
{
    return std::make_unique<TimerClock>(std::move(woken));
}

int Runtime::show_box(const BoxRequest& box) { return message_box(form_window_, box); }

}  // namespace forms::qt
