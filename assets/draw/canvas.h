// A picture in progress: colour and opacity per pixel, painted shape by shape.
#pragma once

#include <functional>
#include <vector>

#include "geometry.h"

// Channels from 0 to 255.
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

Rgb mix(Rgb a, Rgb b, double t);

using Paint = std::function<Rgb(Vec)>;

class Canvas {
public:
    // samples per pixel side: 1 gives hard edges, as 16-colour icons need;
    // more smooth the edges.  `scale` canvas pixels to a pixel of the shapes
    // draws a picture designed at 96 dpi for a denser screen, from the same
    // shapes.  The canvas starts fully transparent.
    Canvas(int width, int height, int samples, int scale = 1);

    void fill(const Shape& s, const Paint& paint, double opacity = 1);
    void fill(const Shape& s, Rgb colour, double opacity = 1);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb colour(int x, int y) const { return colour_[index(x, y)]; }
    double opacity(int x, int y) const { return opacity_[index(x, y)]; }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    double coverage(const Shape& s, int x, int y) const;

    int width_;
    int height_;
    int samples_;
    double scale_;
    std::vector<Rgb> colour_;
    std::vector<double> opacity_;
};
