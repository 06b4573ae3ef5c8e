// A picture box: its picture at the picture's own size from the top-left
// corner, clipped at the edges, on Button Face; never scaled, never grown.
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
