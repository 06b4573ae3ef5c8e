// A picture the game loaded, as GDI draws it: its decoded pixels, plain
// 32-bit, top row first, a pixel of the picture to a pixel of the design.
#pragma once

#include "bmp.h"

#include <windows.h>

namespace forms::win32 {

// With its top-left corner at the box's, clipped at the box, scaled with
// the window: one picture pixel to one pixel at 96 dpi.
void draw(HDC dc, const Raster& raster, const RECT& box, int dpi);

// The raster as GDI takes it, `width` x `height`.
BITMAPINFO bitmap_info(int width, int height);

}  // namespace forms::win32
