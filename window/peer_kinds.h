// The peer of a control by its kind, the same on every backend: the
// backend's `shown` is called with the control as its own kind's class
// (CommandButton&, Label&, ...) and the control's design, and makes the
// peer of a control with a place on the window; a picture box's is behind
// the picture peer, which spares it pictures of the pixels it shows; a
// timer gets the timer rule over the clock that `clock` makes.
#pragma once

#include "design.h"
#include "desktop_runtime.h"
#include "forms.h"
#include "picture_peer.h"
#include "timer_rule.h"

#include <memory>

namespace forms {

template <class Shown>
std::unique_ptr<Peer> peer_by_kind(Control& c, const design::Control& d, DesktopRuntime& rt, Shown&& shown,
                                   const TimerPeer::ClockMaker& clock)
{
    switch (c.kind()) {
    case Kind::command_button: return shown(static_cast<CommandButton&>(c), d);
    case Kind::option_button: return shown(static_cast<OptionButton&>(c), d);
    case Kind::text_box: return shown(static_cast<TextBox&>(c), d);
    case Kind::picture_box: {
        auto& box = static_cast<PictureBox&>(c);
        return std::make_unique<PicturePeer>(box, shown(box, d));
    }
    case Kind::label: return shown(static_cast<Label&>(c), d);
    case Kind::image: return shown(static_cast<ImageBox&>(c), d);
    case Kind::line: return shown(static_cast<Line&>(c), d);
    case Kind::timer: return std::make_unique<TimerPeer>(static_cast<Timer&>(c), rt, clock);
    }
    return nullptr;
}

}  // namespace forms
