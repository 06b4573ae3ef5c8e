// The window on the screen against the design: places, colours, stacking
// and pictures.  The colours are the desktop's: the design's system
// colours by index, whatever the scheme.
#include "window_fixture.h"

#include "win32/bitmap.h"

namespace {

COLORREF face() { return system(COLOR_BTNFACE); }
COLORREF line_colour() { return system(COLOR_WINDOWTEXT); }

}  // namespace

class WindowShot : public Win32Window {
protected:
    // A picture box's picture, as a load would give it.
    void show_in(const char* cell, int w, int h, COLORREF c)
    {
        const std::uint32_t rgb = GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
        form.get<forms::PictureBox>(cell).set_picture(std::make_shared<forms::win32::Bitmap>(
            "test.bmp", w, h, std::vector<std::uint32_t>(std::size_t(w) * h, rgb)));
    }
};

TEST_F(WindowShot, IsTheClientArea)
{
    const Shot shot(window);
    EXPECT_EQ(shot.width(), 254);
    EXPECT_EQ(shot.height(), 276);
}

// Each line exactly on its row or column, its neighbours on either side
// the window's Button Face.
TEST_F(WindowShot, LinesLieOnTheirRowsAndColumns)
{
    struct LineCase {
        const char* line;
        RECT pixels, before, after;
    };
    const Shot shot(window);
    for (const LineCase& l : {
             LineCase{"Line5", box(16, 8, 137, 1), box(17, 7, 135, 1), box(17, 9, 135, 1)},
             LineCase{"Line3", box(16, 144, 137, 1), box(17, 143, 135, 1), box(17, 145, 135, 1)},
             LineCase{"Line6", box(16, 8, 1, 137), box(15, 9, 1, 135), box(17, 9, 1, 135)},
             LineCase{"Line4", box(152, 8, 1, 137), box(151, 9, 1, 135), box(153, 9, 1, 135)},
             LineCase{"Line1", box(16, 160, 233, 1), box(16, 159, 233, 1), box(16, 161, 233, 1)},
             LineCase{"Line2", box(16, 240, 233, 1), box(16, 239, 233, 1), box(16, 241, 233, 1)},
         }) {
        SCOPED_TRACE(l.line);
        EXPECT_TRUE(shot.all(l.pixels, line_colour()));
        EXPECT_TRUE(shot.all(l.before, face()));
        EXPECT_TRUE(shot.all(l.after, face()));
    }
}

// Where a control is, what it shows: its background over most of it and
// its caption's colour somewhere inside.
TEST_F(WindowShot, ControlsShowTheirColoursInTheirPlaces)
{
    struct Look {
        const char* control;
        RECT pixels;
        COLORREF back;
        std::function<bool(COLORREF)> caption;  // null: no caption
    };
    const Shot shot(window);
    const COLORREF navy = RGB(0, 0, 128), text = system(COLOR_WINDOWTEXT), button_text = system(COLOR_BTNTEXT);
    auto is = [](COLORREF want) { return [want](COLORREF c) { return c == want; }; };
    for (const Look& l : {
             Look{"Label3", box(184, 80, 65, 17), system(COLOR_SCROLLBAR), is(navy)},
             Look{"Label4", box(184, 104, 65, 17), system(COLOR_SCROLLBAR), is(navy)},
             Look{"Label5", box(184, 128, 65, 17), system(COLOR_SCROLLBAR), is(navy)},
             Look{"Label1(2)", box(16, 168, 137, 17), system(COLOR_BACKGROUND), is(system(COLOR_HIGHLIGHTTEXT))},
             Look{"Label1(0)", box(16, 192, 137, 17), system(COLOR_BACKGROUND), is(system(COLOR_HIGHLIGHTTEXT))},
             Look{"Label1(1)", box(16, 216, 137, 17), system(COLOR_BACKGROUND), is(system(COLOR_HIGHLIGHTTEXT))},
             Look{"txt_level", box(162, 170, 85, 15), system(COLOR_WINDOW), is(text)},
             Look{"txt_score", box(162, 194, 85, 15), system(COLOR_WINDOW), is(text)},
             Look{"go", box(170, 10, 77, 53), face(), is(button_text)},
             Look{"Command1", box(34, 250, 53, 21), face(), is(button_text)},
             Look{"Command3", box(106, 250, 53, 21), face(), is(button_text)},
             Look{"Command2", box(178, 250, 53, 21), face(), is(button_text)},
             // Cells with no picture yet, and so the field they cover.
             Look{"Picture1 to Picture9", box(24, 16, 121, 121), face(), nullptr},
             // The corner spot: nothing of it shows.
             Look{"Label2", box(0, 256, 25, 20), face(), nullptr},
         }) {
        SCOPED_TRACE(l.control);
        const int area = (l.pixels.right - l.pixels.left) * (l.pixels.bottom - l.pixels.top);
        if (l.caption) {
            EXPECT_GT(shot.count(l.pixels, l.back), area / 2);
            EXPECT_GT(shot.count(l.pixels, l.caption), 0);
        } else {
            EXPECT_TRUE(shot.all(l.pixels, l.back));
        }
    }
}

