#include "runtime.h"

#include "message_box.h"
#include "timer_clock.h"

namespace forms::win32 {

HWND Runtime::open(Form& form)
{
    BaseRuntime::open(form);
    return form_window_->hwnd();
}

std::unique_ptr<Framed> Runtime::frame(const design::Design& d, Window& window)
{
    auto surface = std::make_unique<FormWindow>(d, window, *this);
    form_window_ = surface.get();
    return surface;
}

std::unique_ptr<Clock> Runtime::clock(std::function<void()> woken)
{
    return std::make_unique<TimerClock>(std::move(woken));
}

// Every child at its place first, at the window's dpi.
void Runtime::show()
{
    form_window_->lay_out();
    ShowWindow(form_window_->hwnd(), SW_SHOW);
    UpdateWindow(form_window_->hwnd());
}

int Runtime::show_box(const BoxRequest& box) { return message_box(window(), box); }

}  // namespace forms::win32
