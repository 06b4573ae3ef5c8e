#include "window.h"

#include "art.h"
#include "design.h"
#include "peers.h"

namespace forms::qt {
namespace {

using design::pixels;

void frame(Surface& s, const design::Window& w)
{
    s.setWindowTitle(QString::fromLatin1(w.caption));
    // A fixed frame: title bar with icon, system menu and close box.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (w.max_button)
        flags |= Qt::WindowMaximizeButtonHint;
    if (w.min_button)
        flags |= Qt::WindowMinimizeButtonHint;
    s.setWindowFlags(flags);
    s.setWindowIcon(icon(w.icon, s.devicePixelRatioF()));
    s.setCursor(w.pointer == design::Pointer::crosshair ? Qt::CrossCursor : Qt::ArrowCursor);
    // The geometry of the client area, not of the frame: the client's
    // corner stands at the design's place every time.
    const QRect client(pixels(w.left), pixels(w.top), pixels(w.client_width), pixels(w.client_height));
    s.setFixedSize(client.size());
    s.setGeometry(client);
}

}  // namespace

Window::Window(Form& form, DesktopRuntime& rt, std::function<void()> closed) : surface_(std::move(closed))
{
    frame(surface_, rt.design().window);
    // Qt stacks a later sibling in front and chains the focus in the order
    // of making, so the design's making order gives both.
    binding_.emplace(form, rt.design(), [&](Control& c, const design::Control& d) {
        return make_peer(c, d, surface_, rt);
    });
}

}  // namespace forms::qt
