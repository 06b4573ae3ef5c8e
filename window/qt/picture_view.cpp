#include "picture_view.h"

#include <QPainter>

#include <cmath>

namespace forms::qt {

void PictureView::show_picture(const QImage& image)
{
    image_ = image;
    update();
}

// One picture pixel to one logical pixel, so only the part the box shows
// is drawn.  At a whole scale each picture pixel is a square of screen
// pixels, crisp; between whole scales a smoothed picture keeps its
// columns and rows all alike.
void PictureView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const qreal scale = devicePixelRatioF();
    p.setRenderHint(QPainter::SmoothPixmapTransform, scale != std::floor(scale));
    const QRect shown = image_.rect() & rect();
    p.drawImage(shown, image_, shown);
}

}  // namespace forms::qt
