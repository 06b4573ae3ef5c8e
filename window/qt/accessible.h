// The middle's table of roles, names and states (accessible.h) given to
// Qt's accessibility, which a screen reader reads over AT-SPI: the window
// a frame, the option buttons radio buttons in one group, each control
// named as the player reads it, and every action a tool may call on a
// control its click through the middle.
#pragma once

#include "backend.h"

#include <QAccessible>
#include <QWidget>

namespace forms::qt {

// Makes Qt ask the table for the widgets told below; needs the
// QApplication.
void install_accessibility();

// The widget that shows the control of `m`, as soon as it is made.
void tell(QWidget& widget, const Making& m);
// The window, which holds the tree of the controls told.
void tell_frame(QWidget& window, const design::Design& d);
// What a tool reads of the widget changed: it asks the table again.
void told_again(QWidget& widget, QAccessible::Event change);

}  // namespace forms::qt
