#include "option_widget.h"

#include <QMouseEvent>

namespace forms::qt {

OptionWidget::OptionWidget(Input& input, QWidget* parent) : QRadioButton(parent), input_(input)
{
    // The group is the model's, not the widgets'.
    setAutoExclusive(false);
    connect(this, &QRadioButton::clicked, this, [this] { input_.clicked(); });
}

// Not passed on as a press, so the release after it finds the button up
// and makes no second click.
void OptionWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        input_.second_press();
}

}  // namespace forms::qt
