#include "runtime.h"

#include <utility>

namespace forms::null {

std::unique_ptr<Framed> Runtime::frame(const design::Design& d, Window& window)
{
    auto surface = std::make_unique<Surface>(d, window);
    surface_ = surface.get();
    events_ = std::make_unique<Events>(*surface_, *time_);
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
    if (surface_)
        surface_->focus = nullptr;
    const auto answer = std::exchange(on_box, nullptr);
    return answer ? answer(box) : box.enter;
}

}  // namespace forms::null
