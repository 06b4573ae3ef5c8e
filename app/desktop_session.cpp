#include "desktop_session.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

bool offered(const char* variable) { return !qEnvironmentVariableIsEmpty(variable); }

// Which desktop Qt was pointed at, in the player's words.
QString pointed_at()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform == "xcb")
        return "the X display " + qEnvironmentVariable("DISPLAY");
    if (platform == "wayland")
        return "the Wayland display " + qEnvironmentVariable("WAYLAND_DISPLAY");
    return "the platform " + platform;
}

QtMessageHandler qt_handler = nullptr;
QStringList held;  // what Qt said while it opened the desktop

// Qt ends a program that cannot open its desktop with lines about plugins,
// a fatal message and an abort, which leaves a core dump: the player gets
// one line and status 1 instead.  Until then Qt's words are held back.
void opening(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        held << qFormatLogMessage(type, context, message);
        return;
    }
    std::fprintf(stderr, "mrwuzzet: the game needs a graphical desktop and could not open %s\n",
                 qPrintable(pointed_at()));
    std::_Exit(1);
}

}  // namespace

void choose_desktop()
{
    const bool x = offered("DISPLAY"), wayland = offered("WAYLAND_DISPLAY");
    if (!offered("QT_QPA_PLATFORM")) {
        if (!x && !wayland) {
            std::fputs("mrwuzzet: the game needs a graphical desktop (X or Wayland) and found none\n", stderr);
            std::exit(1);
        }
        qputenv("QT_QPA_PLATFORM", x ? QByteArray("xcb") : QByteArray("wayland"));
    }
    qt_handler = qInstallMessageHandler(opening);
}

void desktop_opened()
{
    qInstallMessageHandler(qt_handler);
    for (const QString& line : held)
        std::fprintf(stderr, "%s\n", qPrintable(line));
    held.clear();
}
