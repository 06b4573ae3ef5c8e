// The built-in art's PNG files as the layer decodes them: the same pixels,
// transparency included, as Qt's own PNG reader gives.
#include "art_list.h"
#include "png.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

TEST(ArtFile, DecodesEveryRenditionAsQtsPngReaderDoes)
{
    const QStringList files = QDir(ASSETS_DIR "/art").entryList({"*.png"}, QDir::Files, QDir::Name);
    // Every rendition of every name the list has, the page's too.
    int names = 0;
#define COUNTED(name) ++names;
    ART_CARRIED(COUNTED)
    ART_PAGE(COUNTED)
#undef COUNTED
    ASSERT_EQ(files.size(), names * art_list::renditions);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        QFile in(QString(ASSETS_DIR "/art/") + file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        const auto ours =
            forms::decode_png({reinterpret_cast<const unsigned char*>(bytes.data()), std::size_t(bytes.size())});
        ASSERT_TRUE(ours);
        const QImage qts = QImage::fromData(bytes, "png").convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(QSize(ours->width, ours->height), qts.size());
        for (int y = 0; y < ours->height; ++y)
            for (int x = 0; x < ours->width; ++x)
                ASSERT_EQ(ours->pixels[std::size_t(y) * ours->width + x], qts.pixel(x, y)) << x << "," << y;
    }
}
