// An option button whose checked state is the control's Value: a click
// sets the Value true through the control, which clears the other buttons
// of the group; a click on the checked one keeps it checked.  The second
// press of a double-click is a double-click, as on a label.
#pragma once

#include "forms.h"

#include <QRadioButton>

namespace forms::qt {

class OptionWidget : public QRadioButton {
public:
    OptionWidget(OptionButton& control, QWidget* parent);

protected:
    void nextCheckState() override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    OptionButton& control_;
};

}  // namespace forms::qt
