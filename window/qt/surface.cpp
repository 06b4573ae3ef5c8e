#include "surface.h"

#include <QCloseEvent>
#include <QPainter>

namespace forms::qt {

Surface::Surface(std::function<void()> closed) : closed_(std::move(closed)) {}

void Surface::add_line(const Line& line, QRect pixels, QColor colour)
{
    strokes_.push_back({&line, pixels, colour});
}

// The design's lines lie level or upright, so each is a rectangle one
// pixel across: filled, it stays exactly one logical pixel at any scale.
void Surface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (const Stroke& s : strokes_)
        if (s.line->visible())
            p.fillRect(s.pixels, s.colour);
}

void Surface::closeEvent(QCloseEvent* e)
{
    e->accept();
    closed_();
}

}  // namespace forms::qt
