#include "bitmap.h"

namespace forms::win32 {
namespace {

// A 32-bit picture of `width` x `height`, top row first, as GDI takes it.
BITMAPINFOHEADER plain(int width, int height)
{
    BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = width;
    h.biHeight = -height;
    h.biPlanes = 1;
    h.biBitCount = 32;
    h.biCompression = BI_RGB;
    return h;
}

}  // namespace

void Bitmap::draw(HDC dc, int x, int y) const
{
    BITMAPINFO info{};
    info.bmiHeader = plain(width, height);
    SetDIBitsToDevice(dc, x, y, width, height, 0, 0, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
}

}  // namespace forms::win32
