#include "runtime.h"

#include "design.h"
#include "page.h"
#include "picture.h"
#include "window.h"

#include <emscripten.h>

#include <cstdio>

namespace forms::web {
namespace {

Runtime* the_runtime = nullptr;

}  // namespace

Runtime::Runtime() { the_runtime = this; }

Runtime::~Runtime() { the_runtime = nullptr; }

Runtime* Runtime::current() { return the_runtime; }

int Runtime::run(Form& form)
{
    design::apply(form);
    window_ = std::make_unique<Window>(form, [this] { return boxes_open_ > 0; });
    if (form.on_load)
        form.on_load();
    page::show();
    return 0;
}

int Runtime::msgbox(const std::string& prompt, Buttons buttons)
{
    ++boxes_open_;
    const int answer = page::box(prompt, buttons, false);
    --boxes_open_;
    return answer;
}

Picture Runtime::load_picture(const std::string& file)
{
    std::string why;
    auto bitmap = read_bitmap(file, why);
    if (!bitmap)
        error("Cannot load the picture \"" + file + "\" from the folder " + page::site() + ": " + why + ".");
    return bitmap;
}

void Runtime::randomize() { generator_.reseed(clock_micros()); }

float Runtime::rnd() { return generator_.draw(); }

void Runtime::end() { page::end(0); }

void Runtime::error(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
    ++boxes_open_;  // and it is never closed: the end follows
    page::box(message, Buttons::ok, true);
    page::end(1);
}

}  // namespace forms::web

// The page's events, each run to its end (or to a box) before the next.
using forms::web::Runtime;

extern "C" {

EMSCRIPTEN_KEEPALIVE void web_press(int id, int second) { Runtime::current()->window()->press(id, second); }
EMSCRIPTEN_KEEPALIVE void web_release(int id, int inside) { Runtime::current()->window()->release(id, inside); }
EMSCRIPTEN_KEEPALIVE void web_key(int id) { Runtime::current()->window()->key(id); }
EMSCRIPTEN_KEEPALIVE void web_typed(int id, const char* text) { Runtime::current()->window()->typed(id, text); }
EMSCRIPTEN_KEEPALIVE void web_wake(int id, int held) { Runtime::current()->window()->wake(id, held); }
// The close box: the game ends, and no procedure of it runs.
EMSCRIPTEN_KEEPALIVE void web_close() { Runtime::current()->end(); }
}
