// The null desktop's input, as a toolkit delivers it: the left button's
// presses and releases hit-tested on the shown elements, the release to
// the element the press went to (the capture), a press soon after another
// near it the second of a double-click, the keys to the element with the
// focus, and a text box's own typing.  The middle makes of it what every
// backend's input is made into.
#pragma once

#include "form_window.h"
#include "timer_clock.h"

namespace forms::null {

class Events {
public:
    Events(FormWindow& surface, const Time& time) : form_window_(surface), time_(time) {}
    // The window whose keys come to no element.
    void frame(Window& window) { window_ = &window; }

    // The left button at `x`, `y` of the client area, in pixels of the
    // design.
    void press(int x, int y);
    void release(int x, int y);
    // A key of the middle's table; one it leaves to the toolkit, the
    // element keeps.
    void key(Key key, bool repeat = false);
    // Typed into the text box with the focus, which a locked one refuses:
    // a character added, or the last taken away.
    void type(char c);
    void erase();

    // The pause and the distance within which a second press makes a
    // double-click.
    static constexpr double double_click_ms = 250;
    static constexpr int double_click_pixels = 4;

private:
    void edit(std::string text);

    FormWindow& form_window_;
    const Time& time_;
    Window* window_ = nullptr;
    Element* pressed_ = nullptr;  // the press went to it: its release does too
    bool after_first_ = false;    // the last press was the first of a count
    double last_at_ = 0;
    int last_x_ = 0, last_y_ = 0;
};

}  // namespace forms::null
