#include "web_icons.h"

#include "palette.h"
#include "pictures.h"

namespace {

// Smoothed: a phone shows these large, and they need not be 16-colour.
constexpr int smooth = 4;

Canvas globe(int size)
{
    Canvas c(size, size, smooth);
    paint_globe(c, {0, 0}, size / 32.0);
    return c;
}

// The globe on the page's teal, edge to edge, which a home screen may cut
// to a circle or a rounded square: the globe keeps inside the middle 80%,
// the part every such shape leaves.
Canvas home_screen(int size)
{
    Canvas c(size, size, smooth);
    c.fill(everywhere(), vga::dark_cyan);
    const double globe = 0.7 * size;
    const double margin = (size - globe) / 2;
    paint_globe(c, {margin, margin}, globe / 32);
    return c;
}

}  // namespace

std::vector<std::pair<std::string, Canvas>> web_icons()
{
    return {{"globe-192.png", globe(192)},
            {"globe-512.png", globe(512)},
            {"globe-maskable-512.png", home_screen(512)},
            {"apple-touch-icon.png", home_screen(180)}};
}
