#include "picture_view.h"

#include <QPainter>

#include <cmath>

namespace forms::qt {

void PictureView::show_picture(std::shared_ptr<const PictureImage> picture)
{
    picture_ = std::move(picture);
    update();
}

// One picture pixel to one logical pixel, so only the part the box shows
// is drawn.  At a whole scale each picture pixel is a square of screen
// pixels, crisp; between whole scales a smoothed picture keeps its
// columns and rows all alike.
void PictureView::paintEvent(QPaintEvent*)
{
    if (!picture_)
        return;
    QPainter p(this);
    const qreal scale = devicePixelRatioF();
    p.setRenderHint(QPainter::SmoothPixmapTransform, scale != std::floor(scale));
    const QImage& image = picture_->image;
    const QRect shown = image.rect() & rect();
    p.drawImage(shown, image, shown);
}

}  // namespace forms::qt
