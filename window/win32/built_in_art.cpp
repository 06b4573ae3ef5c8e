#include "built_in_art.h"

#include "art.h"
#include "bitmap.h"

#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace forms::win32 {
namespace {

// An icon of the decoded pixels and the mask of their alpha.
HICON icon_of(const Raster& r)
{
    const BITMAPINFO info = bitmap_info(r.width, r.height);
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP colours = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!colours)
        return nullptr;
    std::memcpy(bits, r.pixels.data(), r.pixels.size() * 4);
    // Rows of whole 16-bit words, set where the picture is transparent.
    const int row = (r.width + 15) / 16 * 2;
    std::vector<unsigned char> mask(std::size_t(row) * r.height, 0);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            if (!(r.pixels[std::size_t(y) * r.width + x] >> 24))
                mask[std::size_t(y) * row + x / 8] |= 0x80 >> (x % 8);
    HBITMAP transparent = CreateBitmap(r.width, r.height, 1, 1, mask.data());
    ICONINFO made{TRUE, 0, 0, transparent, colours};
    HICON icon = CreateIconIndirect(&made);
    DeleteObject(transparent);
    DeleteObject(colours);
    return icon;
}

// Made once for each image and size, kept for the program's life.
HICON icon_at(const Raster& r, int size)
{
    static std::map<std::pair<const Raster*, int>, HICON> made;
    HICON& icon = made[{&r, size}];
    if (icon || r.pixels.empty())
        return icon;
    HICON own = icon_of(r);
    icon = r.width == size ? own : static_cast<HICON>(CopyImage(own, IMAGE_ICON, size, size, LR_COPYDELETEORG));
    return icon;
}

}  // namespace

HICON art_icon(design::Art a, Bar bar, int dpi, int size)
{
    const std::vector<const Raster*> images = art::icon(a, dpi / 96.0);
    return icon_at(*(bar == Bar::title ? images.front() : images.back()), size);
}

void draw_stretched(HDC dc, design::Art a, const RECT& box, int dpi)
{
    const int w = box.right - box.left, h = box.bottom - box.top;
    const Raster& picture = art::picture(a, dpi / 96.0);
    if (a == design::Art::startup) {
        // Pixel for pixel, as the other backends scale: no smoothing.
        const BITMAPINFO info = bitmap_info(picture.width, picture.height);
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchDIBits(dc, box.left, box.top, w, h, 0, 0, picture.width, picture.height, picture.pixels.data(), &info,
                      DIB_RGB_COLORS, SRCCOPY);
        return;
    }
    // The icon's image, scaled by its mask and colours.
    if (HICON icon = icon_at(picture, picture.width))
        DrawIconEx(dc, box.left, box.top, icon, w, h, 0, nullptr, DI_NORMAL);
}

}  // namespace forms::win32
