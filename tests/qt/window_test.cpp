// The window grabbed to an image against the design: places, colours,
// stacking and pictures, in logical pixels scaled by the device pixel
// ratio, so that the same checks hold at any scale factor.
#include "fixture.h"

#include "qt/picture.h"

#include <QPixmap>

namespace {

const QColor button_face(192, 192, 192), scroll_bars(192, 192, 192), teal(0, 128, 128), white(255, 255, 255),
    black(0, 0, 0), shadow(128, 128, 128);

}  // namespace

class WindowShot : public QtWindow {
protected:
    // The window as it stands now, in device pixels.
    void shoot()
    {
        QApplication::processEvents();
        shot = window->grab().toImage();
        dpr = int(window->devicePixelRatio());
    }

    // The device pixels of a rectangle given in logical pixels.
    QRect device(QRect logical) const
    {
        return {logical.x() * dpr, logical.y() * dpr, logical.width() * dpr, logical.height() * dpr};
    }

    int count(QRect logical, const std::function<bool(QColor)>& is) const
    {
        int n = 0;
        const QRect d = device(logical);
        for (int y = d.top(); y <= d.bottom(); ++y)
            for (int x = d.left(); x <= d.right(); ++x)
                n += is(shot.pixelColor(x, y));
        return n;
    }
    int count(QRect logical, QColor c) const
    {
        return count(logical, [c](QColor p) { return p == c; });
    }
    int area(QRect logical) const { return device(logical).width() * device(logical).height(); }
    bool all(QRect logical, QColor c) const { return count(logical, c) == area(logical); }

    // A picture box's picture, as a load would give it.
    void show_in(const char* cell, QSize size, QColor c)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(c);
        form.get<forms::PictureBox>(cell).set_picture(std::make_shared<forms::qt::Bitmap>("test.bmp", image));
    }

    QImage shot;
    int dpr = 1;
};

TEST_F(WindowShot, IsTheClientAreaAtItsScale)
{
    shoot();
    EXPECT_EQ(shot.size(), QSize(254, 276) * dpr);
    EXPECT_EQ(dpr, qEnvironmentVariableIntValue("QT_SCALE_FACTOR") > 1 ? 2 : 1);
}

// Each line exactly on its row or column, its neighbours on either side
// the window's Button Face.
struct LineCase {
    const char* line;
    QRect pixels, before, after;
};

TEST_F(WindowShot, LinesLieOnTheirRowsAndColumns)
{
    shoot();
    for (const LineCase& l : {
             LineCase{"Line5", {16, 8, 137, 1}, {17, 7, 135, 1}, {17, 9, 135, 1}},
             LineCase{"Line3", {16, 144, 137, 1}, {17, 143, 135, 1}, {17, 145, 135, 1}},
             LineCase{"Line6", {16, 8, 1, 137}, {15, 9, 1, 135}, {17, 9, 1, 135}},
             LineCase{"Line4", {152, 8, 1, 137}, {151, 9, 1, 135}, {153, 9, 1, 135}},
             LineCase{"Line1", {16, 160, 233, 1}, {16, 159, 233, 1}, {16, 161, 233, 1}},
             LineCase{"Line2", {16, 240, 233, 1}, {16, 239, 233, 1}, {16, 241, 233, 1}},
         }) {
        SCOPED_TRACE(l.line);
        EXPECT_TRUE(all(l.pixels, black));
        EXPECT_TRUE(all(l.before, button_face));
        EXPECT_TRUE(all(l.after, button_face));
    }
}

// Where a control is, what it shows: its background over most of it and
// its caption's colour somewhere inside.
struct Look {
    const char* control;
    QRect pixels;
    QColor back;
    std::function<bool(QColor)> caption;  // null: no caption
};

