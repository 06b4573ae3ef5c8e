#include "stretch_image.h"

#include <QPainter>

namespace forms::qt {

StretchImage::StretchImage(std::function<QImage(qreal)> picture, std::optional<QColor> border, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)), border_(border)
{
    setCursor(Qt::ArrowCursor);
}

void StretchImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect inside = rect();
    if (border_) {
        // Filled, not stroked, so that it stays one logical pixel at any scale.
        p.fillRect(inside.x(), inside.y(), inside.width(), 1, *border_);
        p.fillRect(inside.x(), inside.bottom(), inside.width(), 1, *border_);
        p.fillRect(inside.x(), inside.y(), 1, inside.height(), *border_);
        p.fillRect(inside.right(), inside.y(), 1, inside.height(), *border_);
        inside.adjust(1, 1, -1, -1);
    }
    // For the screen the window stands on now.
    p.drawImage(inside, picture_(devicePixelRatioF()));
}

}  // namespace forms::qt
