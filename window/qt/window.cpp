#include "window.h"

#include "art.h"
#include "design.h"
#include "peers.h"

#include <stdexcept>

namespace forms::qt {
namespace {

using design::pixels;

void frame(Surface& s)
{
    const design::Window& w = design::window();
    s.setWindowTitle(QString::fromLatin1(w.caption));
    // A fixed frame: title bar with icon, system menu and close box.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (w.max_button)
        flags |= Qt::WindowMaximizeButtonHint;
    if (w.min_button)
        flags |= Qt::WindowMinimizeButtonHint;
    s.setWindowFlags(flags);
    s.setWindowIcon(icon(w.icon));
    s.setCursor(w.pointer == design::Pointer::crosshair ? Qt::CrossCursor : Qt::ArrowCursor);
    // The geometry of the client area, not of the frame: the client's
    // corner stands at the design's place every time.
    const QRect client(pixels(w.left), pixels(w.top), pixels(w.client_width), pixels(w.client_height));
    s.setFixedSize(client.size());
    s.setGeometry(client);
}

}  // namespace

Window::Window(Form& form, std::function<bool()> ticks_held, std::function<void()> closed)
    : surface_(std::move(closed))
{
    frame(surface_);
    // Qt stacks a later sibling in front and chains the focus in the order
    // of making, so the design's making order gives both.
    for (const design::Control* d : design::making_order()) {
        Control* c = form.find(d->name, d->index);
        if (!c)
            throw std::logic_error(std::string("the form has no ") + d->name);
        peers_.push_back(make_peer(*c, *d, surface_, ticks_held));
    }
}

}  // namespace forms::qt
