// The peers: each builds its control's window or surface drawing as the
// design places and dresses it, turns the player's input into the
// control's events and mirrors every property change at once.
#pragma once

#include "design.h"
#include "forms.h"
#include "window.h"

#include <memory>

namespace forms::win32 {

// The peer of `control`, whose design is `d`, on `window`; `rt` rules a
// timer's ticks.
std::unique_ptr<Peer> make_peer(Control& control, const design::Control& d, Window& window, DesktopRuntime& rt);

}  // namespace forms::win32
