#include "click_area.h"

#include <QMouseEvent>

namespace forms::qt {

ClickArea::ClickArea(Input& input, QWidget* parent) : QWidget(parent), input_(input) {}

void ClickArea::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        input_.press();
}

void ClickArea::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        input_.release(rect().contains(e->position().toPoint()));
}

// The second press of a double-click comes as this and not as a press.
void ClickArea::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        input_.second_press();
}

}  // namespace forms::qt
