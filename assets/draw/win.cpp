// The won-game cell: a smiling gold star in a burst of rays and confetti.
#include <cmath>
#include <numbers>

#include "pictures.h"

namespace {

// Angles are in radians; y grows downwards in the cell, so -pi / 2 points straight up.
constexpr double pi = std::numbers::pi;
// Rays and star share this point, one pixel below the middle of the 41-pixel cell: the star's top
// tip reaches 16 above it, its lowest tips only about 13 below.
constexpr Vec centre{20.5, 21.5};

Vec polar(double radius, double angle) { return centre + Vec{radius * std::cos(angle), radius * std::sin(angle)}; }

void draw_rays(Canvas& c)
{
    c.fill(everywhere(), [](Vec p) {
        // The top corners lie about 29.7 pixels away, so t passes 1 there and needs the cap below.
        const double t = std::hypot(p.x - centre.x, p.y - centre.y) / 29;
        return mix(Rgb{255, 246, 196}, Rgb{255, 170, 70}, std::min(1.0, t));
    });
    // Stepping by 2 gives six wedges, each 30 degrees wide with equal gaps. Radius 40 keeps their
    // far edges outside the cell.
    for (int i = 0; i < 12; i += 2) {
        const double a = -pi / 2 + i * pi / 6;
        c.fill(polygon({centre, polar(40, a - pi / 12), polar(40, a + pi / 12)}), Rgb{255, 255, 255}, 0.5);
    }
}

struct Piece {
    Vec at;
    double angle;
    Rgb colour;
};

void draw_confetti(Canvas& c)
{
    const Piece pieces[] = {
        {{4, 5}, 0.5, {230, 40, 60}},    {{12, 3}, -0.7, {40, 110, 230}}, {{30, 4}, 1.1, {40, 180, 80}},
        {{37, 9}, -0.3, {200, 60, 200}}, {{3, 17}, 1.3, {40, 180, 200}},  {{38, 22}, 0.8, {230, 40, 60}},
        {{5, 30}, -1.0, {40, 110, 230}}, {{36, 33}, -0.5, {40, 180, 80}}, {{9, 38}, 0.3, {200, 60, 200}},
        {{20, 39}, -1.2, {230, 40, 60}}, {{31, 38}, 1.4, {40, 110, 230}}, {{23, 2}, 0.2, {200, 60, 200}},
    };
    for (const Piece& p : pieces) {
        c.fill(rotate(box(p.at, 1.9, 0.9), p.at, p.angle), p.colour);
    }
}

void draw_star(Canvas& c)
{
    constexpr double outer = 16;
    constexpr double inner = 7;
    std::vector<Vec> corners;
    for (int i = 0; i < 10; ++i) {
        corners.push_back(polar(i % 2 ? inner : outer, -pi / 2 + i * pi / 5));
    }
    const Shape star = polygon(corners);
    c.fill(shift(grow(star, 1.2), {1, 1.2}), Rgb{150, 80, 20}, 0.45);
    c.fill(grow(star, 1.2), Rgb{130, 66, 10});
    // Each point is ridged: the half whose edge faces the upper left catches the light.
    for (int i = 0; i < 10; ++i) {
        const Vec a = corners[i];
        const Vec b = corners[(i + 1) % 10];
        // Corners run clockwise on screen. The edge leaving the top tip is about (4, 10), and 4 -
        // 10 is negative, so dark; the edge arriving there is (4, -10), giving 14, so lit.
        const bool lit = (b.x - a.x) - (b.y - a.y) > 0;
        c.fill(polygon({centre, a, b}), lit ? Rgb{255, 228, 80} : Rgb{240, 172, 24});
    }
    // A happy face.
    for (const double side : {-1.0, 1.0}) {
        c.fill(ellipse(centre + Vec{side * 3, -1.5}, 1.2, 1.9), Rgb{80, 40, 10});
    }
    const Vec smile = centre + Vec{0, 2};
    const Shape mouth = intersect(ellipse(smile, 2.8, 2.6), below(smile.y));
    c.fill(mouth, Rgb{110, 30, 20});
    // Clipped to the mouth, so that the tongue cannot spill over the face.
    c.fill(intersect(mouth, circle(smile + Vec{0, 2.6}, 1.5)), Rgb{238, 120, 120});
}

}  // namespace

Canvas win_cell()
{
    Canvas c(41, 41, 6);
    // Back to front: the rays' background fills the whole cell and would cover anything painted
    // earlier.
    draw_rays(c);
    draw_confetti(c);
    draw_star(c);
    return c;
}
