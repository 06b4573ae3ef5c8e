// The built-in icon files as the layer decodes them: the same pixels,
// transparency included, as Qt's own icon reader gives.
#include "art.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>

namespace {

// A file that does not open gives an empty array, which the pixel test refuses before it decodes.
QByteArray bytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only a view: `b` must outlive it.
std::span<const unsigned char> span(const QByteArray& b)
{
    return {reinterpret_cast<const unsigned char*>(b.data()), std::size_t(b.size())};
}

}  // namespace

TEST(IconFile, DecodesEveryImageAsQtsIconReaderDoes)
{
    for (const char* file : {"globe.ico", "heart.ico", "globe@2x.ico", "heart@2x.ico"}) {
        SCOPED_TRACE(file);
        const QString name = QString(ASSETS_DIR "/") + file;
        const QByteArray whole = bytes(name);
        ASSERT_FALSE(whole.isEmpty());
        const std::vector<forms::Raster> ours = forms::art::icon_images(span(whole));
        QImageReader reader(name, "ico");
        // The counts must agree first, as the loop takes one image from the reader for each of
        // ours, in step.
        ASSERT_EQ(int(ours.size()), reader.imageCount());
        for (const forms::Raster& image : ours) {
            const QImage qts = reader.read().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(QSize(image.width, image.height), qts.size());
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x)
                    ASSERT_EQ(image.pixels[std::size_t(y) * image.width + x], qts.pixel(x, y))
                        << image.width << ": " << x << "," << y;
            // read() stays on the same image of an icon file; without this step the second of ours
            // would be held against Qt's first.
            reader.jumpToNextImage();
        }
    }
}

TEST(IconFile, BytesThatAreNoIconFileGiveNoImages)
{
    const QByteArray whole = bytes(ASSETS_DIR "/heart.ico");
    // Nothing at all, two letters, a cut after the 6-byte header and one 16-byte entry, and a file
    // one byte short, which must give no images rather than those still whole.
    for (const QByteArray& b : {QByteArray(), QByteArray("BM"), whole.left(6 + 16), whole.left(whole.size() - 1)})
        EXPECT_TRUE(forms::art::icon_images(span(b)).empty()) << b.size() << " bytes";
}
