// A picture box: its picture from the top-left corner, clipped at the
// edges, on Button Face; never stretched to the box, never grown.  A
// picture pixel is a pixel of the design, scaled with the window.
#pragma once

#include "click_area.h"
#include "picture.h"

#include <memory>

namespace forms::qt {

class PictureView : public ClickArea {
public:
    using ClickArea::ClickArea;
    // Kept whole: its image is drawn from its own pixels.  Null shows none.
    void show_picture(std::shared_ptr<const PictureImage> picture);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::shared_ptr<const PictureImage> picture_;
};

}  // namespace forms::qt
