// A picture box: its picture from the top-left corner, clipped at the
// edges, on Button Face; never stretched to the box, never grown.  A
// picture pixel is a pixel of the design, scaled with the window.
#pragma once

#include "click_area.h"
#include "bmp.h"

#include <memory>

namespace forms::qt {

class PictureView : public ClickArea {
public:
    using ClickArea::ClickArea;
    // Drawn from the raster's own pixels, which live as long as the
    // control's picture.  Null shows none.
    void show_picture(const Raster* raster);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Raster* raster_ = nullptr;
};

}  // namespace forms::qt
