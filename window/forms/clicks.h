// The player's mouse on one control, made into its click() and dblclick()
// the same on every backend.  The window feeds it the raw input a backend
// reports (backend.h's Input); the kind of control decides: on a picture
// box, a label or an option button the second press of a double-click is
// a double-click and no click, a command button takes it as another press.  A click needs the
// press and the release over the control; a disabled control takes
// nothing.  A click on an option button sets its Value first, through the
// control, which clears the others of the group.
#pragma once

#include "forms.h"

namespace forms {

class Clicks {
public:
    explicit Clicks(Clickable& control) : control_(control) {}

    // The left button went down over the control.
    void press();
    // The left button came up; `over` says whether over the control.
    void release(bool over);
    // The second press of a double-click, over the control.
    void second_press();
    // The press came to nothing: the toolkit took the mouse away.
    void lost() { pressed_ = false; }
    // A button the toolkit tracks itself was clicked, by the mouse or by a
    // key.
    void clicked();

private:
    Clickable& control_;
    bool pressed_ = false;
};

}  // namespace forms
