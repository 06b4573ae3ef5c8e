// An option button whose checked state is the control's Value, which the
// control's click rule sets: the widget never toggles itself, and a click
// on the checked one keeps it checked.
#pragma once

#include "clicks.h"
#include "forms.h"

#include <QRadioButton>

namespace forms::qt {

class OptionWidget : public QRadioButton {
public:
    OptionWidget(OptionButton& control, QWidget* parent);

protected:
    void nextCheckState() override {}
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    Clicks clicks_;
};

}  // namespace forms::qt
