// The design's fonts and colours on the desktop's, the built-in art.
#include "suite_fixture.h"
#include "win32_driver.h"

#include "win32/built_in_art.h"
#include "win32/look.h"

#include <cstring>

using forms::win32::face_for;

TEST(Win32Look, ColoursAreRgbOrTheDesktopsByIndex)
{
    using forms::win32::colour;
    EXPECT_EQ(colour(0x00800000), RGB(0, 0, 128)) << "red in the lowest byte";
    EXPECT_EQ(colour(0x000080FF), RGB(255, 128, 0));
    for (int index : {0, 1, 5, 8, 14, 15, 18})
        EXPECT_EQ(colour(0x80000000u | index), GetSysColor(index)) << index;
}

struct Caption {
    const char* control;
    int index;
    const char* face;
    int height, weight, charset;
};

// Each control in the design's font, as the desktop made it (that it
// holds its caption whole is the suite's).
using conformance::Backend;

TEST_F(Backend, FontsAreTheDesignsOnWindows)
{
    auto& win32 = static_cast<conformance::Win32Driver&>(*driver);
    auto child = [&win32](const char* name) { return win32.child(name); };
    for (const Caption& c : {
             Caption{"go", -1, "Comic Sans MS", -13, 400, 0},
             Caption{"Command3", -1, "Comic Sans MS", -13, 400, 0},
             Caption{"Command1", -1, "Comic Sans MS", -11, 400, 0},
             Caption{"Command2", -1, "Comic Sans MS", -11, 400, 0},
             Caption{"txt_score", -1, "MS Sans Serif", -11, 400, 0},
             Caption{"beginer", -1, "MS Sans Serif", -11, 400, 0},
         }) {
        SCOPED_TRACE(c.control);
        auto font = reinterpret_cast<HFONT>(SendMessageW(child(c.control), WM_GETFONT, 0, 0));
        LOGFONTW asked{};
        ASSERT_TRUE(font && GetObjectW(font, sizeof asked, &asked));
        EXPECT_EQ(asked.lfHeight, c.height);
        EXPECT_EQ(asked.lfWeight, c.weight);
        EXPECT_EQ(asked.lfCharSet, c.charset);
        EXPECT_EQ(std::wstring(asked.lfFaceName), face_for(c.face, forms::design::stand_in(forms::design::form1(), c.face)));
    }
}

// The faces the desktop lacks have stand-ins; those it has are asked for
// by their own names.
TEST(Win32Look, FacesAreTheDesignsWhereTheDesktopHasThem)
{
    for (const char* face : {"Comic Sans MS", "MS Sans Serif", "Courier New"}) {
        const std::wstring got = face_for(face, forms::design::stand_in(forms::design::form1(), face));
        EXPECT_FALSE(got.empty());
        if (got != std::wstring(face, face + std::strlen(face))) {
            EXPECT_TRUE(got == L"Comic Neue" || got == L"Liberation Sans") << face;
        }
    }
}

TEST(Win32Art, IsBuiltIntoTheProgram)
{
    using forms::design::Art;
    using forms::win32::Bar;
    // The sizes the frame asks for on desktops of 96, 144 and 192 dpi, and
    // the heart's.
    struct Case {
        int dpi;
        Bar bar;
        int size;
    };
    for (Art icon : {Art::heart, Art::globe})
        for (const Case& c : {Case{96, Bar::title, 16}, {96, Bar::task, 32}, {144, Bar::title, 24},
                              {144, Bar::task, 48}, {192, Bar::title, 32}, {192, Bar::task, 64}}) {
            ICONINFO info{};
            ASSERT_TRUE(GetIconInfo(forms::win32::art_icon(icon, c.bar, c.dpi, c.size), &info)) << c.dpi;
            BITMAP colours{};
            GetObjectW(info.hbmColor, sizeof colours, &colours);
            EXPECT_EQ(colours.bmWidth, c.size) << c.dpi;
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
        }
}

// The start-up picture on its light grey ground: the ground reaches every
// corner of any box it is stretched over.
TEST(Win32Art, StretchedImageFillsItsBoxWidthAndHeightEachOnTheirOwn)
{
    for (SIZE s : {SIZE{121, 121}, SIZE{25, 17}, SIZE{300, 40}}) {
        SCOPED_TRACE(testing::Message() << s.cx << " x " << s.cy);
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HBITMAP target = CreateCompatibleBitmap(screen, s.cx, s.cy);
        HGDIOBJ old = SelectObject(dc, target);
        const RECT all{0, 0, s.cx, s.cy};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        forms::win32::draw_stretched(dc, forms::design::Art::startup, all, 96);
        // The picture's grey ground reaches every corner of the box.
        for (POINT p : {POINT{0, 0}, POINT{s.cx - 1, 0}, POINT{0, s.cy - 1}, POINT{s.cx - 1, s.cy - 1}})
            EXPECT_EQ(GetPixel(dc, p.x, p.y), RGB(192, 192, 192)) << p.x << "," << p.y;
        SelectObject(dc, old);
        DeleteObject(target);
        DeleteDC(dc);
        ReleaseDC(nullptr, screen);
    }
}
