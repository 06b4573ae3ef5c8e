// The window on the screen against the design: places, colours, stacking
// and pictures, in the design's pixels at any scale.  The colours are the
// desktop's: the design's system colours by index.
#include "suite_fixture.h"
#include "bmp_maker.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

namespace conformance {
namespace {

// The system colours by their index.
enum : int {
    scroll_bars = 0, desktop = 1, window_background = 5, window_text = 8, highlight_text = 14, button_face = 15,
    button_shadow = 16, button_text = 18, button_highlight = 20, dark_shadow = 21
};

class WindowShot : public Backend {
protected:
    void TearDown() override { std::remove(file.c_str()); }
    Rgb sys(int index) { return driver->system_colour(index); }
    Rgb face() { return sys(button_face); }
    // A cell's picture, loaded as the game loads one.
    void show_in(const char* cell, int width, int height, Rgb c)
    {
        write_bmp(file, width, height, c);
        form.get<forms::PictureBox>(cell).set_picture(rt.load_picture(file));
    }
    // A name of its own: the same tests may run at once at another scale.
    const std::string file =
        "cell-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".bmp";
};

const Rgb red{255, 0, 0}, blue{0, 0, 255};

}  // namespace

TEST_F(WindowShot, IsTheClientArea)
{
    const Shot shot = driver->shoot();
    EXPECT_EQ(shot.width, 254 * shot.scale);
    EXPECT_EQ(shot.height, 276 * shot.scale);
}

// Each line exactly on its row or column, its neighbours on either side
// the window's Button Face.
TEST_F(WindowShot, LinesLieOnTheirRowsAndColumns)
{
    struct LineCase {
        const char* line;
        Rect pixels, before, after;
    };
    const Shot shot = driver->shoot();
    for (const LineCase& l : {
             LineCase{"Line5", {16, 8, 137, 1}, {17, 7, 135, 1}, {17, 9, 135, 1}},
             LineCase{"Line3", {16, 144, 137, 1}, {17, 143, 135, 1}, {17, 145, 135, 1}},
             LineCase{"Line6", {16, 8, 1, 137}, {15, 9, 1, 135}, {17, 9, 1, 135}},
             LineCase{"Line4", {152, 8, 1, 137}, {151, 9, 1, 135}, {153, 9, 1, 135}},
             LineCase{"Line1", {16, 160, 233, 1}, {16, 159, 233, 1}, {16, 161, 233, 1}},
             LineCase{"Line2", {16, 240, 233, 1}, {16, 239, 233, 1}, {16, 241, 233, 1}},
         }) {
        SCOPED_TRACE(l.line);
        EXPECT_TRUE(all(shot, l.pixels, sys(window_text)));
        EXPECT_TRUE(all(shot, l.before, face()));
        EXPECT_TRUE(all(shot, l.after, face()));
    }
}

// Where a control is, what it shows: its background over most of it and
// its caption's colour somewhere inside.
TEST_F(WindowShot, ControlsShowTheirColoursInTheirPlaces)
{
    struct Look {
        const char* control;
        Rect pixels;
        Rgb back;
        std::function<bool(Rgb)> caption;  // null: no caption
    };
    const Shot shot = driver->shoot();
    auto navy = [](Rgb c) { return c.b > 64 && c.r < 64 && c.g < 64; };
    auto is = [](Rgb want) { return [want](Rgb c) { return c == want; }; };
    auto dark = [](Rgb c) { return c.r + c.g + c.b < 3 * 96; };
    for (const Look& l : {
             Look{"Label3", {184, 80, 65, 17}, sys(scroll_bars), navy},
             Look{"Label4", {184, 104, 65, 17}, sys(scroll_bars), navy},
             Look{"Label5", {184, 128, 65, 17}, sys(scroll_bars), navy},
             Look{"Label1(2)", {16, 168, 137, 17}, sys(desktop), is(sys(highlight_text))},
             Look{"Label1(0)", {16, 192, 137, 17}, sys(desktop), is(sys(highlight_text))},
             Look{"Label1(1)", {16, 216, 137, 17}, sys(desktop), is(sys(highlight_text))},
             Look{"txt_level", {162, 170, 85, 15}, sys(window_background), dark},
             Look{"txt_score", {162, 194, 85, 15}, sys(window_background), dark},
             Look{"go", {170, 10, 77, 53}, face(), dark},
             Look{"Command1", {34, 250, 53, 21}, face(), dark},
             Look{"Command3", {106, 250, 53, 21}, face(), dark},
             Look{"Command2", {178, 250, 53, 21}, face(), dark},
             // Cells with no picture yet, and so the field they cover.
             Look{"Picture1 to Picture9", {24, 16, 121, 121}, face(), nullptr},
             // The corner spot: nothing of it shows.
             Look{"Label2", {0, 256, 25, 20}, face(), nullptr},
         }) {
        SCOPED_TRACE(l.control);
        if (l.caption) {
            EXPECT_GT(count(shot, l.pixels, l.back), area(shot, l.pixels) / 2);
            EXPECT_GT(count(shot, l.pixels, l.caption), 0);
        } else {
            EXPECT_TRUE(all(shot, l.pixels, l.back));
        }
    }
}

// The sunken border of a text box: shadow and dark shadow above and left,
// highlight and Button Face below and right.
TEST_F(WindowShot, TextBoxesHaveSunkenBorders)
{
    const Shot shot = driver->shoot();
    for (Rect b : {Rect{160, 168, 89, 19}, Rect{160, 192, 89, 19}}) {
        const int mid = b.y + 9, right = b.x + b.width - 1, bottom = b.y + b.height - 1;
        EXPECT_TRUE(all(shot, {b.x, mid, 1, 1}, sys(button_shadow)));
        EXPECT_TRUE(all(shot, {b.x + 1, mid, 1, 1}, sys(dark_shadow)));
        EXPECT_TRUE(all(shot, {right, mid, 1, 1}, sys(button_highlight)));
        EXPECT_TRUE(all(shot, {right - 1, mid, 1, 1}, face()));
        EXPECT_TRUE(all(shot, {b.x + 40, b.y, 1, 1}, sys(button_shadow)));
        EXPECT_TRUE(all(shot, {b.x + 40, bottom, 1, 1}, sys(button_highlight)));
    }
}

// Raised: highlight above and left, dark shadow below and right.
TEST_F(WindowShot, CommandButtonsAreRaised)
{
    driver->focus_on("txt_level");  // no focus frame on a button
    const Shot shot = driver->shoot();
    for (Rect b : {Rect{32, 248, 57, 25}, Rect{104, 248, 57, 25}, Rect{176, 248, 57, 25}, Rect{168, 8, 81, 57}}) {
        const int right = b.x + b.width - 1, bottom = b.y + b.height - 1;
        EXPECT_TRUE(all(shot, {b.x + 2, b.y, b.width - 4, 1}, sys(button_highlight)));
        EXPECT_TRUE(all(shot, {b.x, b.y + 2, 1, b.height - 4}, sys(button_highlight)));
        EXPECT_TRUE(all(shot, {b.x + 2, bottom, b.width - 4, 1}, sys(dark_shadow)));
        EXPECT_TRUE(all(shot, {right, b.y + 2, 1, b.height - 4}, sys(dark_shadow)));
    }
}

// A one-pixel border in Window Text, the heart stretched inside it.
TEST_F(WindowShot, LifeMarkersAreFramedHearts)
{
    const Shot shot = driver->shoot();
    auto heart_red = [](Rgb c) { return c.r > 160 && c.g < 96 && c.b < 96; };
    for (Rect m : {Rect{160, 216, 25, 17}, Rect{192, 216, 25, 17}, Rect{224, 216, 24, 16}}) {
        EXPECT_TRUE(all(shot, {m.x, m.y, m.width, 1}, sys(window_text)));
        EXPECT_TRUE(all(shot, {m.x, m.y + m.height - 1, m.width, 1}, sys(window_text)));
        EXPECT_TRUE(all(shot, {m.x, m.y, 1, m.height}, sys(window_text)));
        EXPECT_TRUE(all(shot, {m.x + m.width - 1, m.y, 1, m.height}, sys(window_text)));
        EXPECT_GT(count(shot, {m.x + 1, m.y + 1, m.width - 2, m.height - 2}, heart_red), 0);
        // The heart's transparent corners show the window's background.
        EXPECT_TRUE(all(shot, {m.x + 1, m.y + 1, 1, 1}, face()));
        EXPECT_TRUE(all(shot, {m.x + m.width - 2, m.y + m.height - 2, 1, 1}, face()));
    }
}

TEST_F(WindowShot, HiddenMarkerLeavesTheWindowsBackground)
{
    form.get<forms::ImageBox>("psila3").set_visible(false);
    EXPECT_TRUE(all(driver->shoot(), {224, 216, 24, 16}, face()));
}

// The option buttons show their mark alone: their captions are clipped
// away before the label beside them begins.
TEST_F(WindowShot, OptionButtonsShowTheMarkAlone)
{
    form.get<forms::OptionButton>("beginer").set_value(true);
    driver->focus_on("go");  // no focus frame round a caption
    const Shot shot = driver->shoot();
    for (int top : {80, 104, 128}) {
        const Rect option{168, top, 17, 17};
        EXPECT_GT(count(shot, option, sys(window_background)), 0);
        EXPECT_GT(count(shot, option, [](Rgb c) { return c.r + c.g + c.b < 192; }), 0);
        EXPECT_TRUE(all(shot, {181, top, 3, 17}, face()));
    }
}

TEST_F(WindowShot, StartupShowsOnlyWhileTheCellsAreHidden)
{
    const Rect field{24, 16, 121, 121};
    EXPECT_TRUE(all(driver->shoot(), field, face()));

    for (int n = 1; n <= 9; ++n)
        form.get<forms::PictureBox>("Picture" + std::to_string(n)).set_visible(false);
    const Shot shot = driver->shoot();
    EXPECT_LT(count(shot, field, face()), area(shot, field));
    // Its title, lettered in yellow, is there.
    EXPECT_GT(count(shot, field, [](Rgb c) { return c.r > 200 && c.g > 160 && c.b < 96; }), 0);
}

// A picture pixel is a pixel of the design at any scale: never stretched
// to its cell, never grown.
TEST_F(WindowShot, PictureIsClippedAtTheCellAndNeverStretched)
{
    show_in("Picture9", 60, 60, red);  // larger than its cell
    show_in("Picture5", 20, 10, blue);  // smaller
    const Shot shot = driver->shoot();

    EXPECT_TRUE(all(shot, {104, 96, 41, 41}, red));
    EXPECT_TRUE(all(shot, {145, 96, 7, 48}, face())) << "right of the cell, up to the frame";
    EXPECT_TRUE(all(shot, {104, 137, 41, 7}, face())) << "below the cell";

    EXPECT_TRUE(all(shot, {64, 56, 20, 10}, blue));
    EXPECT_TRUE(all(shot, {84, 56, 20, 40}, face())) << "Button Face right of the picture";
    EXPECT_TRUE(all(shot, {64, 66, 20, 30}, face())) << "and below it";
}

// A cell shows every picture that changes a pixel of it, though it comes
// from the same file at the same size as the one it shows: here its top
// row alone, red, then blue, blue again, and red.
TEST_F(WindowShot, ACellShowsEveryChangeOfItsPixels)
{
    auto& cell = form.get<forms::PictureBox>("Picture5");
    for (const Rgb& top : {red, blue, blue, red}) {
        write_file(file, make_bmp({}, 41, 41, std::uint32_t(top.r << 16 | top.g << 8 | top.b), 0xFF0000));
        cell.set_picture(rt.load_picture(file));
        const Shot shot = driver->shoot();
        EXPECT_TRUE(all(shot, {64, 56, 40, 1}, top)) << top.r << " " << top.b;
        EXPECT_TRUE(all(shot, {64, 57, 40, 39}, red));
    }
}

// On a seam the right or the lower cell lies in front, so that a cell
// loses its picture's last column and row, never its first.
TEST_F(WindowShot, RightAndLowerCellsLieInFrontOnTheSeams)
{
    show_in("Picture5", 41, 41, red);
    const Shot shot = driver->shoot();
    EXPECT_TRUE(all(shot, {64, 56, 40, 40}, red)) << "in front of Picture4's last column and Picture2's last row";
    EXPECT_TRUE(all(shot, {104, 56, 1, 41}, face())) << "behind Picture6's first column";
    EXPECT_TRUE(all(shot, {64, 96, 41, 1}, face())) << "behind Picture8's first row";
    EXPECT_TRUE(all(shot, {63, 56, 1, 41}, face()) && all(shot, {64, 55, 41, 1}, face())) << "nothing outside";
}

}  // namespace conformance
