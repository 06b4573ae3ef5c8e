#include "runtime.h"

#include "page.h"
#include "timer_clock.h"

#include <emscripten.h>

namespace forms::web {
namespace {

Runtime* the_runtime = nullptr;

}  // namespace

Runtime::Runtime(const design::Design& design) : BaseRuntime(design) { the_runtime = this; }

Runtime::~Runtime() { the_runtime = nullptr; }

Runtime* Runtime::current() { return the_runtime; }

std::unique_ptr<Framed> Runtime::frame(const design::Design& d, Window&)
{
    page::frame(d.frame.caption, d.frame.pointer == design::Pointer::crosshair, access::frame_name(d));
    auto surface = std::make_unique<Elements>(d);
    elements_ = surface.get();
    return surface;
}

std::unique_ptr<Clock> Runtime::clock(std::function<void()> woken)
{
    return std::make_unique<TimerClock>(*elements_, std::move(woken));
}

// The elements stand in the page in the making order, the surface's
// first; a tool reads them in the table's order.
void Runtime::show()
{
    std::vector<int> order;
    for (const design::Control* c : access::reading_order(design()))
        order.push_back(elements_->id_of(c));
    page::read_in(order);
    page::show();
}

int Runtime::show_box(const BoxRequest& box) { return page::box(box); }

}  // namespace forms::web

// The page's events, each run to its end (or to a box) before the next.
using forms::web::Runtime;

extern "C" {

EMSCRIPTEN_KEEPALIVE void web_press(int id, int second)
{
    forms::Input& input = Runtime::current()->elements().input(id);
    second ? input.second_press() : input.press();
}
EMSCRIPTEN_KEEPALIVE void web_release(int id, int over) { Runtime::current()->elements().input(id).release(over); }
// A key of keys.h, by its number there, to the control with the focus, or
// with `id` -1 to the window; whether the middle took it.
EMSCRIPTEN_KEEPALIVE int web_key(int id, int key, int repeat)
{
    const auto k = forms::Key(key);
    return id < 0 ? Runtime::current()->window()->key(k) : Runtime::current()->elements().input(id).key(k, repeat);
}
EMSCRIPTEN_KEEPALIVE void web_typed(int id, const char* text) { Runtime::current()->elements().input(id).typed(text); }
// Whether a deadline passed while a box was open the timer rule knows itself.
EMSCRIPTEN_KEEPALIVE void web_wake(int id) { Runtime::current()->elements().clock(id).woken(); }
EMSCRIPTEN_KEEPALIVE void web_close() { Runtime::current()->window()->closed(); }
}
