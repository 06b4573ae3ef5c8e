#include "geometry.h"

#include <algorithm>
#include <cmath>

namespace {

double length(Vec v) { return std::hypot(v.x, v.y); }

double segment_distance(Vec p, Vec a, Vec b)
{
    const Vec ab = b - a;
    const Vec ap = p - a;
    const double len2 = ab.x * ab.x + ab.y * ab.y;
    const double t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0, 1.0) : 0.0;
    return length(ap - ab * t);
}

}  // namespace

Shape everywhere()
{
    return [](Vec) { return -1e9; };
}

Shape circle(Vec centre, double r)
{
    return [=](Vec p) { return length(p - centre) - r; };
}

Shape ellipse(Vec centre, double rx, double ry)
{
    // First-order distance: the implicit value over its gradient.
    return [=](Vec p) {
        const Vec d = p - centre;
        const double q = std::hypot(d.x / rx, d.y / ry);
        const double g = std::hypot(d.x / (rx * rx), d.y / (ry * ry));
        if (q < 1e-9 || g < 1e-12) {
            return -std::min(rx, ry);
        }
        return (q - 1) * q / g;
    };
}

Shape box(Vec centre, double half_w, double half_h)
{
    return [=](Vec p) {
        const double dx = std::abs(p.x - centre.x) - half_w;
        const double dy = std::abs(p.y - centre.y) - half_h;
        return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0);
    };
}

Shape polygon(std::vector<Vec> corners)
{
    return [corners = std::move(corners)](Vec p) {
        double best = 1e9;
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Vec a = corners[i];
            const Vec b = corners[j];
            best = std::min(best, segment_distance(p, a, b));
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        return inside ? -best : best;
    };
}

Shape stroke(std::vector<Vec> points, double width)
{
    return [points = std::move(points), r = width / 2](Vec p) {
        double best = points.size() == 1 ? length(p - points[0]) : 1e9;
        for (std::size_t i = 1; i < points.size(); ++i) {
            best = std::min(best, segment_distance(p, points[i - 1], points[i]));
        }
        return best - r;
    };
}

Shape above(double y)
{
    return [=](Vec p) { return p.y - y; };
}

Shape below(double y)
{
    return [=](Vec p) { return y - p.y; };
}

Shape unite(Shape a, Shape b)
{
    return [=](Vec p) { return std::min(a(p), b(p)); };
}

Shape blend(Shape a, Shape b, double radius)
{
    return [=](Vec p) {
        const double da = a(p);
        const double db = b(p);
        const double h = std::clamp(0.5 + 0.5 * (db - da) / radius, 0.0, 1.0);
        return db + (da - db) * h - radius * h * (1 - h);
    };
}

Shape intersect(Shape a, Shape b)
{
    return [=](Vec p) { return std::max(a(p), b(p)); };
}

Shape grow(Shape s, double by)
{
    return [=](Vec p) { return s(p) - by; };
}

Shape shift(Shape s, Vec by)
{
    return [=](Vec p) { return s(p - by); };
}

Shape rotate(Shape s, Vec pivot, double radians)
{
    const double c = std::cos(radians);
    const double n = std::sin(radians);
    return [=](Vec p) {
        const Vec d = p - pivot;
        return s(pivot + Vec{c * d.x + n * d.y, -n * d.x + c * d.y});
    };
}

Shape furry(Shape s, Vec centre, int tufts, double depth)
{
    return [=](Vec p) {
        const double angle = std::atan2(p.y - centre.y, p.x - centre.x);
        // 1 - |sin| peaks sharply: pointed tips, rounded gaps between them.
        return s(p) - depth * (1 - std::abs(std::sin(angle * tufts / 2)));
    };
}

std::vector<Vec> arc(Vec centre, double rx, double ry, double from, double to, int steps)
{
    std::vector<Vec> points;
    for (int i = 0; i <= steps; ++i) {
        const double a = from + (to - from) * i / steps;
        points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return points;
}
