// The pictures the game loads at run time: BMP files, decoded into plain
// 32-bit pixels that a picture box paints, a pixel of the picture to a
// pixel of the design.
#pragma once

#include "forms.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace forms::win32 {

class Bitmap : public forms::Image {
public:
    Bitmap(std::string file, int width, int height, std::vector<std::uint32_t> pixels)
        : forms::Image(std::move(file)), width(width), height(height), pixels(std::move(pixels))
    {
    }
    const int width, height;
    const std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, top row first

    // With its top-left corner at the box's, clipped at the box, scaled
    // with the window: one picture pixel to one pixel at 96 dpi.
    void draw(HDC dc, const RECT& box, int dpi) const;
};

// More would take the memory or the time of the game; no cell needs more.
constexpr std::int64_t max_pixels = 16'000'000;

// Decodes the bytes of a BMP file into `width`, `height` and `pixels`.
// Returns "" or why they are no picture here, in the words the player reads.
std::string decode_bmp(const std::vector<unsigned char>& bytes, int& width, int& height,
                       std::vector<std::uint32_t>& pixels);

}  // namespace forms::win32
