/*
 * Turns off Qt's shared-memory drawing on X unless the variable is already set.
 */
#include "x_drawing.h"

#include <QByteArray>
#include <QtGlobal>

namespace forms::qt {

void draw_over_the_connection()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
}

}  // namespace forms::qt
