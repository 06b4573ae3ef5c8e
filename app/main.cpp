// Mr. Wuzzet: the game's one window on the Qt backend.
#include "form1.h"
#include "qt/runtime.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    forms::qt::Runtime rt;
    Form1 form(rt);
    return rt.run(form);
}
