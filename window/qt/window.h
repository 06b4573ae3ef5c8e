// The game's window built from the design: the surface, and on it one
// widget and one peer for every control of the form.
#pragma once

#include "binding.h"
#include "desktop_runtime.h"
#include "forms.h"
#include "surface.h"

#include <functional>
#include <optional>

namespace forms::qt {

class Window {
public:
    // `form` holds the design's controls at their design values; `rt`
    // rules the timer's ticks.  `closed` runs when the player closes the
    // window.
    Window(Form& form, DesktopRuntime& rt, std::function<void()> closed);
    Surface& surface() { return surface_; }

private:
    Surface surface_;  // owns the widgets
    std::optional<Binding> binding_;
};

}  // namespace forms::qt
