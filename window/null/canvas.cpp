/*
 * Paints rectangles, block letters and pictures into an array of device pixels. Callers give
 * design pixels, and each drawing method multiplies by the scale before it writes through put(),
 * which clips. Nothing is blended: a later write replaces an earlier one.
 */
#include "canvas.h"

#include "classic_scheme.h"

namespace forms::null {

using design::font_pixels;

// The pixel count uses the scaled members, so they must stay declared before the pixels. 100 by 50
// at scale 2 holds 200 by 100.
Canvas::Canvas(int width, int height, int scale, std::uint32_t colour)
    : width_(width * scale), height_(height * scale), scale_(scale),
      pixels_(std::size_t(width_) * height_, classic::rgb(colour))
{
}

void Canvas::put(int x, int y, std::uint32_t rgb)
{
    // Without the test of `x`, a write past the right edge would land in the next row.
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
        pixels_[std::size_t(y) * width_ + x] = rgb;
}

void Canvas::fill(Rect r, design::Colour c)
{
    const std::uint32_t rgb = classic::rgb(c);
    // At scale 2, a rectangle from x 1 of width 3 covers device columns 2 to 7. A width or height
    // of zero or less paints nothing.
    for (int y = r.y * scale_; y < (r.y + r.height) * scale_; ++y)
        for (int x = r.x * scale_; x < (r.x + r.width) * scale_; ++x)
            put(x, y, rgb);
}

void Canvas::bevel(Rect r, design::Colour outer_upper, design::Colour outer_lower, design::Colour inner_upper,
                   design::Colour inner_lower)
{
    const int x = r.x, y = r.y, w = r.width, h = r.height;
    // The upper strips stop a pixel short, leaving the top-right and bottom-left corners to the
    // lower colour.
    fill({x, y, w - 1, 1}, outer_upper);
    fill({x, y, 1, h - 1}, outer_upper);
    fill({x, y + h - 1, w, 1}, outer_lower);
    fill({x + w - 1, y, 1, h}, outer_lower);
    fill({x + 1, y + 1, w - 3, 1}, inner_upper);
    fill({x + 1, y + 1, 1, h - 3}, inner_upper);
    fill({x + 1, y + h - 2, w - 2, 1}, inner_lower);
    fill({x + w - 2, y + 1, 1, h - 2}, inner_lower);
}

int Canvas::letters_width(const std::string& text, const design::Font& f)
{
    // Counted in bytes, at the same advance as letters(): 3 letters at 11 pixels take 3 * (5 + 1)
    // = 18.
    return int(text.size()) * (font_pixels(f) / 2 + 1);
}

void Canvas::letters(const std::string& text, const design::Font& f, int x, int y, design::Colour c)
{
    const int size = font_pixels(f), advance = size / 2 + 1;
    for (char letter : text) {
        if (letter != ' ')
            fill({x, y + size / 4, size / 2, size * 3 / 5}, c);
        x += advance;
    }
}

void Canvas::picture(const Raster& raster, Rect box)
{
    // A picture smaller than the box is not enlarged, and the rest of the box keeps what it had.
    const int w = std::min(raster.width, box.width), h = std::min(raster.height, box.height);
    for (int y = 0; y < h * scale_; ++y)
        for (int x = 0; x < w * scale_; ++x)
            put(box.x * scale_ + x, box.y * scale_ + y,
                raster.pixels[std::size_t(y / scale_) * raster.width + x / scale_] & 0xFFFFFF);
}

void Canvas::stretched(const Raster& raster, Rect box)
{
    const int w = box.width * scale_, h = box.height * scale_;
    if (raster.width == 0 || raster.height == 0)
        return;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The nearest pixel by whole division: 2 columns over 6 give 0, 0, 0, 1, 1, 1. An
            // empty box never gets here to divide by zero.
            const std::uint32_t p =
                raster.pixels[std::size_t(y * raster.height / h) * raster.width + std::size_t(x * raster.width / w)];
            // Any top byte but zero paints the pixel in full.
            if (p >> 24)
                put(box.x * scale_ + x, box.y * scale_ + y, p & 0xFFFFFF);
        }
}

}  // namespace forms::null
