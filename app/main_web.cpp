// Mr. Wuzzet: the game's one window in a web page.  main() opens it and
// returns; from then on the page's events drive the game.
#include "design.h"
#include "form1.h"
#include "web/runtime.h"

int main()
{
    static forms::web::Runtime rt(forms::design::form1());
    static Form1 form(rt);
    return rt.run(form);
}
