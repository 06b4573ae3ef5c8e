#include "runtime.h"

#include <utility>

namespace forms::null {

std::unique_ptr<Framed> Runtime::frame(const design::Design& d, Window& window)
{
    auto surface = std::make_unique<FormWindow>(d, window);
    form_window_ = surface.get();
    events_ = std::make_unique<Events>(*form_window_, *time_);
    events_->frame(window);
    return surface;
}

std::unique_ptr<Clock> Runtime::clock(std::function<void()> woken)
{
    return std::make_unique<TimerClock>(time_, std::move(woken));
}

int Runtime::show_box(const BoxRequest& box)
{
    // The box has the keys: no element of a window, where one is open.
    if (form_window_)
        form_window_->focus = nullptr;
    const auto answer = std::exchange(on_box, nullptr);
    return answer ? answer(box) : box.enter;
}

}  // namespace forms::null
