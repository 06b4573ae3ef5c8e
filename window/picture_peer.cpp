#include "picture_peer.h"

#include "decoded.h"

namespace forms {

PicturePeer::PicturePeer(const PictureBox& box, std::unique_ptr<Peer> shown) : box_(box), shown_(std::move(shown)) {}

void PicturePeer::changed(Property p)
{
    if (p == Property::picture) {
        if (told_ && same_pixels(on_screen_, box_.picture()))
            return;
        on_screen_ = box_.picture();
        told_ = true;
    }
    shown_->changed(p);
}

}  // namespace forms
