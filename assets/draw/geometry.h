// Shapes as signed distances, so one shape gives its fill, its outline
// (grown) and its shadow (shifted) without being described three times.
#pragma once

#include <functional>
#include <vector>

struct Vec {
    double x = 0;
    double y = 0;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }

// Distance in pixels to the edge: negative inside.  Only values near the
// edge need be exact; farther out the sign is what counts.
using Shape = std::function<double(Vec)>;

Shape everywhere();
Shape circle(Vec centre, double r);
Shape ellipse(Vec centre, double rx, double ry);
Shape box(Vec centre, double half_w, double half_h);
Shape polygon(std::vector<Vec> corners);
// A line through the points with round ends and joints, of the given width.
Shape stroke(std::vector<Vec> points, double width);
// The half planes above and below the line at height y.
Shape above(double y);
Shape below(double y);

Shape unite(Shape a, Shape b);
// A union whose inner corners are rounded over about `radius` pixels.
Shape blend(Shape a, Shape b, double radius);
Shape intersect(Shape a, Shape b);
Shape grow(Shape s, double by);
Shape shift(Shape s, Vec by);
Shape rotate(Shape s, Vec pivot, double radians);
// Fur tufts round the edge, pointing away from centre.
Shape furry(Shape s, Vec centre, int tufts, double depth);

// Points on an elliptic arc, for curved strokes; angles in radians, y down.
std::vector<Vec> arc(Vec centre, double rx, double ry, double from, double to, int steps);
