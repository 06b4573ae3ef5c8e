// The peer of Backend::peer() made of a backend's class template of peers,
// `Peer<Kind>`, one specialization a kind, each made of the Making and of
// the backend's window, `on`.
#pragma once

#include "backend.h"

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace forms {

template <class Interface, class P, class On>
std::unique_ptr<ControlPeer> make_one(const Making& m, On& on)
{
    static_assert(std::is_base_of_v<Interface, P>, "each Peer<Kind> is its kind's peer of backend.h");
    return std::make_unique<P>(m, on);
}

template <template <Kind> class Peer, class On>
std::unique_ptr<ControlPeer> make_peer(const Making& m, On& on)
{
    switch (m.design.kind) {
    case Kind::command_button: return make_one<ButtonPeer, Peer<Kind::command_button>>(m, on);
    case Kind::option_button: return make_one<OptionPeer, Peer<Kind::option_button>>(m, on);
    case Kind::text_box: return make_one<TextPeer, Peer<Kind::text_box>>(m, on);
    case Kind::picture_box: return make_one<PictureBoxPeer, Peer<Kind::picture_box>>(m, on);
    case Kind::label: return make_one<LabelPeer, Peer<Kind::label>>(m, on);
    case Kind::image: return make_one<ImagePeer, Peer<Kind::image>>(m, on);
    case Kind::line: return make_one<LinePeer, Peer<Kind::line>>(m, on);
    case Kind::timer: break;
    }
    throw std::logic_error("a timer has no peer");
}

}  // namespace forms
