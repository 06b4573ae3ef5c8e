// The peers: each builds its control's widget as the design places and
// dresses it, turns the player's input into the control's events and
// mirrors every property change onto the widget at once.
#pragma once

#include "design.h"
#include "desktop_runtime.h"
#include "forms.h"
#include "surface.h"

#include <memory>

namespace forms::qt {

// The peer of `control`, whose design is `d`, on `surface`; `rt` rules a
// timer's ticks.
std::unique_ptr<Peer> make_peer(Control& control, const design::Control& d, Surface& surface, DesktopRuntime& rt);

}  // namespace forms::qt
