// The picture tests' driver on Qt.
#include "picture_driver.h"

#include "fixture.h"
#include "qt/picture.h"

std::unique_ptr<forms::Runtime> make_runtime() { return std::make_unique<forms::qt::Runtime>(forms::design::form1()); }

// Copies the pixels row by row from the top, so (x, y) lands at y * width + x. A picture from
// another backend makes the cast throw.
Shown shown(const forms::Image& picture)
{
    const QImage& image = dynamic_cast<const forms::qt::Bitmap&>(picture).image;
    Shown s{image.width(), image.height(), {}};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            s.pixels.push_back(image.pixel(x, y));
    return s;
}

// Returns at once and must be called before the box opens; the description is written before the
// key closes the box.
void describe_and_close_next_box()
{
    on_next_box([](QMessageBox& box) {
        std::fprintf(stderr, "box \"%s\", %s: %s\n", qPrintable(box.windowTitle()),
                     box.icon() == QMessageBox::Critical ? "icon" : "no icon", qPrintable(box.text()));
        press(box, Qt::Key_Return);
    });
}
