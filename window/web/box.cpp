// The message box's bridge into page.js: the program waits here, the page
// runs on.
#include "page.h"

#include <emscripten.h>

// `answers`: the numbers of OK, Yes and No, as the program knows them.
EM_ASYNC_JS(int, js_box, (const char* title, const char* prompt, int yes_no, int fault, int ok, int yes, int no), {
    return await Page.box(UTF8ToString(title), UTF8ToString(prompt), !!yes_no, !!fault, { ok: ok, yes: yes, no: no });
});

namespace forms::web::page {

int box(const std::string& title, const std::string& prompt, Buttons buttons, bool fault)
{
    return js_box(title.c_str(), prompt.c_str(), buttons == Buttons::yes_no, fault, answer_ok, answer_yes, answer_no);
}

}  // namespace forms::web::page
