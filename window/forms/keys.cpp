#include "backend.h"

namespace forms {

std::vector<BoxButton> box_buttons(Buttons buttons)
{
    if (buttons == Buttons::yes_no)
        return {{"Yes", 'y', answer_yes}, {"No", 'n', answer_no}};
    return {{"OK", '\0', answer_ok}};
}

// Space clicks a button of either kind, Enter a command button alone.
bool clicks_by(Kind kind, ClickKey key)
{
    return kind == Kind::command_button || (kind == Kind::option_button && key == ClickKey::space);
}

}  // namespace forms