TEST_F(WindowShot, ControlsShowTheirColoursInTheirPlaces)
{
    shoot();
    auto navy = [](QColor c) { return c.blue() > 64 && c.red() < 64 && c.green() < 64; };
    auto pure_white = [](QColor c) { return c == QColor(255, 255, 255); };
    auto dark = [](QColor c) { return c.lightness() < 96; };
    for (const Look& l : {
             Look{"Label3", {184, 80, 65, 17}, scroll_bars, navy},
             Look{"Label4", {184, 104, 65, 17}, scroll_bars, navy},
             Look{"Label5", {184, 128, 65, 17}, scroll_bars, navy},
             Look{"Label1(2)", {16, 168, 137, 17}, teal, pure_white},
             Look{"Label1(0)", {16, 192, 137, 17}, teal, pure_white},
             Look{"Label1(1)", {16, 216, 137, 17}, teal, pure_white},
             Look{"txt_level", {162, 170, 85, 15}, white, dark},
             Look{"txt_score", {162, 194, 85, 15}, white, dark},
             Look{"go", {170, 10, 77, 53}, button_face, dark},
             Look{"Command1", {34, 250, 53, 21}, button_face, dark},
             Look{"Command3", {106, 250, 53, 21}, button_face, dark},
             Look{"Command2", {178, 250, 53, 21}, button_face, dark},
             // Cells with no picture yet, and so the field they cover.
             Look{"Picture1 to Picture9", {24, 16, 121, 121}, button_face, nullptr},
             // The corner spot: nothing of it shows.
             Look{"Label2", {0, 256, 25, 20}, button_face, nullptr},
         }) {
        SCOPED_TRACE(l.control);
        if (l.caption) {
            EXPECT_GT(count(l.pixels, l.back), area(l.pixels) / 2);
            EXPECT_GT(count(l.pixels, l.caption), 0);
        } else {
            EXPECT_TRUE(all(l.pixels, l.back));
        }
    }
}

// The sunken border of a text box: grey and black above and left, white
// and Button Face below and right.
TEST_F(WindowShot, TextBoxesHaveSunkenBorders)
{
    shoot();
    for (QRect box : {QRect(160, 168, 89, 19), QRect(160, 192, 89, 19)}) {
        const int mid = box.top() + box.height() / 2, right = box.right();
        EXPECT_TRUE(all({box.left(), mid, 1, 1}, shadow));
        EXPECT_TRUE(all({box.left() + 1, mid, 1, 1}, black));
        EXPECT_TRUE(all({right, mid, 1, 1}, white));
        EXPECT_TRUE(all({right - 1, mid, 1, 1}, button_face));
        EXPECT_TRUE(all({box.left() + 40, box.top(), 1, 1}, shadow));
        EXPECT_TRUE(all({box.left() + 40, box.bottom(), 1, 1}, white));
    }
}

// Raised: white above and left, black below and right.
TEST_F(WindowShot, CommandButtonsAreRaised)
{
    shoot();
    for (QRect b : {QRect(32, 248, 57, 25), QRect(104, 248, 57, 25), QRect(176, 248, 57, 25), QRect(168, 8, 81, 57)}) {
        EXPECT_TRUE(all({b.left() + 2, b.top(), b.width() - 4, 1}, white));
        EXPECT_TRUE(all({b.left(), b.top() + 2, 1, b.height() - 4}, white));
        EXPECT_TRUE(all({b.left() + 2, b.bottom(), b.width() - 4, 1}, black));
        EXPECT_TRUE(all({b.right(), b.top() + 2, 1, b.height() - 4}, black));
    }
}

// A one-pixel border in Window Text, the heart stretched inside it.
TEST_F(WindowShot, LifeMarkersAreFramedHearts)
{
    shoot();
    auto red = [](QColor c) { return c.red() > 160 && c.green() < 96 && c.blue() < 96; };
    for (QRect m : {QRect(160, 216, 25, 17), QRect(192, 216, 25, 17), QRect(224, 216, 24, 16)}) {
        EXPECT_TRUE(all({m.left(), m.top(), m.width(), 1}, black));
        EXPECT_TRUE(all({m.left(), m.bottom(), m.width(), 1}, black));
        EXPECT_TRUE(all({m.left(), m.top(), 1, m.height()}, black));
        EXPECT_TRUE(all({m.right(), m.top(), 1, m.height()}, black));
        EXPECT_GT(count(m.adjusted(1, 1, -1, -1), red), 0);
    }
}

