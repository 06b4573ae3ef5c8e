// A widget that turns the mouse into a control's clicks the way the desktop
// reports them to picture boxes and labels: a click when the left button
// is released over it, and on the second press of a double-click a
// double-click and no click.
#pragma once

#include "forms.h"

#include <QWidget>

namespace forms::qt {

class ClickArea : public QWidget {
public:
    ClickArea(Clickable& control, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    Clickable& control_;
    bool pressed_ = false;  // the left button went down here
};

}  // namespace forms::qt
