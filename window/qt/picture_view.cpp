#include "picture_view.h"

#include <QPainter>

#include <cmath>

namespace forms::qt {

void PictureView::show_picture(const Raster* raster)
{
    raster_ = raster;
    update();
}

// One picture pixel to one logical pixel, so only the part the box shows
// is drawn.  At a whole scale each picture pixel is a square of screen
// pixels, crisp; between whole scales a smoothed picture keeps its
// columns and rows all alike.
void PictureView::paintEvent(QPaintEvent*)
{
    if (!raster_)
        return;
    QPainter p(this);
    const qreal scale = devicePixelRatioF();
    p.setRenderHint(QPainter::SmoothPixmapTransform, scale != std::floor(scale));
    // Opaque 32-bit pixels, rows without padding: the decoded picture as it is.
    const QImage image(reinterpret_cast<const uchar*>(raster_->pixels.data()), raster_->width, raster_->height,
                       QImage::Format_RGB32);
    const QRect shown = image.rect() & rect();
    p.drawImage(shown, image, shown);
}

}  // namespace forms::qt
