// The start-up picture: the title over the Wuzzet rising from its hole.
#include <algorithm>

#include "hole.h"
#include "lettering.h"
#include "pictures.h"
#include "wuzzet.h"

namespace {

constexpr Rgb backdrop{192, 192, 192};

// Shadow, brown edge and face go on in that order, since each later fill covers part of the one
// before.
void draw_title(Canvas& c)
{
    const Shape title = lettering("Mr. Wuzzet", {70, 4}, 2.8, 1.15);
    const Shape edge = grow(title, 1.6);
    c.fill(shift(edge, {1.5, 1.5}), Rgb{96, 96, 96}, 0.6);
    c.fill(edge, Rgb{72, 36, 8});
    c.fill(title, [](Vec p) {
        // The gradient runs down the letters: pure yellow to y = 6, halfway at y = 15, full orange
        // from y = 24.
        return mix(Rgb{255, 242, 90}, Rgb{250, 186, 16}, std::clamp((p.y - 6) / 18, 0.0, 1.0));
    });
}

}  // namespace

Canvas startup_picture(int scale)
{
    // Only the canvas takes the scale; the coordinates below stay in the 140 x 129 design.
    Canvas c(140 * scale, 129 * scale, 6, scale);
    c.fill(everywhere(), backdrop);
    const Vec hole{70, 107};
    const double rx = 54;
    const double ry = 12;
    draw_hole(c, hole, rx, ry, Rgb{40, 40, 40});
    const double r = 31;
    draw_wuzzet(c, {70, 69}, r, out_of_hole(hole, rx, ry));
    for (const double side : {-1.0, 1.0}) {
        draw_paw(c, {hole.x + side * 25, hole.y + ry - 2}, r);
    }
    draw_title(c);
    return c;
}
