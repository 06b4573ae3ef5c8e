// A picture box: its picture from the top-left corner, clipped at the
// edges, on Button Face; never stretched to the box, never grown.  A
// picture pixel is a pixel of the design, scaled with the window.
#pragma once

#include "click_area.h"

#include <QImage>

namespace forms::qt {

class PictureView : public ClickArea {
public:
    using ClickArea::ClickArea;
    void show_picture(const QImage& image);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage image_;
};

}  // namespace forms::qt