// The sunken border of a text box: shadow and dark shadow above and left,
// highlight and light below and right.
TEST_F(WindowShot, TextBoxesHaveSunkenBorders)
{
    const Shot shot(window);
    for (RECT b : {box(160, 168, 89, 19), box(160, 192, 89, 19)}) {
        const int mid = b.top + 9, right = b.right - 1, bottom = b.bottom - 1;
        EXPECT_EQ(shot.at(b.left, mid), system(COLOR_BTNSHADOW));
        EXPECT_EQ(shot.at(b.left + 1, mid), system(COLOR_3DDKSHADOW));
        EXPECT_EQ(shot.at(right, mid), system(COLOR_BTNHIGHLIGHT));
        EXPECT_EQ(shot.at(right - 1, mid), system(COLOR_3DLIGHT));
        EXPECT_EQ(shot.at(b.left + 40, b.top), system(COLOR_BTNSHADOW));
        EXPECT_EQ(shot.at(b.left + 40, bottom), system(COLOR_BTNHIGHLIGHT));
    }
}

// Raised: highlight above and left, dark shadow below and right.
TEST_F(WindowShot, CommandButtonsAreRaised)
{
    SetFocus(child("txt_level"));  // no focus frame on a button
    const Shot shot(window);
    for (RECT b : {box(32, 248, 57, 25), box(104, 248, 57, 25), box(176, 248, 57, 25), box(168, 8, 81, 57)}) {
        const int w = b.right - b.left, h = b.bottom - b.top;
        EXPECT_TRUE(shot.all(box(b.left + 2, b.top, w - 4, 1), system(COLOR_BTNHIGHLIGHT)));
        EXPECT_TRUE(shot.all(box(b.left, b.top + 2, 1, h - 4), system(COLOR_BTNHIGHLIGHT)));
        EXPECT_TRUE(shot.all(box(b.left + 2, b.bottom - 1, w - 4, 1), system(COLOR_3DDKSHADOW)));
        EXPECT_TRUE(shot.all(box(b.right - 1, b.top + 2, 1, h - 4), system(COLOR_3DDKSHADOW)));
    }
}

// A one-pixel border in Window Text, the heart stretched inside it.
TEST_F(WindowShot, LifeMarkersAreFramedHearts)
{
    const Shot shot(window);
    auto red = [](COLORREF c) { return GetRValue(c) > 160 && GetGValue(c) < 96 && GetBValue(c) < 96; };
    for (RECT m : {box(160, 216, 25, 17), box(192, 216, 25, 17), box(224, 216, 24, 16)}) {
        const int w = m.right - m.left, h = m.bottom - m.top;
        EXPECT_TRUE(shot.all(box(m.left, m.top, w, 1), line_colour()));
        EXPECT_TRUE(shot.all(box(m.left, m.bottom - 1, w, 1), line_colour()));
        EXPECT_TRUE(shot.all(box(m.left, m.top, 1, h), line_colour()));
        EXPECT_TRUE(shot.all(box(m.right - 1, m.top, 1, h), line_colour()));
        EXPECT_GT(shot.count(box(m.left + 1, m.top + 1, w - 2, h - 2), red), 0);
    }
}

TEST_F(WindowShot, HiddenMarkerLeavesTheWindowsBackground)
{
    form.get<forms::ImageBox>("psila3").set_visible(false);
    EXPECT_TRUE(Shot(window).all(box(224, 216, 24, 16), face()));
}

