// Mr. Wuzzet: the game's one window on the Qt backend.
#include "desktop_session.h"
#include "form1.h"
#include "qt/runtime.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    choose_desktop();
    QApplication app(argc, argv);
    desktop_opened();
    // An install keeps the pictures at this place beside the program.
    const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" + PICTURES_FROM_PROGRAM);
    forms::qt::Runtime rt(forms::design::form1(), installed.toStdString());
    Form1 form(rt);
    return rt.run(form);
}
