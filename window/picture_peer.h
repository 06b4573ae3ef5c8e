// A picture box's peer, the same on every backend: each picture the game
// assigns is passed on to the backend's peer, but one that shows the very
// pixels of the picture on screen is not painted again.  A move reloads all
// nine cells and changes at most two of them.
#pragma once

#include "forms.h"

#include <memory>

namespace forms {

class PicturePeer : public Peer {
public:
    PicturePeer(const PictureBox& box, std::unique_ptr<Peer> shown);
    void changed(Property p) override;

private:
    const PictureBox& box_;
    std::unique_ptr<Peer> shown_;
    Picture on_screen_;  // kept, for the pixels the next picture is held to
    bool told_ = false;  // the backend's peer has been told of a picture
};

}  // namespace forms
