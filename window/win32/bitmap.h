// A picture the game loaded, as GDI draws it: a device-independent bitmap
// of plain 32-bit pixels, top row first, that a picture box paints a pixel
// of the picture to a pixel of the design.
#pragma once

#include "decoded.h"

#include <windows.h>

#include <string>

namespace forms::win32 {

class Dib : public forms::Decoded {
public:
    Dib(std::string file, Raster raster);
    int width() const { return raster.width; }
    int height() const { return raster.height; }

    // With its top-left corner at the box's, clipped at the box, scaled
    // with the window: one picture pixel to one pixel at 96 dpi.
    void draw(HDC dc, const RECT& box, int dpi) const;

private:
    BITMAPINFO info_;
};

}  // namespace forms::win32
