#include "built_in_art.h"

#include "art.h"
#include "bitmap.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>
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

}  // namespace

// The image of the file for the size that is nearest it, scaled to it.
HICON art_icon(design::Art a, int size)
{
    static std::map<std::tuple<design::Art, int>, HICON> made;
    HICON& icon = made[{a, size}];
    if (icon)
        return icon;
    // The design's file's images come first, then the dense screens' file's.
    const std::vector<const Raster*> plain = art::icon(a, 1), both = art::icon(a, 2);
    const Raster* nearest = nullptr;
    for (auto it = size > 32 ? both.begin() + plain.size() : plain.begin(); it != (size > 32 ? both.end() : plain.end()); ++it)
        if (!nearest || std::abs((*it)->width - size) < std::abs(nearest->width - size))
            nearest = *it;
    if (!nearest)
        return nullptr;
    HICON own = icon_of(*nearest);
    icon = nearest->width == size ? own : static_cast<HICON>(CopyImage(own, IMAGE_ICON, size, size, LR_COPYDELETEORG));
    return icon;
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
    // The largest image of the icon, scaled by its mask and colours.
    if (HICON icon = art_icon(a, picture.width))
        DrawIconEx(dc, box.left, box.top, icon, w, h, 0, nullptr, DI_NORMAL);
}

}  // namespace forms::win32
