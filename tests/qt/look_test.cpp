// The design's fonts, through their Debian substitutes (that they hold
// every caption whole is the suite's); the images stretch their pictures.
#include "suite_fixture.h"
#include "qt_driver.h"

#include "art.h"
#include "qt/stretch_image.h"

#include <QFontInfo>

// What one control's font must turn out to be; the size is in pixels, so it does not hang on the
// screen's dpi.
struct Caption {
    const char* control;
    const char* family;
    int pixel_size;
    bool bold;
};

using conformance::Backend;

TEST_F(Backend, FontsAreTheDesignsStandInsOnQt)
{
    // The cast is unchecked: it holds only while the fixture's driver is the Qt one.
    auto& qt = static_cast<conformance::QtDriver&>(*driver);
    for (const Caption& c : {
             Caption{"go", "Comic Neue", 13, false},
             Caption{"Command3", "Comic Neue", 13, false},
             Caption{"Command1", "Comic Neue", 11, false},
             Caption{"Command2", "Comic Neue", 11, false},
             Caption{"Label3", "Comic Neue", 12, false},
             Caption{"Label4", "Comic Neue", 12, false},
             Caption{"Label5", "Comic Neue", 12, false},
             Caption{"Label1(2)", "Liberation Sans", 13, true},
             Caption{"Label1(0)", "Liberation Sans", 13, true},
             Caption{"Label1(1)", "Liberation Sans", 13, true},
             Caption{"txt_score", "Liberation Sans", 11, false},
         }) {
        SCOPED_TRACE(c.control);
        QWidget* w = &qt.widget(c.control);
        // QFontInfo tells of the font that was matched, where w->font() would only repeat the one
        // asked for. A missing package therefore shows up as another family.
        const QFontInfo info(w->font());
        EXPECT_EQ(info.family(), c.family) << "is its Debian font package installed?";
        EXPECT_EQ(info.pixelSize(), c.pixel_size);
        EXPECT_EQ(info.bold(), c.bold);
    }
}

TEST(QtArt, IsBuiltIntoTheProgram)
{
    using forms::design::Art;
    auto size = [](const forms::Raster& r) { return QSize(r.width, r.height); };
    EXPECT_EQ(size(forms::art::picture(Art::startup, 1)), QSize(140, 129));
    EXPECT_EQ(size(forms::art::picture(Art::heart, 1)), QSize(32, 32));
    EXPECT_EQ(forms::art::icon(Art::globe, 1).size(), 2u);
    // Dense screens, at 144 dpi as at 192, get the renditions drawn for them.
    for (const qreal scale : {1.5, 2.0}) {
        // Both scales expect the same doubled picture, 2 x 140 by 2 x 129: at 1.5 too the larger
        // rendition is handed out as it is, not scaled to 210 wide.
        EXPECT_EQ(size(forms::art::picture(Art::startup, scale)), QSize(280, 258)) << scale;
        EXPECT_EQ(size(forms::art::picture(Art::heart, scale)), QSize(64, 64)) << scale;
    }
    const auto dense = forms::art::icon(Art::globe, 2);
    // An icon is a set of images, so it is enough that one of them is 64 wide.
    EXPECT_TRUE(std::any_of(dense.begin(), dense.end(), [](const forms::Raster* r) { return r->width == 64; }));
}

// Four quarters of four colours, 140 x 129 as the start-up picture.
QImage quarters()
{
    QImage image(140, 129, QImage::Format_RGB32);
    // 129 rows do not halve evenly: the upper quarters have 64, the lower ones 65.
    for (int y = 0; y < 129; ++y)
        for (int x = 0; x < 140; ++x)
            image.setPixelColor(x, y, x < 70 ? (y < 64 ? Qt::red : Qt::green) : (y < 64 ? Qt::blue : Qt::yellow));
    return image;
}

TEST(QtStretchImage, FillsItsBoxWidthAndHeightEachOnTheirOwn)
{
    struct Case {
        std::optional<QColor> border;
        QSize size;
    };
    // A square, a box smaller than the picture with a border, and one far wider than high: none
    // has the picture's proportions, so an image that kept them would leave a corner without its
    // colour.
    for (const Case& c : {Case{{}, {121, 121}}, Case{QColor(Qt::black), {25, 17}}, Case{{}, {300, 40}}}) {
        forms::qt::StretchImage w([](qreal) { return quarters(); }, c.border, nullptr);
        w.resize(c.size);
        const QImage shot = w.grab().toImage();
        // The grab is in device pixels, the box in logical ones. Cutting to int supposes a whole
        // ratio.
        const int dpr = int(w.devicePixelRatio());
        // A border is one logical pixel thick, so the picture starts `dpr` device pixels in. For
        // the 25 x 17 box at ratio 1 its corners are (1, 1) and (23, 15).
        const int b = c.border ? dpr : 0;
        const int right = shot.width() - 1 - b, bottom = shot.height() - 1 - b;
        SCOPED_TRACE(testing::Message() << c.size.width() << " x " << c.size.height());
        EXPECT_EQ(shot.size(), c.size * dpr);
        // Corners are looked at because they lie farthest from the seams, where scaling may blend
        // two quarters.
        EXPECT_EQ(shot.pixelColor(b, b), QColor(Qt::red));
        EXPECT_EQ(shot.pixelColor(right, b), QColor(Qt::blue));
        EXPECT_EQ(shot.pixelColor(b, bottom), QColor(Qt::green));
        EXPECT_EQ(shot.pixelColor(right, bottom), QColor(Qt::yellow));
        if (c.border) {
            // One point on each outer side: the top left corner serves for both top and left, the
            // other two are the middles of the right and bottom sides.
            for (QPoint edge : {QPoint(0, 0), QPoint(shot.width() - 1, shot.height() / 2),
                                QPoint(shot.width() / 2, shot.height() - 1)})
                EXPECT_EQ(shot.pixelColor(edge), QColor(Qt::black));
        }
    }
}
