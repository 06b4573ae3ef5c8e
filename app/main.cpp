// Mr. Wuzzet: the game's one window on the Qt backend.
#include "command_line.h"
#include "desktop_session.h"
#include "form1.h"
#include "pictures_folder.h"
#include "qt/runtime.h"
#include "qt/x_drawing.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const CommandLine line = read_command_line(argc, argv);
    if (line.done)
        return *line.done;
    const std::string installed = installed_pictures();
    if (!enter_pictures_folder(line.pictures, installed))
        return 2;
    choose_desktop();
    forms::qt::draw_over_the_connection();
    // The options are the game's own: Qt is given none of them.
    int qt_argc = 1;
    // The window's X class and Wayland application ID tie it to the menu
    // entry, whose icon and name docks and task bars then show for it.
    QCoreApplication::setApplicationName(APP_ID);
    QGuiApplication::setDesktopFileName(APP_ID);
    QApplication app(qt_argc, argv);
    desktop_opened();
    forms::qt::Runtime rt(forms::design::form1());
    rt.hint_pictures([installed](const std::string& file) { return pictures_hint(installed, file); });
    Form1 form(rt);
    return rt.run(form);
}
