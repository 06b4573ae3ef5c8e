#include "clicks.h"

namespace forms {

void Clicks::press() { pressed_ = control_.enabled(); }

void Clicks::release(bool over)
{
    const bool was = pressed_;
    pressed_ = false;
    if (was && over)
        clicked();
}

void Clicks::second_press()
{
    if (control_.kind() == Kind::command_button) {
        press();
        return;
    }
    // The release after it finds no press, and makes no click.
    pressed_ = false;
    if (control_.enabled())
        control_.dblclick();
}

void Clicks::clicked()
{
    if (!control_.enabled())
        return;
    if (control_.kind() == Kind::option_button)
        static_cast<OptionButton&>(control_).set_value(true);
    control_.click();
}

}  // namespace forms
