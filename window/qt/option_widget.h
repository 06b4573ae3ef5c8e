// An option button whose checked state is the control's Value, which the
// control's click rule sets: the widget never toggles itself, and a click
// on the checked one keeps it checked.
#pragma once

#include "backend.h"

#include <QRadioButton>

namespace forms::qt {

class OptionWidget : public QRadioButton {
public:
    OptionWidget(Input& input, QWidget* parent);

protected:
    void nextCheckState() override {}
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    Input& input_;
};

}  // namespace forms::qt
