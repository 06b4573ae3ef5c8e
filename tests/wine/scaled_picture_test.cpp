// A cell's picture on a denser screen: a picture pixel to a pixel of the
// design, its top-left corner at the box's, clipped at the box, however
// large the picture.
#include "win32/bitmap.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF grey = RGB(192, 192, 192), red = RGB(255, 0, 0), blue = RGB(0, 0, 255), green = RGB(0, 255, 0);

// 100 x 70, wider than tall, so that the rows a cell shows are counted
// from the picture's height and not its width: the top-left pixel red, the
// rest of the first 41 x 41 blue, and green beyond, which a cell never shows.
forms::Raster picture()
{
    forms::Raster r{100, 70, {}};
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            r.pixels.push_back(x == 0 && y == 0 ? 0xFFFF0000 : x < 41 && y < 41 ? 0xFF0000FF : 0xFF00FF00);
    return r;
}

struct Case {
    int dpi, cell;  // a cell's 615 twips at the dpi
};

}  // namespace

TEST(Win32ScaledPicture, FillsTheCellAtTheWindowsScaleAndStopsAtItsEdges)
{
    const forms::Raster p = picture();
    for (const Case c : {Case{96, 41}, Case{144, 61}, Case{192, 82}}) {
        SCOPED_TRACE(c.dpi);
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HBITMAP target = CreateCompatibleBitmap(screen, 200, 200);
        HGDIOBJ old = SelectObject(dc, target);
        const RECT all{0, 0, 200, 200}, box{10, 10, 10 + c.cell, 10 + c.cell};
        HBRUSH ground = CreateSolidBrush(grey);
        FillRect(dc, &all, ground);
        forms::win32::draw(dc, p, box, c.dpi);
        const int scale = c.dpi / 96;
        if (c.dpi % 96 == 0) {
            // Crisp: the first picture pixel a square of whole pixels.
            for (int d = 0; d < scale; ++d)
                EXPECT_EQ(GetPixel(dc, 10 + d, 10 + d), red) << d;
            EXPECT_EQ(GetPixel(dc, 10 + scale, 10 + scale), blue);
        }
        // The cell's far corner shows the picture's pixel 40, 40 at any scale.
        EXPECT_EQ(GetPixel(dc, box.right - 1, box.bottom - 1), blue);
        // Nothing beyond the box: not the picture's green, not its blue.
        EXPECT_EQ(GetPixel(dc, box.right, box.top + 5), grey);
        EXPECT_EQ(GetPixel(dc, box.left + 5, box.bottom), grey);
        EXPECT_EQ(GetPixel(dc, box.right + 20, box.bottom + 20), grey);
        SelectObject(dc, old);
        DeleteObject(ground);
        DeleteObject(target);
        DeleteDC(dc);
        ReleaseDC(nullptr, screen);
    }
}
