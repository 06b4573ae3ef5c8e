// The built-in icon files as the backend reads them itself: the same
// pixels, transparency included, as Qt's own icon reader gives.
#include "qt/icon_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>

TEST(QtIconFile, ReadsEveryImageAsQtsIconReaderDoes)
{
    for (const char* name : {":/art/globe.ico", ":/art/heart.ico", ":/art/globe@2x.ico", ":/art/heart@2x.ico"}) {
        SCOPED_TRACE(name);
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<QImage> ours = forms::qt::icon_images(file.readAll());
        // Qt's reader opens the same resource on its own, with the format named, so it shares
        // nothing with the bytes read above but their source.
        QImageReader reader(name, "ico");
        // Equal counts come first, as the loop reads one image from Qt for each of ours.
        ASSERT_EQ(ours.size(), reader.imageCount());
        for (const QImage& image : ours) {
            const QImage qts = reader.read().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(image.size(), qts.size());
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    ASSERT_EQ(image.pixel(x, y), qts.pixel(x, y)) << image.width() << ": " << x << "," << y;
            // Moves Qt's reader on to the next image, which keeps both sides in the file's order.
            reader.jumpToNextImage();
        }
    }
}

TEST(QtIconFile, BytesThatAreNoIconFileGiveNoImages)
{
    QFile file(":/art/heart.ico");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    // In turn: nothing, another format's first two letters, the 6-byte header with one 16-byte
    // directory entry but no image data, and the file short of its last byte. The last one shows
    // that a damaged file gives no images at all, not just those that are still complete.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("BM"), whole.left(6 + 16), whole.left(whole.size() - 1)})
        EXPECT_TRUE(forms::qt::icon_images(bytes).isEmpty()) << bytes.size() << " bytes";
}
