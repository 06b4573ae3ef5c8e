/*
 * Turns raw presses, releases and keys into calls on the Input of the element concerned. press()
 * remembers its element for release(), and typing goes through edit() to the element with the
 * focus.
 */
#include "events.h"

#include "window.h"

#include <cstdlib>
#include <utility>

namespace forms::null {

void Events::press(int x, int y)
{
    const bool second = after_first_ && time_.now() - last_at_ <= double_click_ms &&
                        std::abs(x - last_x_) <= double_click_pixels && std::abs(y - last_y_) <= double_click_pixels;
    // A second press ends the count, so three quick presses are a first, a second and a first
    // again.
    after_first_ = !second;
    last_at_ = time_.now();
    last_x_ = x;
    last_y_ = y;
    pressed_ = form_window_.at(x, y, false);
    if (!pressed_)
        return;
    second ? pressed_->input.second_press() : pressed_->input.press();
}

void Events::release(int x, int y)
{
    // Cleared as it is read, so a release with no press before it does nothing.
    if (Element* was = std::exchange(pressed_, nullptr))
        was->input.release(form_window_.at(x, y, false) == was);
}

void Events::key(Key key, bool repeat)
{
    if (Element* focus = form_window_.focus)
        focus->input.key(key, repeat);
    else if (window_)
        window_->key(key);
}

void Events::type(char c)
{
    if (Element* focus = form_window_.focus)
        edit(focus->words + c);
}

void Events::erase()
{
    if (Element* focus = form_window_.focus; focus && !focus->words.empty())
        edit(focus->words.substr(0, focus->words.size() - 1));
}

void Events::edit(std::string text)
{
    // Callers have checked that there is a focus. The input gets the whole new text, not the
    // change.
    Element* focus = form_window_.focus;
    if (focus->design.kind != Kind::text_box || focus->design.locked)
        return;
    focus->input.typed(text);
}

}  // namespace forms::null
