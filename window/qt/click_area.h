// A widget whose mouse events reach a control's clicks, as picture boxes
// and labels take them: Qt's presses, releases and double-clicks fed to
// the middle.
#pragma once

#include "backend.h"

#include <QWidget>

namespace forms::qt {

class ClickArea : public QWidget {
public:
    ClickArea(Input& input, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    Input& input_;
};

}  // namespace forms::qt
