// The two window icons, in palette colours with hard edges: 16-colour
// icons cannot blend, so every pixel is one colour or transparent.
#include <algorithm>
#include <cmath>

#include "palette.h"
#include "pictures.h"

namespace {

// Designed on a 32-pixel grid and scaled to the icon's size.
Vec at(double x, double y, double k) { return {x * k, y * k}; }

// A rim's width in whole pixels: one for every whole 32 pixels of the
// icon, at least one, so that large icons keep the small ones' look.
double rim(double k) { return std::max(1.0, std::floor(k)); }

std::vector<Vec> scaled(std::vector<Vec> points, double k)
{
    for (Vec& p : points) {
        p = p * k;
    }
    return points;
}

// Where the line from `from` touches the circle on its outer side (+1 right, -1 left).
Vec tangent_point(Vec from, Vec centre, double r, double side)
{
    const Vec d = from - centre;
    const double len = std::hypot(d.x, d.y);
    const double a = std::atan2(d.y, d.x);
    const double b = std::acos(r / len);
    const Vec p = centre + Vec{std::cos(a + b), std::sin(a + b)} * r;
    const Vec q = centre + Vec{std::cos(a - b), std::sin(a - b)} * r;
    return (p.x - q.x) * side > 0 ? p : q;
}

// Two lobes and the lines from each down to the point.
Shape heart(double k)
{
    // Left of centre, to leave room for the shadow.
    const double r = 7.2 * k;
    const Vec tip = at(15, 28, k);
    const Vec right = at(21.2, 10.5, k);
    const Vec left = at(8.8, 10.5, k);
    const Shape lower = polygon({tip, tangent_point(tip, right, r, 1), right, left, tangent_point(tip, left, r, -1)});
    return unite(lower, unite(circle(right, r), circle(left, r)));
}

}  // namespace

void paint_globe(Canvas& c, Vec corner, double k)
{
    const auto fill = [&](const Shape& s, Rgb colour) { c.fill(shift(s, corner), colour); };
    const Vec mid = at(16, 16, k);
    const Shape globe = circle(mid, 16 * k);
    // The sunlit part; what the offset leaves uncovered reads as the shadowed rim.
    const Shape lit = intersect(grow(globe, -rim(k)), circle(mid + at(-1.5, -1.5, k), 15.3 * k));
    fill(globe, vga::dark_blue);
    fill(lit, vga::blue);

    const Shape land = intersect(
        grow(globe, -rim(k)),
        unite(polygon(scaled({{6, 10}, {9, 7}, {13, 7}, {16, 9}, {15, 12}, {12, 14}, {11, 16}, {13, 18},
                              {14, 21}, {12, 25}, {10, 28}, {9, 24}, {8, 20}, {6, 17}, {4, 14}, {4, 11}},
                             k)),
              polygon(scaled({{19, 6}, {23, 5}, {27, 8}, {29, 12}, {28, 16}, {25, 15}, {23, 17}, {25, 20},
                              {24, 24}, {21, 28}, {19, 25}, {19, 20}, {18, 16}, {20, 13}, {18, 10}},
                             k))));
    fill(land, vga::dark_green);
    fill(intersect(land, lit), vga::green);
    fill(circle(at(10, 4.5, k), 1.3 * k), vga::white);
}

Canvas globe_icon(int size)
{
    Canvas c(size, size, 1);
    paint_globe(c, {0, 0}, size / 32.0);
    return c;
}

Canvas heart_icon(int size)
{
    const double k = size / 32.0;
    Canvas c(size, size, 1);
    const Shape shape = heart(k);
    c.fill(shift(shape, at(2, 2, k)), vga::dark_grey);
    c.fill(shape, vga::dark_red);
    c.fill(intersect(grow(shape, -rim(k)), shift(shape, at(-1, -1, k))), vga::red);
    c.fill(ellipse(at(8, 8.5, k), 2.4 * k, 1.8 * k), vga::white);
    return c;
}
