// The game's window in the page: one element and one peer for every
// control of the form, and the player's input turned into its events.
#pragma once

#include "forms.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms::web {

class Window {
public:
    // `form` holds the design's controls at their design values.  A timer
    // ticks only while `ticks_held` answers false.
    Window(Form& form, std::function<bool()> ticks_held);
    ~Window();

    // The player's input, as the page reports it, by control number;
    // `second`: the second press of a double-click.
    void press(int id, bool second);
    void release(int id, bool inside);
    void key(int id);
    void typed(int id, const std::string& text);
    // A timer's wake-up; `held`: it came while a box was open.
    void wake(int id, bool held);

private:
    // What a click does to the control before its procedure runs.
    void click(Control& c);

    std::vector<Control*> controls_;  // by number
    std::vector<std::unique_ptr<Peer>> peers_;
    int pressed_ = -1;
};

}  // namespace forms::web
