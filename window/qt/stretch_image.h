// An image: its built-in picture stretched to fill the box, width and
// height each on their own, inside a one-pixel border when it has one.
// Transparent parts show the window behind.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <optional>

namespace forms::qt {

class StretchImage : public QWidget {
public:
    StretchImage(QImage image, std::optional<QColor> border, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage image_;
    std::optional<QColor> border_;
};

}  // namespace forms::qt
