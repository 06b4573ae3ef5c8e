#include "caption_label.h"

#include <QPainter>

namespace forms::qt {

void CaptionLabel::set_caption(const QString& caption)
{
    caption_ = caption;
    update();
}

// The background is filled by the widget itself (autoFillBackground).
void CaptionLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, caption_);
}

}  // namespace forms::qt
