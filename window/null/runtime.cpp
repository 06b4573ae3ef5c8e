#include "runtime.h"

#include <utility>

namespace forms::null {

void Runtime::frame(const design::Design& d, Window& window)
{
    surface_.frame(d);
    events_.frame(window);
}

std::unique_ptr<Clock> Runtime::clock(std::function<void()> woken)
{
    return std::make_unique<TimerClock>(time_, std::move(woken));
}

int Runtime::show_box(const BoxRequest& box)
{
    surface_.focus = nullptr;
    const auto answer = std::exchange(on_box, nullptr);
    return answer ? answer(box) : box.enter;
}

}  // namespace forms::null
