#include "click_area.h"

#include <QMouseEvent>

namespace forms::qt {

ClickArea::ClickArea(Clickable& control, QWidget* parent) : QWidget(parent), clicks_(control)
{
    // The window's crosshair is its own: a control keeps the plain pointer.
    setCursor(Qt::ArrowCursor);
}

void ClickArea::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        clicks_.press();
}

void ClickArea::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        clicks_.release(rect().contains(e->position().toPoint()));
}

// The second press of a double-click comes as this and not as a press.
void ClickArea::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        clicks_.second_press();
}

}  // namespace forms::qt
