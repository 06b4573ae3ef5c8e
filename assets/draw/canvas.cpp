#include "canvas.h"

Rgb mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Canvas::Canvas(int width, int height, int samples, int scale)
    : width_(width), height_(height), samples_(samples), scale_(scale),
      colour_(static_cast<std::size_t>(width) * height), opacity_(colour_.size(), 0.0)
{
}

double Canvas::coverage(const Shape& s, int x, int y) const
{
    const double d = s({(x + 0.5) / scale_, (y + 0.5) / scale_});
    // Pixels well clear of the edge need no sampling; the margin allows for
    // the shapes whose distance is only approximate.
    if (samples_ == 1 || d > 2 || d < -2) {
        return d < 0 ? 1 : 0;
    }
    int inside = 0;
    for (int j = 0; j < samples_; ++j) {
        for (int i = 0; i < samples_; ++i) {
            if (s({(x + (i + 0.5) / samples_) / scale_, (y + (j + 0.5) / samples_) / scale_}) < 0) {
                ++inside;
            }
        }
    }
    return static_cast<double>(inside) / (samples_ * samples_);
}

void Canvas::fill(const Shape& s, const Paint& paint, double opacity)
{
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const double a = coverage(s, x, y) * opacity;
            if (a <= 0) {
                continue;
            }
            const std::size_t i = index(x, y);
            const double under = opacity_[i] * (1 - a);
            opacity_[i] = a + under;
            // Weighted by opacity, so what is painted on a clear pixel keeps its colour.
            colour_[i] = mix(colour_[i], paint({(x + 0.5) / scale_, (y + 0.5) / scale_}), a / opacity_[i]);
        }
    }
}

void Canvas::fill(const Shape& s, Rgb colour, double opacity)
{
    fill(s, [colour](Vec) { return colour; }, opacity);
}
