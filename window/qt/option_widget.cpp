#include "option_widget.h"

#include <QMouseEvent>

namespace forms::qt {

OptionWidget::OptionWidget(OptionButton& control, QWidget* parent) : QRadioButton(parent), clicks_(control)
{
    // The group is the model's, not the widgets'.
    setAutoExclusive(false);
    setCursor(Qt::ArrowCursor);
    connect(this, &QRadioButton::clicked, this, [this] { clicks_.clicked(); });
}

// Not passed on as a press, so the release after it finds the button up
// and makes no second click.
void OptionWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        clicks_.second_press();
}

}  // namespace forms::qt
