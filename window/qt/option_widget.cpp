#include "option_widget.h"

#include <QMouseEvent>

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

// Not passed on as a press, so the release after it finds the button up
// and makes no second click.
void OptionWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        control_.dblclick();
}

}  // namespace forms::qt
