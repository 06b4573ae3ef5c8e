#include "picture_view.h"

#include <QPainter>

namespace forms::qt {

void PictureView::show_picture(const QImage& image)
{
    image_ = image;
    update();
}

// One picture pixel to one logical pixel; the painter clips at the box.
void PictureView::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(QPoint(0, 0), image_);
}

}  // namespace forms::qt
