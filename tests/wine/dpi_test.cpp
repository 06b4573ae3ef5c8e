// The window moved onto screens of other densities: the desktop tells it
// the new dpi and suggests a frame, and the window lays itself out again.
#include "suite_fixture.h"
#include "win32_driver.h"
#include "window_fixture.h"

#include "win32/look.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using conformance::Win32Driver;
using forms::design::pixels;

const forms::design::Control& design_of(const char* name)
{
    for (const auto& d : forms::design::form1().controls)
        if (std::string(d.name) == name)
            return d;
    throw std::logic_error(std::string("no control ") + name);
}

// What the desktop sends as the window goes onto a screen of `to` dpi:
// the frame suggested is the window's own, scaled, as Windows scales it.
// Wine's frame keeps its size, so the client area is left to the window.
void move_onto(HWND window, int from, int to)
{
    RECT r;
    GetWindowRect(window, &r);
    RECT suggested{r.left, r.top, r.left + (r.right - r.left) * to / from, r.top + (r.bottom - r.top) * to / from};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(&suggested));
}

class Win32Dpi : public conformance::Backend {};

}  // namespace

// Through the densities the design is checked at and back to the desktop's
// own, where the window looks as it did when it opened: at 192 dpi, on a
// desktop of 192, that is the window that opened at 192.
TEST_F(Win32Dpi, LaysTheWindowOutAgainAtEachNewDpi)
{
    auto& win32 = static_cast<Win32Driver&>(*driver);
    HWND window = win32.window();
    const int start = screen_dpi();
    struct Child {
        const char* name;
        bool has_font;  // a picture box has none
        HWND h;
    };
    // Found before the first change: the driver looks at the desktop's dpi.
    const std::vector<Child> children{{"go", true, win32.child("go")},
                                      {"txt_score", true, win32.child("txt_score")},
                                      {"Picture9", false, win32.child("Picture9")}};
    // The finish picture in the middle cell: a picture scaled with the window.
    form.get<forms::PictureBox>("Picture5").set_picture(rt.load_picture(PICTURES_DIR "/win.bmp"));
    const Shot opened(window);
    const forms::design::Frame& w = forms::design::form1().frame;

    int dpi = start;
    for (const int to : {192, 144, 96, start}) {
        if (to == dpi)
            continue;
        SCOPED_TRACE(testing::Message() << dpi << " to " << to << " dpi");
        RECT before;
        GetWindowRect(window, &before);
        move_onto(window, dpi, to);
        dpi = to;

        RECT frame, client;
        GetWindowRect(window, &frame);
        GetClientRect(window, &client);
        EXPECT_EQ(frame.left, before.left) << "not where the desktop suggests";
        EXPECT_EQ(frame.top, before.top) << "not where the desktop suggests";
        EXPECT_EQ(client.right, pixels(w.client_width, dpi));
        EXPECT_EQ(client.bottom, pixels(w.client_height, dpi));
        // The frame's icon drawn for the density, not the desktop's blown up.
        ICONINFO icon{};
        ASSERT_TRUE(GetIconInfo(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0)), &icon));
        BITMAP colours{};
        GetObjectW(icon.hbmColor, sizeof colours, &colours);
        DeleteObject(icon.hbmColor);
        DeleteObject(icon.hbmMask);
        EXPECT_EQ(colours.bmWidth, GetSystemMetrics(SM_CXSMICON) * dpi / start);

        for (const Child& c : children) {
            SCOPED_TRACE(c.name);
            const auto& d = design_of(c.name);
            RECT r;
            GetWindowRect(c.h, &r);
            MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
            const RECT want = box(pixels(d.left, dpi), pixels(d.top, dpi), pixels(d.width, dpi), pixels(d.height, dpi));
            EXPECT_TRUE(EqualRect(&r, &want)) << r.left << "," << r.top << " " << r.right - r.left << "x"
                                              << r.bottom - r.top;
            if (!c.has_font)
                continue;
            // A font freed with the old dpi would be no font at all.
            auto font = reinterpret_cast<HFONT>(SendMessageW(c.h, WM_GETFONT, 0, 0));
            LOGFONTW asked{};
            ASSERT_TRUE(font && GetObjectW(font, sizeof asked, &asked));
            EXPECT_EQ(asked.lfHeight, -forms::design::font_pixels(d.font, dpi));
        }
        // The surface's own controls, drawn where they now are: every line
        // whole, one pixel across, in its colour.
        const Shot now(window);
        for (const auto& d : forms::design::form1().controls)
            if (d.kind == forms::Kind::line) {
                const int x = pixels(std::min(d.x1, d.x2), dpi), y = pixels(std::min(d.y1, d.y2), dpi);
                const RECT line{x, y, pixels(std::max(d.x1, d.x2), dpi) + 1, pixels(std::max(d.y1, d.y2), dpi) + 1};
                EXPECT_TRUE(now.all(line, forms::win32::colour(forms::design::fore(d)))) << d.name;
            }
    }

    // Pixel for pixel: the surface's labels, lines and images, the art
    // drawn for the density, the children, their text and the picture.
    const Shot again(window);
    ASSERT_EQ(again.width(), opened.width());
    ASSERT_EQ(again.height(), opened.height());
    int differ = 0;
    POINT first{-1, -1};
    for (int y = 0; y < opened.height(); ++y)
        for (int x = 0; x < opened.width(); ++x)
            if (again.at(x, y) != opened.at(x, y) && differ++ == 0)
                first = {x, y};
    EXPECT_EQ(differ, 0) << "first at " << first.x << "," << first.y;
}
