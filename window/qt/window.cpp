#include "window.h"

#include "art.h"
#include "design.h"
#include "peers.h"

#include <algorithm>
#include <stdexcept>

namespace forms::qt {
namespace {

using design::pixels;

// Labels, images and lines belong to the window's own surface, beneath
// every picture box, text box and button.
bool beneath(Kind k) { return k == Kind::label || k == Kind::image || k == Kind::line || k == Kind::timer; }

// The order the widgets are made in.  Qt stacks a later sibling in front
// and chains the focus in the order of making, so: the surface's own
// controls first, then the others by their place in the tab order.  That
// puts the right and the lower of two overlapping cells in front on their
// one-pixel seam, so that every cell shows its picture's top-left corner
// and the picture is cut at the right and the bottom, as a picture larger
// than its cell is.
std::vector<const design::Control*> making_order()
{
    std::vector<const design::Control*> order;
    for (const design::Control& d : design::controls())
        order.push_back(&d);
    std::stable_sort(order.begin(), order.end(), [](const design::Control* a, const design::Control* b) {
        if (beneath(a->kind) != beneath(b->kind))
            return beneath(a->kind);
        return !beneath(a->kind) && a->tab < b->tab;
    });
    return order;
}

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
    for (const design::Control* d : making_order()) {
        Control* c = form.find(d->name, d->index);
        if (!c)
            throw std::logic_error(std::string("the form has no ") + d->name);
        peers_.push_back(make_peer(*c, *d, surface_, ticks_held));
    }
}

}  // namespace forms::qt
