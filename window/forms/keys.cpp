#include "keys.h"

#include "backend.h"

namespace forms {

// Tab goes round every control; the kinds take the rest.  The design has
// no default or cancel button, so Enter and Escape do nothing on the
// window; a cell, in a game driven by the mouse, takes no key.
KeyDoes key_does(Kind kind, Key key)
{
    if (key == Key::tab || key == Key::back_tab)
        return key == Key::tab ? KeyDoes::tab : KeyDoes::tab_back;
    switch (kind) {
    case Kind::command_button:
        return key == Key::space || key == Key::enter ? KeyDoes::click : KeyDoes::nothing;
    case Kind::option_button:
        if (key == Key::space)
            return KeyDoes::click;
        if (key == Key::up || key == Key::left)
            return KeyDoes::option_before;
        if (key == Key::down || key == Key::right)
            return KeyDoes::option_after;
        return KeyDoes::nothing;
    case Kind::text_box:
        return KeyDoes::edits;
    default:
        return KeyDoes::nothing;
    }
}

std::vector<BoxButton> box_buttons(Buttons buttons)
{
    if (buttons == Buttons::yes_no)
        return {{"Yes", 'y', answer_yes}, {"No", 'n', answer_no}};
    return {{"OK", '\0', answer_ok}};
}

// Enter and Space press the focused button, the default one as the box
// opens; Escape gives the box's escape answer.
int box_answer(const BoxRequest& box, Key key, int focused)
{
    switch (key) {
    case Key::enter:
    case Key::space: return focused;
    case Key::escape: return box.escape;
    default: return 0;
    }
}

int box_answer(const BoxRequest& box, char letter)
{
    for (const BoxButton& b : box_buttons(box.buttons))
        if (b.key && (letter == b.key || letter == b.key - 'a' + 'A'))
            return b.answer;
    return 0;
}

}  // namespace forms
