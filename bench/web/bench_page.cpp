// The game's page with handles for the bench: the timer set to a pace,
// and one tick of the game's own timer, as the page's timer gives it.
#include "design.h"
#include "form1.h"
#include "web/runtime.h"

#include <emscripten.h>

namespace {

forms::web::Runtime rt(forms::design::form1());
Form1 form(rt);

}  // namespace

extern "C" {

// What Go! and the score watch set for a pace; 0 stops.
EMSCRIPTEN_KEEPALIVE void bench_pace(int ms)
{
    form.Timer1.set_interval(ms);
    form.Timer1.set_enabled(ms > 0);
}

EMSCRIPTEN_KEEPALIVE void bench_tick() { form.Timer1.tick(); }
}

int main() { return rt.run(form); }
