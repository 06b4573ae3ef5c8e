// The window's pixels in memory: what a screen would show of the client
// area, `scale` device pixels to a pixel of the design.
#pragma once

#include "bmp.h"
#include "design.h"

#include <cstdint>
#include <string>
#include <vector>

namespace forms::null {

using design::Rect;

class Canvas {
public:
    Canvas(int width, int height, int scale, std::uint32_t colour);

    int width() const { return width_; }
    int height() const { return height_; }
    int scale() const { return scale_; }
    // 0xRRGGBB, top row first, in device pixels.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

    // In pixels of the design, clipped at the canvas.
    void fill(Rect r, design::Colour c);
    // Two rings of one pixel: the outer one's upper-left and lower-right
    // colours, then the inner one's, as the classic look's bevels.
    void bevel(Rect r, design::Colour outer_upper, design::Colour outer_lower, design::Colour inner_upper,
               design::Colour inner_lower);
    // Each letter a block of the font's size, from `x`, `y`.
    void letters(const std::string& text, const design::Font& f, int x, int y, design::Colour c);
    // The width of letters() of `text`.
    static int letters_width(const std::string& text, const design::Font& f);
    // A picture pixel to a pixel of the design, from the top-left corner
    // of `box`, clipped at it.
    void picture(const Raster& raster, Rect box);
    // Stretched over `box`; what is transparent leaves what lies beneath.
    void stretched(const Raster& raster, Rect box);

private:
    void put(int x, int y, std::uint32_t rgb);  // device pixels

    int width_, height_, scale_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace forms::null
