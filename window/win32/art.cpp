/*
 * Loads the built-in pictures from the program's resources and stretches them into a box. The
 * bitmap and icon getters share one cache in load, so callers get a shared handle and must not
 * destroy it.
 */
#include "art.h"

#include "art_ids.h"

#include <map>
#include <tuple>

namespace forms::win32 {
namespace {

int resource(design::Art a, bool dense)
{
    switch (a) {
    case design::Art::globe: return dense ? ART_GLOBE_2X : ART_GLOBE;
    case design::Art::heart: return dense ? ART_HEART_2X : ART_HEART;
    case design::Art::startup: return dense ? ART_STARTUP_2X : ART_STARTUP;
    case design::Art::none: break;
    }
    return 0;
}

HANDLE load(design::Art a, bool dense, UINT type, int size)
{
    // The type is not in the key: bitmaps are kept under size 0, at which LoadImageW uses the
    // resource's own size. A failed load stays null and is tried again at the next call.
    static std::map<std::tuple<design::Art, bool, int>, HANDLE> loaded;
    HANDLE& h = loaded[{a, dense, size}];
    if (!h && resource(a, dense))
        h = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource(a, dense)), type, size, size,
                       type == IMAGE_BITMAP ? LR_CREATEDIBSECTION : 0);
    return h;
}

}  // namespace

HBITMAP art_bitmap(design::Art a, bool dense) { return static_cast<HBITMAP>(load(a, dense, IMAGE_BITMAP, 0)); }

HICON art_icon(design::Art a, int size) { return static_cast<HICON>(load(a, size > 32, IMAGE_ICON, size)); }

void draw_stretched(HDC dc, design::Art a, const RECT& box, int dpi)
{
    const int w = box.right - box.left, h = box.bottom - box.top;
    // At 120 dpi icons are asked for at 64 pixels, which art_icon takes from the doubled resource;
    // at 96, at 32 from the plain one.
    const bool dense = dpi > 96;
    if (a == design::Art::startup) {
        HBITMAP bitmap = art_bitmap(a, dense);
        BITMAP info;
        if (!bitmap || !GetObjectW(bitmap, sizeof info, &info))
            return;
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, bitmap);
        // Pixel for pixel, as the other backend scales: no smoothing.
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, box.left, box.top, w, h, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
        // The cached bitmap must leave this DC, as it can be selected into only one at a time.
        SelectObject(source, old);
        DeleteDC(source);
        return;
    }
    // The largest image of the icon, scaled by its mask and colours.
    if (HICON icon = art_icon(a, dense ? 64 : 32))
        DrawIconEx(dc, box.left, box.top, icon, w, h, 0, nullptr, DI_NORMAL);
}

}  // namespace forms::win32
