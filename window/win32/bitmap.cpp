#include "bitmap.h"

#include <algorithm>

namespace forms::win32 {

BITMAPINFO bitmap_info(int width, int height)
{
    BITMAPINFO info{};
    BITMAPINFOHEADER& h = info.bmiHeader;
    h.biSize = sizeof h;
    h.biWidth = width;
    h.biHeight = -height;
    h.biPlanes = 1;
    h.biBitCount = 32;
    h.biCompression = BI_RGB;
    return info;
}

// The decoded pixels, 0xFFRRGGBB, are already the bytes blue, green, red
// and a fourth that GDI leaves alone: they are drawn as they are.  Only the
// picture pixels that reach into the box are drawn.  At a whole scale each
// is a square of screen pixels, crisp; between whole scales a smoothed
// picture keeps its columns and rows all alike.
void draw(HDC dc, const Raster& raster, const RECT& box, int dpi)
{
    const BITMAPINFO info = bitmap_info(raster.width, raster.height);
    // Rounded up: a picture pixel the box shows in part is drawn too.
    auto shown = [dpi](int size, long box) { return std::min(size, int((box * 96 + dpi - 1) / dpi)); };
    const int shown_w = shown(raster.width, box.right - box.left), shown_h = shown(raster.height, box.bottom - box.top);
    if (dpi % 96) {
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
    } else {
        SetStretchBltMode(dc, COLORONCOLOR);
    }
    // The source rectangle's top counts up from the picture's bottom row,
    // top-down picture or not: its top rows are those above height - shown.
    StretchDIBits(dc, box.left, box.top, shown_w * dpi / 96, shown_h * dpi / 96, 0, raster.height - shown_h, shown_w,
                  shown_h, raster.pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace forms::win32
