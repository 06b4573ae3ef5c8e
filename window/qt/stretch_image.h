// An image: its built-in picture stretched to fill the box, width and
// height each on their own, inside a one-pixel border when it has one:
// the picture as designed, or on a denser screen its rendition for dense
// screens.  Transparent parts show the window behind.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <optional>

namespace forms::qt {

class StretchImage : public QWidget {
public:
    StretchImage(QImage plain, QImage dense, std::optional<QColor> border, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage plain_, dense_;
    std::optional<QColor> border_;
};

}  // namespace forms::qt
