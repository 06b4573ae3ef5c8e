#include "form_window.h"

#include "art.h"

#include <QCloseEvent>
#include <QPainter>

#include <set>

namespace forms::qt {
namespace {

using design::pixels;

// Qt asks its icon for each size it holds times the screen's scale, for
// the desktop's icons: the design's sizes are held for it to ask for, and
// the screen's renditions answer.
QIcon icon(design::Art a, qreal scale)
{
    std::set<const Raster*> images;
    for (const qreal s : {qreal(1), scale})
        for (const Raster* r : art::icon(a, s))
            images.insert(r);
    QIcon icon;
    for (const Raster* r : images)
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(r->pixels.data()), r->width,
                                                 r->height, QImage::Format_ARGB32)));
    return icon;
}

}  // namespace

FormWindow::FormWindow(const design::Frame& f, Window& window) : window_(window)
{
    setWindowTitle(QString::fromLatin1(f.caption));
    // A fixed frame: title bar with icon, system menu and close box.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (f.max_button)
        flags |= Qt::WindowMaximizeButtonHint;
    if (f.min_button)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setWindowIcon(icon(f.icon, devicePixelRatioF()));
    setCursor(f.pointer == design::Pointer::crosshair ? Qt::CrossCursor : Qt::ArrowCursor);
    // The geometry of the client area, not of the frame: the client's
    // corner stands at the design's place every time.
    const QRect client(pixels(f.left), pixels(f.top), pixels(f.client_width), pixels(f.client_height));
    setFixedSize(client.size());
    setGeometry(client);
}

int FormWindow::add_line(QRect pixels, QColor colour)
{
    strokes_.push_back({pixels, colour, true});
    return int(strokes_.size()) - 1;
}

void FormWindow::show_line(int line, bool shown)
{
    strokes_.at(line).shown = shown;
    update(strokes_[line].pixels);
}

// Filled, a line stays exactly one logical pixel across at any scale.
void FormWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (const Stroke& s : strokes_)
        if (s.shown)
            p.fillRect(s.pixels, s.colour);
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    e->accept();
    window_.closed();
}

// Tab and Shift+Tab, and Qt's own moves of the focus, follow the middle's
// tab order.
bool FormWindow::focusNextPrevChild(bool next)
{
    window_.tab(!next);
    return true;
}

}  // namespace forms::qt
