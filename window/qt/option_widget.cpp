#include "option_widget.h"

namespace forms::qt {

OptionWidget::OptionWidget(OptionButton& control, QWidget* parent) : QRadioButton(parent), control_(control)
{
    // The group is the model's, not the widgets'.
    setAutoExclusive(false);
    setCursor(Qt::ArrowCursor);
    connect(this, &QRadioButton::clicked, this, [this] { control_.click(); });
}

// Called by the widget's click in place of its own toggle; the peer then
// mirrors the Value onto every button of the group.
void OptionWidget::nextCheckState() { control_.set_value(true); }

}  // namespace forms::qt
