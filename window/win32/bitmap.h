// The pictures the game loads at run time, decoded (bmp.h) into plain
// 32-bit pixels that a picture box paints, a pixel of the picture to a
// pixel of the design.
#pragma once

#include "bmp.h"
#include "forms.h"

#include <windows.h>

#include <string>

namespace forms::win32 {

class Bitmap : public forms::Image {
public:
    Bitmap(std::string file, Raster raster) : forms::Image(std::move(file)), raster(std::move(raster)) {}
    const Raster raster;

    // With its top-left corner at the box's, clipped at the box, scaled
    // with the window: one picture pixel to one pixel at 96 dpi.
    void draw(HDC dc, const RECT& box, int dpi) const;
};

}  // namespace forms::win32
