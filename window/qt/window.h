// The game's window built from the design: the surface, and on it one
// widget and one peer for every control of the form.
#pragma once

#include "forms.h"
#include "surface.h"

#include <functional>
#include <memory>
#include <vector>

namespace forms::qt {

class Window {
public:
    // `form` holds the design's controls at their design values.  A timer
    // ticks only while `ticks_held` answers false; `closed` runs when the
    // player closes the window.
    Window(Form& form, std::function<bool()> ticks_held, std::function<void()> closed);
    Surface& surface() { return surface_; }

private:
    Surface surface_;  // owns the widgets
    std::vector<std::unique_ptr<Peer>> peers_;
};

}  // namespace forms::qt
