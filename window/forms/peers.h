// The middle's side of each control, the same on every backend: the Watcher
// the control is attached to, which turns each property change into the
// call of the kind's typed peer (backend.h) where it shows another value,
// moving the focus on before a control is hidden or disabled; and the
// Input that makes the player's raw input into the control's events.
#pragma once

#include "backend.h"
#include "forms.h"
#include "window.h"

#include <memory>

namespace forms {

class BaseRuntime;

// The input of the control of `e`, a press of which takes the focus.
std::unique_ptr<Input> input_of(Window::Entry& e, Window& window);

// The peer of the control of `e`, whose typed peer `backend` makes; a
// timer's is the timer rule over the backend's clock.
std::unique_ptr<Watcher> watcher_of(Window::Entry& e, Window& window, Backend& backend, BaseRuntime& rt);

// A picture box's rule: each picture the game assigns is passed on, but
// one that shows the very pixels of the picture on screen is not painted
// again.  A move reloads all nine cells and changes at most two of them.
// The box shows none at first.
class PictureRule {
public:
    explicit PictureRule(PictureBoxPeer& shown) : shown_(shown) {}
    void assigned(const Picture& picture);

private:
    PictureBoxPeer& shown_;
    Picture on_screen_;  // kept, for the pixels the next picture is held to
};

}  // namespace forms
