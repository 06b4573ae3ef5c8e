#include "runtime.h"

#include <utility>

namespace forms::null {

void Runtime::frame(const design::Design& d, Window&) { surface_.frame(d); }


std::unique_ptr<Clock> Runtime::clock(std::function<void()> woken)
{
    return std::make_unique<TimerClock>(time_, std::move(woken));
}

int Runtime::show_box(const BoxRequest& box)
{
    const auto answer = std::exchange(on_box, nullptr);
    return answer ? answer(box) : box.enter;
}

}  // namespace forms::null
