// The design's game-less form in the page, for the table of mouse
// deliveries every backend's window is held to: each click and
// double-click a control takes is counted where the test reads it.
#include "design.h"
#include "design_form.h"
#include "web/runtime.h"

#include <emscripten.h>

EM_JS(void, js_count, (const char* name, int dbl), {
    var counts = window.deliveries = window.deliveries || {};
    var c = counts[UTF8ToString(name)] = counts[UTF8ToString(name)] || { clicks: 0, dblclicks: 0 };
    dbl ? ++c.dblclicks : ++c.clicks;
});

namespace {

forms::web::Runtime rt(forms::design::form1());
DesignForm form;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void deliveries_enable(const char* name, int on) { form.find(name)->set_enabled(on); }

int main()
{
    for (forms::Control* c : form.controls())
        if (auto* k = dynamic_cast<forms::Clickable*>(c)) {
            k->on_click = [k] { js_count(k->name().c_str(), 0); };
            k->on_dblclick = [k] { js_count(k->name().c_str(), 1); };
        }
    return rt.run(form);
}
