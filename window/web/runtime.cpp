#include "runtime.h"

#include "page.h"
#include "picture.h"
#include "window.h"

#include <emscripten.h>

namespace forms::web {
namespace {

Runtime* the_runtime = nullptr;

}  // namespace

Runtime::Runtime(const design::Design& design) : DesktopRuntime(design) { the_runtime = this; }

Runtime::~Runtime() { the_runtime = nullptr; }

Runtime* Runtime::current() { return the_runtime; }

void Runtime::build(Form& form) { window_ = std::make_unique<Window>(form, *this); }

void Runtime::show() { page::show(); }

int Runtime::show_box(const std::string& prompt, Buttons buttons, bool fault)
{
    return page::box(design().title, prompt, buttons, fault);
}

Picture Runtime::picture_of(std::string file, Raster raster)
{
    return std::make_shared<const PictureData>(std::move(file), std::move(raster));
}

}  // namespace forms::web

// The page's events, each run to its end (or to a box) before the next.
using forms::web::Runtime;

extern "C" {

EMSCRIPTEN_KEEPALIVE void web_press(int id, int second) { Runtime::current()->window()->press(id, second); }
EMSCRIPTEN_KEEPALIVE void web_release(int id, int over) { Runtime::current()->window()->release(id, over); }
EMSCRIPTEN_KEEPALIVE void web_key(int id) { Runtime::current()->window()->key(id); }
EMSCRIPTEN_KEEPALIVE void web_typed(int id, const char* text) { Runtime::current()->window()->typed(id, text); }
// Whether a deadline passed while a box was open the timer rule knows itself.
EMSCRIPTEN_KEEPALIVE void web_wake(int id) { Runtime::current()->window()->wake(id); }
// The close box: the game ends, and no procedure of it runs.
EMSCRIPTEN_KEEPALIVE void web_close() { Runtime::current()->end(); }
}
