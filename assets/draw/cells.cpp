// The grid cells: grass with a mound and a hole, the Wuzzet in it or not.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "hole.h"
#include "pictures.h"
#include "wuzzet.h"

namespace {

constexpr int size = 41;
constexpr Vec hole_centre{20.5, 26};
constexpr double hole_rx = 16.5;
constexpr double hole_ry = 6.5;

// Fixed per-pixel noise, so the grass has texture yet redraws identically.
double noise(int x, int y)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

Canvas ground()
{
    Canvas c(size, size, 6);
    c.fill(everywhere(), [](Vec p) {
        const double n = noise(static_cast<int>(p.x), static_cast<int>(p.y));
        return mix(Rgb{84, 150, 56}, Rgb{112, 178, 72}, n * n);
    });
    // Tufts where the mound leaves the grass showing.
    for (const Vec t : {Vec{4, 7}, Vec{31, 5}, Vec{14, 3}, Vec{37, 14}, Vec{3, 38}, Vec{36, 39}}) {
        c.fill(stroke({t + Vec{-1.5, -2}, t, t + Vec{1.5, -2}}, 0.9), Rgb{58, 118, 40});
        c.fill(stroke({t + Vec{0, -2.8}, t}, 0.9), Rgb{58, 118, 40});
    }
    const Vec mound{hole_centre.x, hole_centre.y + 1};
    c.fill(ellipse(mound + Vec{0.5, 1.5}, 19, 10), Rgb{40, 90, 30}, 0.5);
    c.fill(ellipse(mound, 19, 10), [](Vec p) {
        return mix(Rgb{170, 122, 74}, Rgb{116, 78, 44}, std::clamp((p.y - 17) / 20, 0.0, 1.0));
    });
    draw_hole(c, hole_centre, hole_rx, hole_ry, Rgb{88, 56, 30});
    return c;
}

}  // namespace

Canvas empty_cell()
{
    return ground();
}

Canvas wuzzet_cell()
{
    Canvas c = ground();
    const double r = 12.5;
    draw_wuzzet(c, {hole_centre.x, 21.5}, r, out_of_hole(hole_centre, hole_rx, hole_ry));
    for (const double side : {-1.0, 1.0}) {
        draw_paw(c, {hole_centre.x + side * 10.5, hole_centre.y + hole_ry - 0.5}, r);
    }
    return c;
}
