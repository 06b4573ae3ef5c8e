// A widget whose mouse events reach a control's clicks, as picture boxes
// and labels take them: Qt's presses, releases and double-clicks fed to
// the control's click rule.
#pragma once

#include "clicks.h"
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
    Clicks clicks_;
};

}  // namespace forms::qt
