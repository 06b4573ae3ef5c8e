// The message box's bridge for the suite's page, in place of the game's
// (window/web/box.cpp): the same box of the page, but waited on in short
// sleeps, so that the suite's answer, which may itself wait, runs while the
// box is open.  A page waits on one thing at a time.
#include "web/page.h"
#include "web_driver.h"

#include <emscripten.h>

EM_JS(int, suite_open_box, (), { return Suite.openBox(Page.asked); });
EM_JS(int, suite_answer, (int serial), { return Suite.answers[serial] || 0; });

namespace forms::web::page {

int box(const BoxRequest& box)
{
    ask(box);
    const int serial = suite_open_box();
    conformance::WebDriver::box_opened();
    int answer;
    while (!(answer = suite_answer(serial)))
        emscripten_sleep(5);
    return answer;
}

}  // namespace forms::web::page
