// The pictures the game loads at run time, decoded (bmp.h) into plain
// 32-bit pixels that a picture box paints one to one.
#pragma once

#include "forms.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace forms::win32 {

class Bitmap : public forms::Image {
public:
    Bitmap(std::string file, int width, int height, std::vector<std::uint32_t> pixels)
        : forms::Image(std::move(file)), width(width), height(height), pixels(std::move(pixels))
    {
    }
    const int width, height;
    const std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB, top row first

    // At its own size with its top-left corner at x, y; the DC clips it.
    void draw(HDC dc, int x, int y) const;
};

}  // namespace forms::win32
