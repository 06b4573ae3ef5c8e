// The makers of PeersOn (backend.h), for the one file of a backend that
// defines its peers and instantiates them there.
#pragma once

#include "backend.h"

namespace forms {

#define FORMS_PEER_MAKER(Control, Interface, kind)                                                          \
    template <class Base, template <Kind> class Peer, class Surface>                                       \
    std::unique_ptr<Interface> PeersOn<Base, Peer, Surface>::peer(Control&, const Made& m)                 \
    {                                                                                                       \
        return std::make_unique<Peer<Kind::kind>>(m, surface_of());                                         \
    }
FORMS_PEER_MAKER(CommandButton, ButtonPeer, command_button)
FORMS_PEER_MAKER(OptionButton, OptionPeer, option_button)
FORMS_PEER_MAKER(TextBox, TextPeer, text_box)
FORMS_PEER_MAKER(PictureBox, PictureBoxPeer, picture_box)
FORMS_PEER_MAKER(Label, LabelPeer, label)
FORMS_PEER_MAKER(ImageBox, ImagePeer, image)
FORMS_PEER_MAKER(Line, LinePeer, line)
#undef FORMS_PEER_MAKER

}  // namespace forms
