// The peers: each builds its control's widget as the design places and
// dresses it, turns the player's input into the control's events and
// mirrors every property change onto the widget at once.
#pragma once

#include "design.h"
#include "forms.h"
#include "surface.h"

#include <functional>
#include <memory>

namespace forms::qt {

// The peer of `control`, whose design is `d`, on `surface`, already showing
// the control's properties.  A timer's ticks are dropped while
// `ticks_held` answers true.
std::unique_ptr<Peer> make_peer(Control& control, const design::Control& d, Surface& surface,
                                const std::function<bool()>& ticks_held);

}  // namespace forms::qt
