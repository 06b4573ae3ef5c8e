#include "click_area.h"

#include <QMouseEvent>

namespace forms::qt {

ClickArea::ClickArea(Clickable& control, QWidget* parent) : QWidget(parent), control_(control)
{
    // The window's crosshair is its own: a control keeps the plain pointer.
    setCursor(Qt::ArrowCursor);
}

void ClickArea::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        pressed_ = true;
}

void ClickArea::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    if (rect().contains(e->position().toPoint()))
        control_.click();
}

// The second press of a double-click comes as this and not as a press, so
// the release after it finds no press and does not click.
void ClickArea::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        control_.dblclick();
}

}  // namespace forms::qt
