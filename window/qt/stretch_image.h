// An image: its built-in picture stretched to fill the box, width and
// height each on their own, inside a one-pixel border when it has one:
// the picture for the screen it stands on.  Transparent parts show the
// window behind.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

namespace forms::qt {

class StretchImage : public QWidget {
public:
    // `picture` gives the picture for a screen of a scale, device pixels
    // to a logical pixel.
    StretchImage(std::function<QImage(qreal)> picture, std::optional<QColor> border, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<QImage(qreal)> picture_;
    std::optional<QColor> border_;
};

}  // namespace forms::qt
