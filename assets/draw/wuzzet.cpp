#include "wuzzet.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Rgb outline{62, 32, 14};
constexpr Rgb fur_light{222, 158, 88};
constexpr Rgb fur{176, 106, 50};
constexpr Rgb fur_dark{118, 64, 28};
constexpr Rgb muzzle{240, 206, 150};
constexpr Rgb pink{238, 132, 128};
constexpr Rgb white{255, 255, 255};
constexpr Rgb pupil{24, 16, 12};
constexpr Rgb mouth{112, 28, 24};

// Lines must stay a pixel wide in the cells and about two in the start-up picture.
double line_width(double r) { return std::max(1.0, r * 0.07); }

// Lit from the upper left.
Paint fur_paint(Vec head, double r)
{
    const Vec light = head + Vec{-0.4 * r, -0.5 * r};
    return [=](Vec p) {
        const double t = std::min(1.0, std::hypot(p.x - light.x, p.y - light.y) / (2.2 * r));
        return t < 0.45 ? mix(fur_light, fur, t / 0.45) : mix(fur, fur_dark, (t - 0.45) / 0.55);
    };
}

void draw_outlined(Canvas& c, const Shape& s, const Paint& paint, double line)
{
    c.fill(grow(s, line), outline);
    c.fill(s, paint);
}

void draw_eye(Canvas& c, Vec centre, double r, double line, double inward)
{
    draw_outlined(c, ellipse(centre, 0.26 * r, 0.32 * r), [](Vec) { return white; }, line * 0.9);
    // Pupils a little inward and down: looking at the player.
    const Vec p = centre + Vec{inward * 0.04 * r, 0.05 * r};
    c.fill(circle(p, 0.2 * r), pupil);
    // Centred on a pixel, so that even in a cell the glint is one clean white dot.
    const Vec glint = p + Vec{-0.06 * r, -0.05 * r};
    c.fill(circle({std::floor(glint.x) + 0.5, std::floor(glint.y) + 0.5}, std::max(0.7, 0.07 * r)), white);
    // The second glint only blurs the pupil at cell size.
    if (r > 20) {
        c.fill(circle(p + Vec{0.07 * r, 0.07 * r}, 0.03 * r), white);
    }
}

}  // namespace

void draw_wuzzet(Canvas& c, Vec head, double r, const Shape& visible)
{
    const double line = line_width(r);
    const Paint coat = fur_paint(head, r);
    auto show = [&](const Shape& s) { return intersect(s, visible); };

    for (const double side : {-1.0, 1.0}) {
        const Vec ear = head + Vec{side * 0.7 * r, -0.72 * r};
        draw_outlined(c, show(circle(ear, 0.27 * r)), coat, line);
        c.fill(show(circle(ear + Vec{side * 0.05 * r, -0.05 * r}, 0.14 * r)), pink);
    }

    // Pear-shaped: the belly a little wider than the head.
    const Vec belly = head + Vec{0, 1.25 * r};
    const Shape body = furry(blend(circle(head, r), ellipse(belly, 1.05 * r, 1.05 * r), 0.4 * r), head, 22, 0.07 * r);
    c.fill(show(grow(body, line)), outline);
    c.fill(show(body), coat);
    c.fill(show(ellipse(belly + Vec{0, 0.15 * r}, 0.55 * r, 0.5 * r)), muzzle, 0.8);

    c.fill(show(ellipse(head + Vec{0, 0.36 * r}, 0.44 * r, 0.28 * r)), muzzle);
    for (const double side : {-1.0, 1.0}) {
        c.fill(show(ellipse(head + Vec{side * 0.6 * r, 0.26 * r}, 0.14 * r, 0.1 * r)), pink, 0.6);
        draw_eye(c, head + Vec{side * 0.36 * r, -0.2 * r}, r, line, -side);
    }

    c.fill(ellipse(head + Vec{0, 0.2 * r}, 0.11 * r, 0.075 * r), outline);
    const Vec smile = head + Vec{0, 0.34 * r};
    const Shape open = intersect(ellipse(smile, 0.21 * r, 0.18 * r), below(smile.y));
    c.fill(open, mouth);
    c.fill(intersect(open, circle(smile + Vec{0, 0.2 * r}, 0.12 * r)), pink);
}

void draw_paw(Canvas& c, Vec at, double r)
{
    const double line = line_width(r);
    const Shape paw = ellipse(at, 0.24 * r, 0.16 * r);
    draw_outlined(c, paw, fur_paint(at, 0.5 * r), line);
    for (const double dx : {-0.08, 0.08}) {
        c.fill(stroke({at + Vec{dx * r, 0.02 * r}, at + Vec{dx * r, 0.16 * r}}, line * 0.8), outline);
    }
}