// The option buttons show their mark alone: their captions are clipped
// away before the label beside them begins.
TEST_F(WindowShot, OptionButtonsShowTheMarkAlone)
{
    form.get<forms::OptionButton>("beginer").set_value(true);
    SetFocus(child("go"));  // no focus frame round a caption
    const Shot shot(window);
    for (int top : {80, 104, 128}) {
        const RECT option = box(168, top, 17, 17);
        EXPECT_GT(shot.count(option, system(COLOR_WINDOW)), 0);
        EXPECT_GT(shot.count(option, [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 192; }), 0);
        EXPECT_TRUE(shot.all(box(181, top, 3, 17), face()));
    }
}

TEST_F(WindowShot, StartupShowsOnlyWhileTheCellsAreHidden)
{
    const RECT field = box(24, 16, 121, 121);
    EXPECT_TRUE(Shot(window).all(field, face()));

    for (int n = 1; n <= 9; ++n)
        form.get<forms::PictureBox>("Picture" + std::to_string(n)).set_visible(false);
    const Shot shot(window);
    EXPECT_LT(shot.count(field, face()), 121 * 121);
    // Its title, lettered in yellow, is there.
    EXPECT_GT(shot.count(field, [](COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) > 160 && GetBValue(c) < 96; }),
              0);
}

TEST_F(WindowShot, PictureIsClippedAtTheCellAndNeverScaled)
{
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    show_in("Picture9", 60, 60, red);   // larger than its cell
    show_in("Picture5", 20, 10, blue);  // smaller
    const Shot shot(window);

    EXPECT_TRUE(shot.all(box(104, 96, 41, 41), red));
    EXPECT_TRUE(shot.all(box(145, 96, 7, 48), face())) << "right of the cell, up to the frame";
    EXPECT_TRUE(shot.all(box(104, 137, 41, 7), face())) << "below the cell";

    EXPECT_TRUE(shot.all(box(64, 56, 20, 10), blue));
    EXPECT_TRUE(shot.all(box(84, 56, 20, 40), face())) << "Button Face right of the picture";
    EXPECT_TRUE(shot.all(box(64, 66, 20, 30), face())) << "and below it";
}

// On a seam the right or the lower cell lies in front, so that a cell
// loses its picture's last column and row, never its first.
TEST_F(WindowShot, RightAndLowerCellsLieInFrontOnTheSeams)
{
    show_in("Picture5", 41, 41, RGB(255, 0, 0));
    const Shot shot(window);
    EXPECT_TRUE(shot.all(box(64, 56, 40, 40), RGB(255, 0, 0))) << "in front of Picture4's last column and Picture2's last row";
    EXPECT_TRUE(shot.all(box(104, 56, 1, 41), face())) << "behind Picture6's first column";
    EXPECT_TRUE(shot.all(box(64, 96, 41, 1), face())) << "behind Picture8's first row";
    EXPECT_TRUE(shot.all(box(63, 56, 1, 41), face()) && shot.all(box(64, 55, 41, 1), face())) << "nothing outside";
}

// Which window lies in front where controls meet; the surface's own
// controls lie beneath every window.
TEST_F(WindowShot, StackingDecidesWhichWindowIsInFront)
{
    struct Seam {
        POINT at;
        const char* front;
    };
    auto at = [this](POINT p) {
        HWND h = ChildWindowFromPointEx(window, p, CWP_SKIPINVISIBLE);
        return h == window ? std::string("the surface") : name_of(window, h);
    };
    for (const Seam& s : {Seam{{184, 88}, "beginer"}, Seam{{185, 88}, "the surface"}, Seam{{184, 136}, "master"},
                          Seam{{64, 30}, "Picture2"}, Seam{{104, 30}, "Picture3"}, Seam{{30, 56}, "Picture4"},
                          Seam{{64, 56}, "Picture5"}, Seam{{144, 136}, "Picture9"}, Seam{{10, 270}, "the surface"}})
        EXPECT_EQ(at(s.at), s.front) << s.at.x << "," << s.at.y;
    for (int y = 16; y < 137; ++y)
        for (int x = 24; x < 145; ++x)
            ASSERT_NE(at({x, y}), "the surface") << x << "," << y;
}
