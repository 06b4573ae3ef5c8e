// The message box's bridge into page.js: the program waits here, the page
// runs on.
#include "page.h"

#include <emscripten.h>

EM_ASYNC_JS(int, js_box, (), { return await Page.box(Page.asked); });

namespace forms::web::page {

int box(const BoxRequest& box)
{
    ask(box);
    return js_box();
}

}  // namespace forms::web::page