// The option buttons show their mark alone: their captions are clipped
// away before the label beside them begins.
TEST_F(WindowShot, OptionButtonsShowTheMarkAlone)
{
    form.get<forms::OptionButton>("beginer").set_value(true);
    shoot();
    for (int top : {80, 104, 128}) {
        const QRect option(168, top, 17, 17);
        EXPECT_GT(count(option, white), 0);
        EXPECT_GT(count(option, [](QColor c) { return c.lightness() < 64; }), 0);
        EXPECT_TRUE(all({180, top, 5, 17}, button_face));
    }
}

TEST_F(WindowShot, StartupShowsOnlyWhileTheCellsAreHidden)
{
    const QRect field(24, 16, 121, 121);
    shoot();
    EXPECT_TRUE(all(field, button_face));

    for (int n = 1; n <= 9; ++n)
        form.get<forms::PictureBox>("Picture" + std::to_string(n)).set_visible(false);
    shoot();
    EXPECT_LT(count(field, button_face), area(field));
}

TEST_F(WindowShot, PictureIsClippedAtTheCellAndNeverScaled)
{
    const QColor red(255, 0, 0), blue(0, 0, 255);
    show_in("Picture9", {60, 60}, red);   // larger than its cell
    show_in("Picture5", {20, 10}, blue);  // smaller
    shoot();

    EXPECT_TRUE(all({104, 96, 41, 41}, red));
    EXPECT_TRUE(all({145, 96, 7, 48}, button_face)) << "right of the cell, up to the frame";
    EXPECT_TRUE(all({104, 137, 41, 7}, button_face)) << "below the cell";

    EXPECT_TRUE(all({64, 56, 20, 10}, blue));
    EXPECT_TRUE(all({84, 56, 20, 40}, button_face)) << "Button Face right of the picture";
    EXPECT_TRUE(all({64, 66, 20, 30}, button_face)) << "and below it";
}

// On a seam the right or the lower cell lies in front, so that a cell
// loses its picture's last column and row, never its first.
TEST_F(WindowShot, RightAndLowerCellsLieInFrontOnTheSeams)
{
    const QColor red(255, 0, 0);
    show_in("Picture5", {41, 41}, red);
    shoot();
    EXPECT_TRUE(all({64, 56, 40, 40}, red)) << "in front of Picture4's last column and Picture2's last row";
    EXPECT_TRUE(all({104, 56, 1, 41}, button_face)) << "behind Picture6's first column";
    EXPECT_TRUE(all({64, 96, 41, 1}, button_face)) << "behind Picture8's first row";
    EXPECT_TRUE(all({63, 56, 1, 41}, button_face) && all({64, 55, 41, 1}, button_face)) << "nothing outside";
}

// Who takes a click where controls meet.
TEST_F(WindowShot, StackingDecidesWhoTakesTheClick)
{
    struct Seam {
        QPoint at;
        const char* front;
    };
    for (const Seam& s : {Seam{{184, 88}, "beginer"}, Seam{{185, 88}, "Label3"}, Seam{{184, 136}, "master"},
                          Seam{{64, 30}, "Picture2"}, Seam{{104, 30}, "Picture3"}, Seam{{30, 56}, "Picture4"},
                          Seam{{64, 56}, "Picture5"}, Seam{{144, 136}, "Picture9"}, Seam{{10, 270}, "Label2"}}) {
        QWidget* w = window->childAt(s.at);
        EXPECT_EQ(w ? w->objectName() : "nothing", s.front) << s.at.x() << "," << s.at.y();
    }
    for (int y = 16; y < 137; ++y)
        for (int x = 24; x < 145; ++x)
            ASSERT_NE(window->childAt(x, y)->objectName(), "startup") << x << "," << y;
}
