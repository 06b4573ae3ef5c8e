// Mr. Wuzzet: the game's one window on the native Windows backend.
#include "form1.h"
#include "win32/runtime.h"

int main()
{
    forms::win32::Runtime rt(forms::design::form1());
    Form1 form(rt);
    return rt.run(form);
}
